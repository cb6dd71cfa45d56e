#pragma once

#include <array>
#include <vector>

#include "engine/render/draw.h"

namespace engine {

namespace gpu {
struct View;
}

/// Where a draw comes among the others. Opaque ones go by queue, then from near to far. Transparent ones follow, by
/// sorting order, then queue, then from far to near. Draws that tie keep the order in which they were added.
struct DrawOrder {
    int queue = kOpaqueQueue;
    int sortingOrder = 0;

    /// From the camera, along its view.
    float depth = 0;
};

/// A textured rectangle in the world, with its corners clockwise from the lower left.
struct WorldQuad {
    std::array<Vector3, 4> corners;
    Rect uv;
    Color color;
};

/// All that one camera draws. It keeps its memory from frame to frame.
class DrawQueue {
public:
    /// One without a mesh or a living material is dropped.
    void Add(const Draw& draw, DrawOrder order);

    /// Adds a quad with the material, overrides and texture of `look`.
    /// Quads that look alike and come one after another are drawn in one call.
    void Add(const WorldQuad& quad, const Draw& look, DrawOrder order);

    [[nodiscard]] bool IsEmpty() const { return mEntries.empty(); }
    void Clear();

    /// Call once, after the last Add.
    void Sort();

    void DrawOpaque(const gpu::View& view) const;
    void DrawTransparent(const gpu::View& view) const;

private:
    static constexpr std::uint32_t kNoQuad = UINT32_MAX;

    struct Entry {
        [[nodiscard]] bool IsTransparent() const { return order.queue > kLastOpaqueQueue; }

        DrawOrder order;
        std::uint32_t draw;
        std::uint32_t quad;
    };

    void Push(const Draw& draw, DrawOrder order, std::uint32_t quad);
    void JoinQuads(MeshData& mesh);

    std::vector<Draw> mDraws;
    std::vector<WorldQuad> mQuads;
    std::vector<Entry> mEntries;
    Mesh mQuadMesh;
};

}  // namespace engine
