#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace engine {

struct UiVertex {
    Vector3 position;
    Color color = kWhite;
    Vector2 uv;
    Vector2 uv2;
};

/// The triangles of one graphic, in its node's space. Both of their sides are drawn.
struct UiMesh {
    void Clear() {
        vertices.clear();
        indices.clear();
    }

    [[nodiscard]] bool IsValid() const {
        return indices.size() % 3 == 0 &&
               std::ranges::all_of(indices, [&](auto index) { return index < vertices.size(); });
    }

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    /// Four vertices in their order around the quad.
    void AddQuad(std::span<const UiVertex, 4> corners) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }

    void AddQuad(const Rect& rect, const Rect& uv, const Color& color) { AddQuad(Corners(rect, uv, color)); }

    /// Clockwise from the upper left.
    [[nodiscard]] static std::array<UiVertex, 4> Corners(const Rect& rect, const Rect& uv, const Color& color) {
        const auto corner = [&](Vector2 part) {
            return UiVertex{{rect.Min() + rect.Size() * part, 0}, color, uv.Min() + uv.Size() * part};
        };
        return {corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})};
    }

    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
