/*
 * Copies textures into 2D textures, loads typed assets or raw bytes by name, and decodes TGA
 * images. The loads share LoadObject, with LoadExactly adding a check of the type. LoadTga passes
 * its bytes through DecodeTga and builds a texture from the bitmap. TextureToTexture2D lets
 * TargetOf choose where to write, then converts directly or reads back through a temporary render
 * texture. Loading and copying turn standard exceptions into a warning and an empty result, while
 * the two TGA functions let a FormatError reach the caller.
 */
#include "presentation/images/file_load_image.h"

#include <bit>
#include <cstring>

#include "core/loading/asset_loader.h"
#include "engine/assets/text_asset.h"
#include "engine/render/blit.h"
#include "engine/render/render_texture.h"
#include "runtime/errors.h"
#include "runtime/log.h"

namespace Game {
namespace {

// The fields that DecodeTga reads end at this offset, and it takes the pixels from right behind
// them.
constexpr std::size_t kTgaHeaderSize = 18;

/// The loaded object of a synchronous load; the request is kept, and with it the asset.
std::shared_ptr<engine::Object> LoadObject(const std::string& resPath) {
    const auto& loader = Zorn::Core::AssetLoader::Instance;
    if (!loader) return nullptr;
    const auto request = loader->LoadAsset(resPath, Zorn::Core::ResourceType::Default);
    if (!request || !request->BaseAsset) return nullptr;
    return request->Asset();
}

template <class T>
std::shared_ptr<T> LoadExactly(const std::string& resPath, std::string_view failure) {
    try {
        auto object = LoadObject(resPath);
        if (!object) return nullptr;
        const engine::Object& loaded = *object;
        // Only the exact type passes; an object of a class derived from T gives null. Because the
        // types are equal, the static cast is valid.
        return typeid(loaded) == typeid(T) ? std::static_pointer_cast<T>(object) : nullptr;
    } catch (const std::exception& error) {
        runtime::LogWarning(std::string(failure) + runtime::Describe(error));
        return nullptr;
    }
}

/// Blue, green, red, alpha to red, green, blue, alpha, for `count` pixels: a swap of the first and third byte of each,
/// two pixels at a time.
void SwapRedAndBlue(const std::uint8_t* __restrict source, std::uint8_t* __restrict out, int count) {
    // The masks take the first byte in memory for the lowest one of the integer, which holds only
    // on little-endian machines.
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kKept = 0xFF00FF00FF00FF00U;
    constexpr std::uint64_t kLow = 0x000000FF000000FFU;
    // Green and alpha stay in place while the other two trade places. For one pixel, bytes 10 20
    // 30 FF in hexadecimal load as FF302010; the result FF102030 is stored as 30 20 10 FF.
    const auto swap = [](std::uint64_t pair) { return (pair & kKept) | (pair >> 16 & kLow) | (pair & kLow) << 16; };
    int i = 0;
    // Blocks of four pixels come first, then a pair, then a single one: 7 pixels go as 4, 2 and 1.
    // No step reads or writes past `count`.
    for (; i + 4 <= count; i += 4) {
        std::uint64_t pairs[2];
        // Copying through memcpy allows any alignment; 24 or 32-bit image data may start at an
        // address unfit for a 64-bit read.
        std::memcpy(pairs, source + 4 * i, 16);
        pairs[0] = swap(pairs[0]);
        pairs[1] = swap(pairs[1]);
        std::memcpy(out + 4 * i, pairs, 16);
    }
    for (; i + 2 <= count; i += 2) {
        std::uint64_t pair;
        std::memcpy(&pair, source + 4 * i, 8);
        pair = swap(pair);
        std::memcpy(out + 4 * i, &pair, 8);
    }
    if (i < count) {
        out[4 * i] = source[4 * i + 2];
        out[4 * i + 1] = source[4 * i + 1];
        out[4 * i + 2] = source[4 * i];
        out[4 * i + 3] = source[4 * i + 3];
    }
}

// All zeros is the default argument and stands for the whole texture.
bool IsEmpty(const engine::Rect& rect) { return rect.x == 0 && rect.y == 0 && rect.width == 0 && rect.height == 0; }

/// `wanted` when it already has the size or can take it, else a new texture.
std::shared_ptr<engine::Texture2D> TargetOf(std::shared_ptr<engine::Texture2D> wanted, int width, int height) {
    // A texture of the right size is taken whatever its format, and only resizing requires it to
    // be readable and uncompressed. In both cases the caller's own texture is overwritten.
    if (wanted && wanted->Width() == width && wanted->Height() == height) return wanted;
    if (wanted && wanted->IsReadable() && !wanted->IsCompressed()) {
        wanted->Resize(width, height);
        return wanted;
    }
    return std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, engine::Mipmaps::No);
}

}  // namespace

