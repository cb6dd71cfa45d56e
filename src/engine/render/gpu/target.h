#pragma once

#include <optional>

#include "engine/render/bitmap.h"

namespace engine::gpu {

/// Makes a texture that has no framebuffer of its own what the next draws write to.
void BindScratchTarget(unsigned texture);

/// Fills a texture with transparent black. The target and the viewport stay as they are.
void ClearTexture(unsigned texture);

/// Confines draws and clears to `area` of the target.
void SetViewport(PixelRect area);

/// Clears depth and stencil inside the viewport, and the colour too if one is given.
void ClearViewport(const std::optional<Color>& color);

/// Reads the bound target.
[[nodiscard]] Bitmap ReadTarget(int width, int height);

}  // namespace engine::gpu
