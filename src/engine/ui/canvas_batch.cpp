/*
 * Joins the graphics of a canvas into one mesh, cut into runs that each become a draw. Update
 * rebuilds the mesh only if the list of visible pieces differs from the last one. Submit adds the
 * canvas's matrix to each run, so moving the whole canvas needs no rebuild.
 */
#include "engine/ui/canvas_batch.h"

namespace engine {

void AppendUiMesh(MeshData& mesh, const UiMesh& source, const Matrix4& matrix, const Color& tint) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const UiVertex& vertex : source.vertices) {
        mesh.positions.push_back(MultiplyPoint(matrix, vertex.position));
        mesh.colors.push_back(vertex.color * tint);
        mesh.uv.push_back(vertex.uv);
        mesh.uv2.push_back(vertex.uv2);
    }
    // Indices count from the source's first vertex: after 4 vertices in the mesh, 0, 1, 2 become
    // 4, 5, 6.
    for (const std::uint32_t index : source.indices) mesh.indices.push_back(first + index);
}

void CanvasBatch::Update(std::span<const PlacedGraphic> graphics) {
    // Swapping keeps the old pieces for the comparison and reuses both buffers.
    mPreviousPieces.swap(mPieces);
    mPieces.clear();
    mPieces.reserve(graphics.size());
    mPreviousPieces.reserve(graphics.size());
    for (const auto& [graphic, scope] : graphics) {
        const Color tint = graphic->tint * Color{1, 1, 1, scope.alpha};
        // Dropped here, so that an invisible graphic does not split a run.
        if (tint.a <= 0 || graphic->BuiltMesh().indices.empty()) continue;
        // The version is part of the piece because a rebuilt mesh can keep its address.
        mPieces.push_back({&graphic->BuiltMesh(), graphic->MeshVersion(), graphic->EffectiveMaterial().get(),
                           graphic->MainTexture(), tint, scope});
    }
    if (mPieces == mPreviousPieces) return;

    mRuns.clear();
    mMesh.Edit([this](MeshData& mesh) {
        mesh.Clear();
        for (const Piece& piece : mPieces) Append(piece, mesh);
    });
}

void CanvasBatch::Append(const Piece& piece, MeshData& mesh) {
    const auto continues = [&](const Draw& run) {
        return run.material == piece.material && run.mainTexture == piece.texture && run.clip == piece.scope.clip;
    };
    // Only the last run can grow, since the drawing order must hold: materials A, B, A make three
    // runs.
    if (mRuns.empty() || !continues(mRuns.back())) {
        mRuns.push_back({.mesh = &mMesh,
                         .material = piece.material,
                         .firstIndex = static_cast<std::uint32_t>(mesh.indices.size()),
                         .mainTexture = piece.texture,
                         .clip = piece.scope.clip});
    }
    AppendUiMesh(mesh, *piece.mesh, piece.scope.toCanvas, piece.tint);
    mRuns.back().indexCount = static_cast<std::uint32_t>(mesh.indices.size()) - mRuns.back().firstIndex;
}

void CanvasBatch::Submit(const Matrix4& canvasToWorld, DrawOrder order, DrawQueue& queue) const {
    for (Draw run : mRuns) {
        run.model = canvasToWorld;
        queue.Add(run, order);
    }
}

}  // namespace engine