std::shared_ptr<engine::Texture2D> FileLoadImage::TextureToTexture2D(std::shared_ptr<engine::Texture2D> setTex2D,
                                                                     const std::shared_ptr<engine::Texture>& texture,
                                                                     engine::WrapMode texWrapModel,
                                                                     engine::FilterMode filterMode,
                                                                     engine::Vector2 texSize, engine::Rect pixelRect) {
    if (!texture) return nullptr;
    try {
        // Each side falls back separately, after truncation: a size of (256, 0.5) for a 100 by 50
        // texture gives 256 by 50.
        const auto width = static_cast<int>(texSize.x) != 0 ? static_cast<int>(texSize.x) : texture->Width();
        const auto height = static_cast<int>(texSize.y) != 0 ? static_cast<int>(texSize.y) : texture->Height();
        auto target = TargetOf(std::move(setTex2D), width, height);
        // The dot product is the squared length, so this asks for a size vector shorter than
        // 0.00001.
        if (glm::dot(texSize, texSize) < 1e-10F && IsEmpty(pixelRect)) {
            engine::ConvertTexture(*texture, *target);
        } else {
            const auto previous = engine::RenderTexture::Active();
            // Pixels are read back from the active render texture, so the source is drawn into one
            // first. It has the source's size, which makes `pixelRect` count in source pixels,
            // unscaled.
            const auto copy = engine::RenderTexture::Temporary(
                {.width = texture->Width(), .height = texture->Height(), .depthBits = 32});
            engine::Blit(*texture, *copy);
            engine::RenderTexture::SetActive(copy);
            const auto area =
                IsEmpty(pixelRect)
                    ? engine::PixelRect{0, 0, copy->Width(), copy->Height()}
                    : engine::PixelRect{static_cast<int>(pixelRect.x), static_cast<int>(pixelRect.y),
                                        static_cast<int>(pixelRect.width), static_cast<int>(pixelRect.height)};
            try {
                target->ReadFromActive(area, 0, 0);
            } catch (...) {
                // The active render texture is global, so it is put back on failure too before the
                // outer handler logs the error.
                engine::RenderTexture::SetActive(previous);
                throw;
            }
            engine::RenderTexture::SetActive(previous);
        }
        target->SetWrap(texWrapModel);
        target->SetFilter(filterMode);
        return target;
    } catch (const std::exception& error) {
        runtime::LogWarning("TextureToTexture2D Error :" + runtime::Describe(error));
        return nullptr;
    }
}

std::shared_ptr<engine::CubeMap> FileLoadImage::LoadResCubeMap(const std::string& resPath) {
    return LoadExactly<engine::CubeMap>(resPath, "GetResCubeMap Exception :");
}

std::shared_ptr<engine::Texture2D> FileLoadImage::LoadResTga(const std::string& resPath) {
    return LoadExactly<engine::Texture2D>(resPath, "LoadResTGA Exception :");
}

