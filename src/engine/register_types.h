#pragma once

namespace engine {

/// Adds the engine's components, records and enumerations to the module "Engine", so that scene files can name them and
/// clones copy their fields. A program calls it once, before anything else of the engine.
void RegisterTypes();

}  // namespace engine
