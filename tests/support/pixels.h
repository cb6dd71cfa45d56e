#pragma once

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/render/bitmap.h"
#include "runtime/files.h"

namespace engine {

inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << '(' << int{color.r} << ", " << int{color.g} << ", " << int{color.b} << ", " << int{color.a} << ')';
}

}  // namespace engine

namespace support {

[[nodiscard]] inline bool IsNear(engine::Color32 pixel, const engine::Color& color, int tolerance = 3) {
    const auto wanted = engine::Color32::From(color);
    return std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g), std::abs(pixel.b - wanted.b),
                     std::abs(pixel.a - wanted.a)}) <= tolerance;
}

/// Matches a pixel that is an engine::Color, give or take rounding.
MATCHER_P(Shows, color, "is near " + testing::PrintToString(engine::Color32::From(color))) {
    return IsNear(arg, color);
}

/// How many of the picture's pixels are near `color`.
[[nodiscard]] inline int CountPixels(const engine::Bitmap& picture, const engine::Color& color, int tolerance = 3) {
    const auto matches = [&](engine::Color32 pixel) { return IsNear(pixel, color, tolerance); };
    return static_cast<int>(std::ranges::count_if(picture.Pixels(), matches));
}

/// Keeps a test's picture as `name`.png in the folder that ZORN_TEST_PICTURES names, for a person to look at; without
/// it, nothing.
inline void WritePicture(std::string_view name, const engine::Bitmap& picture) {
    const char* folder = std::getenv("ZORN_TEST_PICTURES");
    if (!folder || *folder == 0) return;
    std::filesystem::create_directories(folder);
    runtime::ReplaceFile(std::filesystem::path(folder) / (std::string(name) + ".png"), engine::EncodePng(picture));
}

}  // namespace support
