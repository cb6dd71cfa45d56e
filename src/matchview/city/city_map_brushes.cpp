/*
 * Holds one colour table for each map layer, indexed by brush value, and derives the rest from it.
 * BrushCount is the table's length and BrushLabel takes the last index as the pick brush, so the
 * number of entries must agree with the Max values of the brush enums. BrushLabelColor picks the
 * text colour of a button from its luminance.
 */
#include "matchview/city/city_map_brushes.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

namespace Game {
namespace {

using engine::Color;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1};
constexpr Color kYellow{1, 0.9216F, 0.0157F, 1};
constexpr Color kMagenta{1, 0, 1, 1};

constexpr Color kJade{0.0067F, 0.632F, 0.397F, 1};
constexpr Color kRust{0.415F, 0.1224F, 0.0254F, 1};
constexpr Color kSand{0.8679245F, 0.8159806F, 0.4708081F, 1};
constexpr Color kPink{0.9245F, 0.5974F, 0.7703F, 1};
constexpr Color kLemon{1, 0.92F, 0.16F, 1};
constexpr Color kBrown{0.6037F, 0.3868F, 0.1851F, 1};

constexpr Color Faded(Color color) { return {color.r, color.g, color.b, 0.6F}; }

// Positions are the painted values, so an inserted or moved entry would give existing tiles
// another colour.
constexpr std::array<Color, 13> kUnlockColors{engine::kWhite, kRed,     kBlue, kCyan, kGrey, engine::kBlack, kGreen,
                                              kYellow,        kMagenta, kJade, kRust, kSand, kPink};

constexpr std::array<Color, 22> kHeightColors{
    engine::kWhite,  kRed,          kBlue,         kCyan,        kGrey,         engine::kBlack,
    kGreen,          kYellow,       kMagenta,      kJade,        Faded(kGreen), Faded(kLemon),
    Faded(kMagenta), Faded(kBrown), Faded(kJade),  Faded(kPink), Faded(kRust),  Faded(engine::kWhite),
    Faded(kRed),     Faded(kBlue),  Faded(kBrown), Faded(kJade)};

/// The thirteen parcel colours, then the first eleven again, then magenta, and the pick brush's pink.
constexpr std::array<Color, 35> kParcelColors = [] {
    constexpr std::array<Color, 13> base{engine::kWhite, kRed,     kBlue,  kCyan, kGrey, engine::kBlack, kGreen,
                                         kLemon,         kMagenta, kBrown, kJade, kPink, kRust};
    std::array<Color, 35> colors{};
    for (std::size_t i = 0; i < 35; ++i) {
        // Value 20 takes base[7], the lemon; 24 to 33 are magenta, and 34 is pink.
        const auto color = i < 13 ? base[i] : i < 24 ? base[i - 13] : i < 34 ? kMagenta : kPink;
        colors[i] = Faded(color);
    }
    return colors;
}();

}  // namespace

std::span<const Color> BrushColors(ToggleType layer) {
    switch (layer) {
        case ToggleType::Grid: return kUnlockColors;
        case ToggleType::LandParcel: return kParcelColors;
        case ToggleType::High: return kHeightColors;
    }
    // A layer outside the enum gets an empty table, and with it a BrushCount of 0.
    return {};
}

engine::Color BrushLabelColor(engine::Color button) {
    constexpr float kBehind = 0.5F;
    const auto linear = [&](float channel) {
        // At an alpha of 0.6 a full channel shows as 0.8 and an empty one as 0.2. The next line
        // undoes the sRGB curve, because the luminance weights apply to linear light.
        const float shown = button.a * channel + (1 - button.a) * kBehind;
        return shown <= 0.04045F ? shown / 12.92F : std::pow((shown + 0.055F) / 1.055F, 2.4F);
    };
    const float luminance = 0.2126F * linear(button.r) + 0.7152F * linear(button.g) + 0.0722F * linear(button.b);
    // The contrast of each against the button, as a ratio of luminances with the glare that a screen adds.
    const float againstBlack = (luminance + 0.05F) / 0.05F;
    const float againstWhite = 1.05F / (luminance + 0.05F);
    // Opaque red has a luminance of 0.2126, which gives black about 5.3 and white 4, so black
    // wins. Opaque blue, with 0.0722, gives 2.4 against 8.6, so white wins. A tie goes to black.
    return againstBlack >= againstWhite ? engine::kBlack : engine::kWhite;
}

std::int32_t BrushCount(ToggleType layer) { return static_cast<std::int32_t>(BrushColors(layer).size()); }

std::string BrushLabel(ToggleType layer, std::int32_t value) {
    // Grid has 13 brushes, so its pick brush is 12; for LandParcel it is 34 and for High 21.
    const bool pick = value == BrushCount(layer) - 1;
    switch (layer) {
        case ToggleType::Grid: return value == 0 ? "0清空" : pick ? "模拟位置" : fmt::format("{}级解锁", value);
        case ToggleType::LandParcel: return value == 0 ? "清空" : pick ? "模拟" : fmt::format("Sort{}", value);
        case ToggleType::High: return value == 0 ? "0清空" : pick ? "模拟位置" : fmt::format("{}高度", value);
    }
    return {};
}

}  // namespace Game