std::optional<runtime::Bytes> FileLoadImage::LoadResTgaAsByte(const std::string& resPath) {
    try {
        const auto text = std::dynamic_pointer_cast<engine::TextAsset>(LoadObject(resPath));
        // A missing asset, one that is not text and an empty one all give none. The bytes are
        // copied, so the result does not depend on the asset's lifetime.
        if (!text || text->Bytes().empty()) return std::nullopt;
        return runtime::Bytes(text->Bytes().begin(), text->Bytes().end());
    } catch (const std::exception& error) {
        runtime::LogWarning("LoadResTgaAsByte Exception :" + runtime::Describe(error));
        return std::nullopt;
    }
}

std::optional<engine::Bitmap> FileLoadImage::DecodeTga(runtime::ByteView tga) {
    runtime::ByteReader reader(tga);
    // Width, height and depth sit at offsets 12, 14 and 16; skipping the descriptor byte leaves
    // the reader at the pixels. The sides are read as signed numbers, so 40000 arrives as -25536
    // and is refused below.
    reader.Seek(12);
    const auto width = reader.Read<std::int16_t>();
    const auto height = reader.Read<std::int16_t>();
    const auto depth = reader.Read<std::uint8_t>();
    reader.Skip(1);
    if (depth != 24 && depth != 32) {
        runtime::LogWarning("TGA texture had non 32/24 bit depth.");
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > engine::kMaxTextureSide || height > engine::kMaxTextureSide) {
        throw runtime::FormatError("A TGA image of " + std::to_string(width) + " by " + std::to_string(height) +
                                   " pixels cannot be a texture.");
    }
    // Bytes per pixel, 3 or 4. A 100 by 50 image at 24 bits therefore needs 15000 bytes, and the
    // product is computed as size_t.
    const auto stride = static_cast<std::size_t>(depth / 8);
    const auto pixels = reader.ReadBytes(static_cast<std::size_t>(width) * height * stride);

    // Rows are converted in a small buffer and appended, the bottom one first, so that the image's memory is
    // written once rather than cleared first.
    std::vector<engine::Color32> colors;
    colors.reserve(static_cast<std::size_t>(width) * height);
    std::vector<engine::Color32> line(static_cast<std::size_t>(width));
    // Writing through a byte pointer relies on Color32 being four bytes in the order red, green,
    // blue, alpha.
    auto* out = reinterpret_cast<std::uint8_t*>(line.data());
    // The index is lowered after the test, so a height of 3 visits rows 2, 1 and 0.
    for (int row = height; row-- > 0;) {
        // The file's first row is the top one, and textures count rows from the bottom.
        const auto* source = pixels.data() + static_cast<std::size_t>(row) * width * stride;
        if (stride == 4) {
            SwapRedAndBlue(source, out, width);
        } else {
            // The source moves on by 3 bytes per pixel and the output by 4.
            for (int column = 0; column < width; ++column, source += 3) {
                out[4 * column] = source[2];
                out[4 * column + 1] = source[1];
                out[4 * column + 2] = source[0];
                out[4 * column + 3] = 1;
            }
        }
        colors.insert(colors.end(), line.begin(), line.end());
    }
    return engine::Bitmap(width, height, std::move(colors));
}

std::shared_ptr<engine::Texture2D> FileLoadImage::LoadTga(std::optional<runtime::ByteView> tgaStream) {
    // No stream and an unsupported depth give null, but a short header or an impossible size
    // throws, so callers have to expect both.
    if (!tgaStream) return nullptr;
    if (tgaStream->size() < kTgaHeaderSize) {
        throw runtime::FormatError("A TGA file of " + std::to_string(tgaStream->size()) + " bytes has no header.");
    }
    auto bitmap = DecodeTga(*tgaStream);
    if (!bitmap) return nullptr;
    return std::make_shared<engine::Texture2D>(std::move(*bitmap), engine::Mipmaps::Yes);
}

}  // namespace Game
