#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/base/singleton.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
class WebRequest;
}

namespace Game {

/// Makes page textures and turns downloaded image bytes into textures. ASTC files (16-byte header, then blocks) and
/// PNG files are decoded; JPG files are only recognised. Short or damaged data gives false or none, never a read past
/// its end. Main thread only, except for the recognisers, which any thread may call.
class TextureManager : public Zorn::Core::TSingleton<TextureManager> {
public:
    using Size = std::pair<int, int>;

    static constexpr std::size_t kAstcHeaderSize = 16;

    /// Without mipmaps. Throws ArgumentError for a side outside 1 to the largest texture side.
    [[nodiscard]] std::shared_ptr<engine::Texture2D> CreateTexture2DByFormat(
        int width, int height, engine::TextureFormat textureFormat = engine::TextureFormat::ETC2_RGBA8) const;
    [[nodiscard]] std::shared_ptr<engine::Texture2D> CreateArgb32Texture2D(int width, int height) const;

    /// The magic number of an ASTC file, and room for its header.
    [[nodiscard]] static bool IsAstcFormatTexture(runtime::ByteView data);

    /// PNG's signature at the start and the end of its closing chunk at the end.
    [[nodiscard]] static bool IsPNGFormatTexture(runtime::ByteView data);

    /// JPG's start-of-image and end-of-image markers.
    [[nodiscard]] static bool IsJPGFormatTexture(runtime::ByteView data);

    /// From the header; none for data too short to hold one.
    [[nodiscard]] static std::optional<Size> GetSizeOfAstcTexture(runtime::ByteView data);
    [[nodiscard]] static std::optional<Size> GetSizeOfPNGTexture(runtime::ByteView data);

    /// An ASTC texture (repeating, point-sampled) or an unreadable PNG texture; none for any other data, for a size
    /// that a texture cannot have and for too few blocks or a PNG that does not decode.
    [[nodiscard]] std::shared_ptr<engine::Texture2D> GenerateTextureByBytes(runtime::ByteView data) const;

    /// Writes the request's body to `savePath` unless a file is there already. The file appears whole or not at all;
    /// a failed write throws IoError.
    void StoreDownloadHandler2Locally(const engine::WebRequest& downloadHandler, const std::string& savePath) const;

private:
    friend TSingleton;
    TextureManager() = default;

    [[nodiscard]] static engine::TextureFormat GetAstcBlockFormat(runtime::ByteView data);
};

/// A sprite over all of `texture`, pivot in the middle.
struct TextureUtils {
    [[nodiscard]] static std::shared_ptr<engine::Sprite> ToSprite(const std::shared_ptr<engine::Texture2D>& texture);
};

}  // namespace Game
