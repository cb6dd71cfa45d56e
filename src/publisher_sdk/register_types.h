#pragma once

namespace publisher_sdk {

/// Adds the components that scene files may name to the module "Game".
void RegisterTypes();

}  // namespace publisher_sdk
