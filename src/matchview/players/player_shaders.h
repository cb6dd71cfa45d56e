#pragma once

namespace Game {

/// Registers the shaders of the eight body parts under their names in the material tables. They read the part's
/// second texture coordinates as decal space: on the shirt's back [0, 1] × [0, 1] holds the name above the number,
/// and [2, 2.3] × [0.4, 0.7] on its front the crest; on the shorts [0, 1] × [0, 1] holds the number.
void RegisterPlayerShaders();

}  // namespace Game
