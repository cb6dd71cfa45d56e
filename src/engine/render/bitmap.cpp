/*
 * Checks, crops, decodes and encodes pictures held as rows of Color32. Sizes are held to 1 to
 * kMaxTextureSide before pixels are stored, which keeps later int arithmetic within range.
 * Decoding tests the file's signature, chunk lengths and claimed size before the stb decoder
 * unpacks any pixels. Bitmaps start at the bottom row and image files at the top, so decoding and
 * encoding both pass through FlipRows.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "runtime/errors.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
// Decoded bytes are copied straight over the pixels, and encoded straight from them, so a Color32
// must be exactly four bytes.
static_assert(sizeof(Color32) == kChannels);

/// Image files keep their top row first.
void FlipRows(Bitmap& bitmap) {
    const auto width = static_cast<std::size_t>(bitmap.Width());
    const auto row = [&](int y) { return bitmap.Pixels().subspan(static_cast<std::size_t>(y) * width, width); };
    // With five rows this swaps 0 with 4 and 1 with 3 and leaves row 2. An empty bitmap starts
    // with `high` at -1 and swaps nothing.
    for (int low = 0, high = bitmap.Height() - 1; low < high; ++low, --high) {
        std::ranges::swap_ranges(row(low), row(high));
    }
}

/// The decoder knows many more formats, which have no business in downloaded content.
bool IsPngOrJpg(runtime::ByteView file) {
    const auto text = runtime::AsText(file);
    return text.starts_with("\x89PNG") || text.starts_with("\xFF\xD8");
}

[[noreturn]] void ThrowDamaged() {
    const char* reason = stbi_failure_reason();
    throw runtime::FormatError(fmt::format("The image is damaged: {}.", reason ? reason : "unknown fault"));
}

/// Whether each chunk of a PNG file lies within it. The decoder sizes its buffer for the compressed data by the
/// lengths that the chunks claim before it reads them, so that a few bytes could make it ask for gigabytes.
bool PngChunksFit(runtime::ByteView file) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kFrame = 12;  // length, type and checksum
    for (std::size_t at = kSignature; at < file.size();) {
        // Past this test `file.size() - at` is at least 12, so the subtraction in the length test
        // cannot wrap around.
        if (file.size() - at < kFrame) return false;
        const std::size_t length = std::size_t{file[at]} << 24U | std::size_t{file[at + 1]} << 16U |
                                   std::size_t{file[at + 2]} << 8U | std::size_t{file[at + 3]};
        if (length > file.size() - at - kFrame) return false;
        if (runtime::AsText(file.subspan(at + 4, 4)) == "IEND") return true;
        // In a file of 45 bytes, a first chunk of length 13 passes as 13 <= 45 - 8 - 12 and moves
        // `at` from 8 to 33, where exactly the 12 bytes of an empty IEND remain.
        at += kFrame + length;
    }
    return true;
}

}  // namespace

bool PixelRect::FitsIn(int outerWidth, int outerHeight) const {
    // Subtracts from the outer size, since x + width could overflow. With x = 6, width = 3 and
    // outerWidth = 8, the test 3 <= 2 fails.
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= outerWidth - x && height <= outerHeight - y;
}

void CheckTextureSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxTextureSide) {
        throw runtime::ArgumentError(fmt::format("A picture cannot measure {} x {}.", width, height));
    }
}

Bitmap::Bitmap(int width, int height, Color32 fill) : mWidth(width), mHeight(height) {
    CheckTextureSize(width, height);
    // The product fits an int only because the check comes first: it is at most 8192 * 8192 =
    // 67108864.
    mPixels.assign(static_cast<std::size_t>(width * height), fill);
}

Bitmap::Bitmap(int width, int height, std::vector<Color32> pixels)
    : mWidth(width), mHeight(height), mPixels(std::move(pixels)) {
    CheckTextureSize(width, height);
    if (std::ssize(mPixels) != width * height) {
        throw runtime::ArgumentError(fmt::format("{} pixels do not fill {} x {}.", mPixels.size(), width, height));
    }
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (!PixelRect{x, y, 1, 1}.FitsIn(mWidth, mHeight)) {
        throw runtime::RangeError(fmt::format("Pixel ({}, {}) lies outside {} x {}.", x, y, mWidth, mHeight));
    }
    return static_cast<std::size_t>(y * mWidth + x);
}

Bitmap Bitmap::Crop(PixelRect area) const {
    if (!area.FitsIn(mWidth, mHeight)) throw runtime::RangeError("The area lies outside the picture.");
    // An empty area passes FitsIn, but this constructor refuses it with ArgumentError.
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(&mPixels[IndexOf(area.x, area.y + y)], area.width, &part.At(0, y));
    }
    return part;
}

Bitmap DecodeImage(runtime::ByteView file) {
    if (!IsPngOrJpg(file) || file.size() > INT_MAX) throw runtime::FormatError("The image is neither PNG nor JPG.");
    // The signature test has already ruled out an empty file, and a first byte of 0x89 tells PNG
    // from JPG.
    if (file[0] == 0x89 && !PngChunksFit(file))
        throw runtime::FormatError("The image is damaged: a chunk runs past its end.");
    const auto length = static_cast<int>(file.size());

    int width = 0;
    int height = 0;
    // Reads the measurements without decoding, so that an oversized picture is refused before
    // memory for its pixels is taken.
    if (!stbi_info_from_memory(file.data(), length, &width, &height, nullptr)) ThrowDamaged();
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxTextureSide) {
        throw runtime::FormatError(fmt::format("The image cannot measure {} x {}.", width, height));
    }

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), length, &width, &height, nullptr, kChannels), &stbi_image_free);
    if (!decoded) ThrowDamaged();

    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap.Pixels().data()), decoded.get(), bitmap.Pixels().size_bytes());
    FlipRows(bitmap);
    return bitmap;
}

runtime::Bytes EncodePng(const Bitmap& bitmap) {
    CheckTextureSize(bitmap.Width(), bitmap.Height());
    Bitmap flipped = bitmap;
    FlipRows(flipped);

    runtime::Bytes file;
    const auto append = [](void* target, void* data, int size) {
        auto& bytes = *static_cast<runtime::Bytes*>(target);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    };
    // The final 0 is the stride, which tells the writer that rows follow each other without
    // padding.
    if (!stbi_write_png_to_func(append, &file, bitmap.Width(), bitmap.Height(), kChannels, flipped.Pixels().data(),
                                0)) {
        throw runtime::IoError("The picture could not be encoded.");
    }
    return file;
}

}  // namespace engine
