#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "runtime/bytes.h"

namespace engine {

/// The longest side that a bitmap or a texture may have.
constexpr int kMaxTextureSide = 8192;

/// Whole pixels, counted from the lower left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool FitsIn(int outerWidth, int outerHeight) const;
    bool operator==(const PixelRect&) const = default;
};

/// A picture in main memory, bottom row first.
class Bitmap {
public:
    Bitmap() = default;

    /// Both throw ArgumentError for a side outside 1 to kMaxTextureSide, the second also for a wrong count of pixels.
    Bitmap(int width, int height, Color32 fill = {});
    Bitmap(int width, int height, std::vector<Color32> pixels);

    [[nodiscard]] int Width() const { return mWidth; }
    [[nodiscard]] int Height() const { return mHeight; }
    [[nodiscard]] bool IsEmpty() const { return mPixels.empty(); }

    [[nodiscard]] std::span<Color32> Pixels() { return mPixels; }
    [[nodiscard]] std::span<const Color32> Pixels() const { return mPixels; }

    /// Throw RangeError outside the picture.
    [[nodiscard]] Color32& At(int x, int y) { return mPixels[IndexOf(x, y)]; }
    [[nodiscard]] Color32 At(int x, int y) const { return mPixels[IndexOf(x, y)]; }
    [[nodiscard]] Bitmap Crop(PixelRect area) const;

private:
    [[nodiscard]] std::size_t IndexOf(int x, int y) const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Color32> mPixels;
};

/// Throws ArgumentError unless both sides lie in 1 to kMaxTextureSide.
void CheckTextureSize(int width, int height);

/// Reads a PNG or JPG file. Throws FormatError.
[[nodiscard]] Bitmap DecodeImage(runtime::ByteView file);

[[nodiscard]] runtime::Bytes EncodePng(const Bitmap& bitmap);

}  // namespace engine
