#pragma once

namespace Game {

/// Adds the match viewer's components to the module "Matchview", and registers the players' shaders. A program calls it
/// once, after RegisterPresentationTypes.
void RegisterMatchviewTypes();

}  // namespace Game
