/*
 * Collects a camera's draws, sorts them and hands them to the pipeline in two halves. Entries are
 * small sort records that point by index into the draws and quads, so sorting moves neither. Quads
 * get their geometry only in Sort, when their final neighbors are known, and like ones in a row
 * then share one draw call.
 */
#include "engine/render/draw_queue.h"

#include <tuple>

#include "engine/render/gpu/pipeline.h"

namespace engine {
namespace {

bool LookAlike(const Draw& a, const Draw& b) {
    // Overrides match if they are the same block or two blocks with equal content.
    const bool sameOverrides =
        a.overrides == b.overrides || (a.overrides && b.overrides && *a.overrides == *b.overrides);
    return a.material == b.material && a.mainTexture == b.mainTexture && sameOverrides;
}

void AppendQuad(MeshData& mesh, const WorldQuad& quad) {
    // Must come before the corners are added, while the size still is the index of the first new
    // one.
    mesh.AddQuadIndices(static_cast<std::uint32_t>(mesh.positions.size()));
    mesh.positions.insert(mesh.positions.end(), quad.corners.begin(), quad.corners.end());
    const Vector2 low = quad.uv.Min();
    const Vector2 high = quad.uv.Max();
    // In the order of the corners: lower left, upper left, upper right, lower right.
    mesh.uv.insert(mesh.uv.end(), {low, {low.x, high.y}, high, {high.x, low.y}});
    mesh.colors.insert(mesh.colors.end(), quad.corners.size(), quad.color);
}

}  // namespace

void DrawQueue::Add(const Draw& draw, DrawOrder order) {
    if (draw.mesh) Push(draw, order, kNoQuad);
}

void DrawQueue::Add(const WorldQuad& quad, const Draw& look, DrawOrder order) {
    // The index count stays 0, which draws nothing, until JoinQuads gives the run its range.
    const Draw draw{&mQuadMesh, look.material, Matrix4(1), 0, 0, look.overrides, look.mainTexture};
    Push(draw, order, static_cast<std::uint32_t>(mQuads.size()));
    mQuads.push_back(quad);
}

void DrawQueue::Push(const Draw& draw, DrawOrder order, std::uint32_t quad) {
    if (!draw.material || !draw.material->IsAlive()) return;
    // A depth that is not a number would leave the sort without an order.
    if (std::isnan(order.depth)) order.depth = 0;
    mEntries.push_back({order, static_cast<std::uint32_t>(mDraws.size()), quad});
    mDraws.push_back(draw);
}

void DrawQueue::Clear() {
    mDraws.clear();
    mQuads.clear();
    mEntries.clear();
}

void DrawQueue::Sort() {
    std::ranges::sort(mEntries, {}, [](const Entry& entry) {
        const auto& [queue, sortingOrder, depth] = entry.order;
        // Opaque entries sort first, as false is less than true. Depths 3 and 10 go 3, 10 when
        // opaque, but -10, -3 and so far to near when transparent. The draw index is unique and
        // settles ties, so the sort need not be stable.
        return entry.IsTransparent() ? std::tuple(true, sortingOrder, queue, -depth, entry.draw)
                                     : std::tuple(false, queue, 0, depth, entry.draw);
    });
    if (!mQuads.empty()) mQuadMesh.Edit([this](MeshData& mesh) { JoinQuads(mesh); });
}

/// The first draw of each run of like quads takes the indices of the whole run; the others keep none.
void DrawQueue::JoinQuads(MeshData& mesh) {
    mesh.Clear();
    Draw* run = nullptr;
    for (const Entry& entry : mEntries) {
        if (entry.quad == kNoQuad) {
            // Something else is drawn in between, so joining across it would change the order.
            run = nullptr;
            continue;
        }
        if (Draw& draw = mDraws[entry.draw]; !run || !LookAlike(*run, draw)) {
            run = &draw;
            run->firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
        }
        AppendQuad(mesh, mQuads[entry.quad]);
        // With six indices a quad, looks A, A, B give the first A indices 0 to 11, the second A
        // none, and B 12 to 17.
        run->indexCount = static_cast<std::uint32_t>(mesh.indices.size()) - run->firstIndex;
    }
}

void DrawQueue::DrawOpaque(const gpu::View& view) const {
    for (const Entry& entry : mEntries) {
        if (!entry.IsTransparent()) gpu::Execute(mDraws[entry.draw], view);
    }
}

void DrawQueue::DrawTransparent(const gpu::View& view) const {
    for (const Entry& entry : mEntries) {
        if (entry.IsTransparent()) gpu::Execute(mDraws[entry.draw], view);
    }
}

}  // namespace engine
