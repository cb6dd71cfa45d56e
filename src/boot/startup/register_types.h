#pragma once

namespace boot_startup {

/// Adds the boot's components and procedures to the module "Game", and the boot's load hook to the engine. A program
/// calls it once, after the libraries below it, and before engine::RunLoadHooks.
void RegisterTypes();

/// What a client registers after engine::RegisterTypes: every library from the engine up to the boot, each after
/// those below it.
void RegisterLayersAboveTheEngine();

}  // namespace boot_startup
