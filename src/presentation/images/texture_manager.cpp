/*
 * Recognises image data by its markers, builds textures from it, saves downloads to disk and wraps
 * textures as sprites. GenerateTextureByBytes tries ASTC, then PNG, and gives null for everything
 * else, JPG included. Both branches check the size stated in the header before they create a
 * texture. The small header readers don't test the format themselves, so the matching Is... test
 * has to come first.
 */
#include "presentation/images/texture_manager.h"

#include <array>
#include <filesystem>

#include "boot/services/config/game_consts.h"
#include "engine/net/web_request.h"
#include "runtime/files.h"
#include "runtime/log.h"

namespace Game {
namespace {

constexpr std::array<std::uint8_t, 4> kAstcMagic{0x13, 0xAB, 0xA1, 0x5C};
constexpr std::array<std::uint8_t, 2> kPngStart{137, 80};
constexpr std::array<std::uint8_t, 2> kPngEnd{96, 130};
constexpr std::array<std::uint8_t, 2> kJpgStart{255, 216};
constexpr std::array<std::uint8_t, 2> kJpgEnd{255, 217};

/// The signature, the header chunk's length and type, then its width and height.
constexpr std::size_t kPngSizeEnd = 24;

template <std::size_t N>
bool StartsWith(runtime::ByteView data, const std::array<std::uint8_t, N>& bytes) {
    return data.size() >= N && std::equal(bytes.begin(), bytes.end(), data.begin());
}

template <std::size_t N>
bool EndsWith(runtime::ByteView data, const std::array<std::uint8_t, N>& bytes) {
    // The length is tested first because stepping back N bytes from the end of shorter data would
    // leave the buffer.
    return data.size() >= N && std::equal(bytes.begin(), bytes.end(), data.end() - N);
}

/// A marker at the start and one at the end, which may not share bytes.
template <std::size_t N>
bool FramedBy(runtime::ByteView data, const std::array<std::uint8_t, N>& start,
              const std::array<std::uint8_t, N>& end) {
    return data.size() >= 2 * N && StartsWith(data, start) && EndsWith(data, end);
}

// The lowest byte comes first: 0, 4, 0 gives 1024. The largest value, 16777215, fits an int. The
// caller must make sure that three bytes exist at `at`.
int Unsigned24(runtime::ByteView data, std::size_t at) { return data[at] | data[at + 1] << 8 | data[at + 2] << 16; }

// The default matches the 4x4 fallback of GetAstcBlockFormat. A format added there needs its side
// here, or the block count in GenerateTextureByBytes comes out wrong.
int BlockSide(engine::TextureFormat format) {
    switch (format) {
        case engine::TextureFormat::ASTC_5x5: return 5;
        case engine::TextureFormat::ASTC_6x6: return 6;
        case engine::TextureFormat::ASTC_8x8: return 8;
        case engine::TextureFormat::ASTC_10x10: return 10;
        case engine::TextureFormat::ASTC_12x12: return 12;
        default: return 4;
    }
}

bool FitsTexture(int width, int height) {
    return width >= 1 && height >= 1 && width <= engine::kMaxTextureSide && height <= engine::kMaxTextureSide;
}

}  // namespace

std::shared_ptr<engine::Texture2D> TextureManager::CreateTexture2DByFormat(int width, int height,
                                                                           engine::TextureFormat textureFormat) const {
    return std::make_shared<engine::Texture2D>(width, height, textureFormat, engine::Mipmaps::No);
}

std::shared_ptr<engine::Texture2D> TextureManager::CreateArgb32Texture2D(int width, int height) const {
    return CreateTexture2DByFormat(width, height, GameConsts::TextureConfig::DefaultForamt);
}

bool TextureManager::IsAstcFormatTexture(runtime::ByteView data) {
    return data.size() >= kAstcHeaderSize && StartsWith(data, kAstcMagic);
}

bool TextureManager::IsPNGFormatTexture(runtime::ByteView data) { return FramedBy(data, kPngStart, kPngEnd); }

bool TextureManager::IsJPGFormatTexture(runtime::ByteView data) { return FramedBy(data, kJpgStart, kJpgEnd); }

std::optional<TextureManager::Size> TextureManager::GetSizeOfAstcTexture(runtime::ByteView data) {
    if (data.size() < kAstcHeaderSize) return std::nullopt;
    // Both sides are 24-bit fields, at offsets 7 and 10. Zero is possible here and is left to
    // FitsTexture.
    return Size{Unsigned24(data, 7), Unsigned24(data, 10)};
}

std::optional<TextureManager::Size> TextureManager::GetSizeOfPNGTexture(runtime::ByteView data) {
    if (data.size() < kPngSizeEnd) return std::nullopt;
    runtime::ByteReader reader(data);
    // The 8-byte signature, 4-byte length and 4-byte type put the width at 16. PNG stores numbers
    // with the highest byte first; one too large for a signed integer turns negative, which
    // FitsTexture refuses.
    reader.Seek(16);
    const auto width = reader.ReadBigEndian<std::int32_t>();
    const auto height = reader.ReadBigEndian<std::int32_t>();
    return Size{width, height};
}

engine::TextureFormat TextureManager::GetAstcBlockFormat(runtime::ByteView data) {
    // Block width and height merge into one number, so 8 by 8 becomes 808; a pair not listed is
    // treated as 4x4. At least six bytes must be present.
    switch (data[4] * 100 + data[5]) {
        case 505: return engine::TextureFormat::ASTC_5x5;
        case 606: return engine::TextureFormat::ASTC_6x6;
        case 808: return engine::TextureFormat::ASTC_8x8;
        case 1010: return engine::TextureFormat::ASTC_10x10;
        case 1212: return engine::TextureFormat::ASTC_12x12;
        default: return engine::TextureFormat::ASTC_4x4;
    }
}

std::shared_ptr<engine::Texture2D> TextureManager::GenerateTextureByBytes(runtime::ByteView data) const {
    if (IsAstcFormatTexture(data)) {
        const auto [width, height] = *GetSizeOfAstcTexture(data);
        const auto format = GetAstcBlockFormat(data);
        const auto side = BlockSide(format);
        // Partly covered blocks count in full: 100 by 50 pixels in 6x6 blocks take 17 by 9, so 153
        // blocks. The product is a size_t because sides of 24 bits could overflow an int.
        const auto blocks = static_cast<std::size_t>((width + side - 1) / side) * ((height + side - 1) / side);
        // Each ASTC block takes 16 bytes whatever its format, so the 153 blocks need 2448 bytes
        // behind the header. The subtraction cannot wrap, since IsAstcFormatTexture has checked
        // the header's length.
        if (!FitsTexture(width, height) || data.size() - kAstcHeaderSize < blocks * 16) return nullptr;
        auto texture = CreateTexture2DByFormat(width, height, format);
        texture->LoadRawData(data.subspan(kAstcHeaderSize));
        texture->SetWrap(engine::WrapMode::Repeat);
        texture->SetFilter(engine::FilterMode::Point);
        return texture;
    }
    if (IsPNGFormatTexture(data)) {
        const auto size = GetSizeOfPNGTexture(data);
        // The format test accepts as few as four bytes, so the size can still be missing here.
        if (!size || !FitsTexture(size->first, size->second)) return nullptr;
        auto texture = CreateArgb32Texture2D(size->first, size->second);
        if (!texture->LoadImage(data)) return nullptr;
        texture->MakeUnreadable();
        return texture;
    }
    return nullptr;
}

void TextureManager::StoreDownloadHandler2Locally(const engine::WebRequest& downloadHandler,
                                                  const std::string& savePath) const {
    runtime::LogWarning("Start read and write operations on IO streams");
    // An existing file is kept, never overwritten.
    if (std::filesystem::exists(savePath)) return;
    const auto separator = savePath.find_last_of('/');
    // The path needs a directory part: "image.png" and "/image.png" are logged and dropped, while
    // "a/b/image.png" leads to the directory "a/b".
    if (separator == std::string::npos || separator == 0) {
        runtime::LogError(savePath);
        return;
    }
    const auto bytes = downloadHandler.Data();
    // An empty file would count as complete from then on, so an empty download leaves none.
    if (bytes.empty()) return;
    // Later calls take any file at the path for complete, so none may appear before all of it is written.
    std::filesystem::create_directories(savePath.substr(0, separator));
    runtime::ReplaceFile(savePath, bytes);
}

std::shared_ptr<engine::Sprite> TextureUtils::ToSprite(const std::shared_ptr<engine::Texture2D>& texture) {
    // The texture must not be null, as its size is read straight away.
    const engine::Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<engine::Sprite>(texture, engine::Sprite::Layout{.rect = whole, .pivot = {0.5F, 0.5F}});
}

}  // namespace Game
