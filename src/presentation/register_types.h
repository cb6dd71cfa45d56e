#pragma once

namespace Game {

/// Adds the presentation's components and records to the module "Presentation", and registers the interface shaders.
/// A program calls it once, after Zorn::Core::RegisterTypes.
void RegisterPresentationTypes();

}  // namespace Game
