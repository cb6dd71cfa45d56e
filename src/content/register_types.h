#pragma once

namespace zorn::asset {

/// Adds the content system's components to the type registry, and its load hooks to the engine: they create the
/// Updater and the Downloader. A program calls it once, before engine::RunLoadHooks.
void RegisterTypes();

}  // namespace zorn::asset
