#pragma once

#include <cstdint>

#include "engine/math/vectors.h"

namespace engine {

/// Components from 0 to 1; alpha is not premultiplied.
struct Color {
    /// From 0xRRGGBB.
    [[nodiscard]] static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        const auto part = [rgb](unsigned shift) { return static_cast<float>(rgb >> shift & 0xFFU) / 255; };
        return {part(16), part(8), part(0), alpha};
    }

    [[nodiscard]] Vector4 ToVector() const { return {r, g, b, a}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float factor) { return x * Color{factor, factor, factor, factor}; }

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

/// A colour as the four bytes that textures and vertices hold.
struct Color32 {
    /// Clamps and rounds each component.
    [[nodiscard]] static constexpr Color32 From(const Color& color) {
        const auto byte = [](float part) {
            return static_cast<std::uint8_t>(part >= 1 ? 255 : part > 0 ? part * 255 + 0.5F : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    [[nodiscard]] constexpr Color ToColor() const {
        const auto part = [](std::uint8_t byte) { return static_cast<float>(byte) / 255; };
        return {part(r), part(g), part(b), part(a)};
    }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

}  // namespace engine

template <>
struct runtime::ValueTraits<engine::Color>;
