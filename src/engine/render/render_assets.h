#pragma once

namespace engine {

/// Part of RegisterTypes: lets images, cube maps, render textures, sprite atlases, shaders, materials and meshes load
/// as assets. docs/formats/drawing.md describes the files.
void AddRenderAssetKinds();

}  // namespace engine
