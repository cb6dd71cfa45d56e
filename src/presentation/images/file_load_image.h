#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace Game {

/// Texture routines of the match viewer: copying any texture, a render target included, into a 2D texture; loading
/// cube maps, textures and raw bytes by asset name; decoding uncompressed TGA images. Loads keep their asset loaded.
/// Failures are logged as warnings and give none, except where said. Main thread only.
class FileLoadImage {
public:
    FileLoadImage() = delete;

    /// Copies `texture` into `setTex2D`, when that has or can take the size, else into a new RGBA32 texture. The size
    /// is `texSize`, or the texture's own where that is 0. Without a size and a rectangle the whole texture is
    /// stretched on the graphics card; otherwise `pixelRect` (all of it when empty) is drawn through a temporary
    /// render texture and read into the target's lower left corner.
    static std::shared_ptr<engine::Texture2D> TextureToTexture2D(
        std::shared_ptr<engine::Texture2D> setTex2D, const std::shared_ptr<engine::Texture>& texture,
        engine::WrapMode texWrapModel = engine::WrapMode::Clamp,
        engine::FilterMode filterMode = engine::FilterMode::Point, engine::Vector2 texSize = {},
        engine::Rect pixelRect = {});

    static std::shared_ptr<engine::CubeMap> LoadResCubeMap(const std::string& resPath);
    static std::shared_ptr<engine::Texture2D> LoadResTga(const std::string& resPath);

    /// The bytes of a text asset of that name.
    static std::optional<runtime::Bytes> LoadResTgaAsByte(const std::string& resPath);

    /// An uncompressed true-colour TGA of 24 or 32 bits, without image identifier or colour map. The first row of the
    /// file becomes the top row of the texture, and 24-bit pixels get an alpha of 1 of 255. Another depth is logged
    /// and gives none; a side that is not positive, one that a texture cannot have, or too few bytes for the pixels
    /// throws FormatError before anything is allocated.
    static std::shared_ptr<engine::Texture2D> LoadTga(std::optional<runtime::ByteView> tgaStream);

    /// The pixels alone, in the texture's order; the same checks.
    static std::optional<engine::Bitmap> DecodeTga(runtime::ByteView tga);
};

}  // namespace Game
