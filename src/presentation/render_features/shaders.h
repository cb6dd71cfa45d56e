#pragma once

namespace Game {

/// Makes the cloud-shadow and planar-shadow shaders known by name. Content may register its own in their place.
void RegisterRenderFeatureShaders();

}  // namespace Game
