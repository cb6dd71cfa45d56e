#pragma once

#include "engine/render/material.h"
#include "engine/render/render_texture.h"

/// Moves pictures between textures on the graphics card, at once. Main thread only.
/// A source that is a cube map, or the target itself, is an ArgumentError; a compressed target an
/// InvalidOperationError.
namespace engine {

/// Stretches `source` over all of `target`. With a material, it is drawn through that, as its "_MainTex", and the
/// shader's `vUv` runs from (0, 0) to (1, 1) over the target.
void Blit(const Texture& source, RenderTexture& target, const Material* material = nullptr);

/// Stretches `source` over all of `target`.
void ConvertTexture(const Texture& source, Texture2D& target);

/// Copies the texels of `area` unchanged, so that its lower left one lands on (x, y).
/// Throws RangeError if the area leaves either texture.
void CopyTexture(const Texture& source, PixelRect area, Texture2D& target, int x, int y);

/// The pixels of any flat texture.
[[nodiscard]] Bitmap ReadBack(const Texture& texture);

namespace gpu {

struct View;

/// As engine::Blit, with the globals of `view`, whose matrix and viewport it replaces.
void Blit(const Texture& source, RenderTexture& target, const Material* material, View& view);

/// Stretches `source` over `area` of the bound target.
void DrawOver(PixelRect area, const Texture& source);

}  // namespace gpu
}  // namespace engine
