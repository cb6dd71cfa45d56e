#pragma once

namespace Zorn::Core {

/// Adds the framework's types to the module "Core". A program calls it once, after engine::RegisterTypes.
void RegisterTypes();

}  // namespace Zorn::Core
