/*
 * Builds engine colours at compile time, either from three separate channels or from one packed
 * 0xRRGGBB number, and defines the shared palette through the packed form. The number of arguments
 * picks the overload: three or four take channels, one or two take the packed number and an alpha.
 */
#pragma once

#include "engine/math/color.h"

/// The colours that the gameplay scripts share.
namespace Zorn::Core::Utility::Colors {

/// `r`, `g` and `b` are from 0 to 255.
[[nodiscard]] constexpr engine::Color CreateColor(int r, int g, int b, float alpha = 1) {
    // The casts come before the division because 128 / 255 in integers would be 0, not about
    // 0.502. Nothing is clamped.
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, alpha};
}

[[nodiscard]] constexpr engine::Color CreateColor(int hex, float alpha = 1) {
    return engine::Color::FromRgb(static_cast<std::uint32_t>(hex), alpha);
}

constexpr auto WHITE = CreateColor(0xFFFFFF);
constexpr auto BLACK = CreateColor(0x000000);
constexpr auto RED = CreateColor(0xFF0000);
// Not a pure primary: 0x66FF99 is 102, 255, 153.
constexpr auto GREEN = CreateColor(0x66FF99);
constexpr auto PURPLE = CreateColor(0xFF66FF);
constexpr auto BLUE = CreateColor(0x66CCFF);
constexpr auto GOLD = CreateColor(0xFF9900);
constexpr auto SHARE_GREEN = CreateColor(0x006600);
constexpr auto SHARE_BLUE = CreateColor(0x0033FF);
constexpr auto SHARE_PURPLE = CreateColor(0xFF00FF);
constexpr auto SHARE_GOLD = CreateColor(0xF69400);
// The FF that ends some of these names matches the default alpha of 1; the literal holds only the
// colour digits.
constexpr auto Color_BDB285FF = CreateColor(0xBDB285);
constexpr auto Color_BABA9AFF = CreateColor(0xBABA9A);
constexpr auto Color_FFCC99FF = CreateColor(0xFFCC99);
constexpr auto Color_FFFFCCFF = CreateColor(0xFFFFCC);
constexpr auto Color_666666FF = CreateColor(0x666666);
constexpr auto Color_66FF00FF = CreateColor(0x66FF00);
constexpr auto Color_FFFF99FF = CreateColor(0xFFFF99);
constexpr auto Color_66FFFFFF = CreateColor(0x66FFFF);
constexpr auto Color_FF6600FF = CreateColor(0xFF6600);
constexpr auto Color_FFDB72FF = CreateColor(0xFFDB72);
constexpr auto Color_7493B2 = CreateColor(0x7493B2);
constexpr auto Color_686868 = CreateColor(0x686868);
constexpr auto Color_ToggleSelect = CreateColor(0xF8EBB8);
constexpr auto Color_ToggleUnSelect = CreateColor(0x999999);
constexpr auto GovernorAreaSelfColor = CreateColor(0x0DFF00);
constexpr auto GovernorAreaEmptyColor = CreateColor(0x242424);
// Same value as Color_66FF00FF but a literal of its own, so changing one leaves the other alone.
constexpr auto MineAllianceNameColor = CreateColor(0x66FF00);
constexpr auto OtherAllianceNameColor = CreateColor(0xFF6600);

}  // namespace Zorn::Core::Utility::Colors
