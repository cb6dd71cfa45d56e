#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/ui/canvas_scope.h"
#include "engine/ui/graphic.h"

namespace engine {

/// An enabled graphic with what holds for it.
struct PlacedGraphic {
    Graphic* graphic;
    CanvasScope scope;
};

/// Adds `source`, moved by `matrix` and multiplied by `tint`. `mesh` must have been filled by this function alone.
void AppendUiMesh(MeshData& mesh, const UiMesh& source, const Matrix4& matrix, const Color& tint);

/// The graphics of one canvas as one mesh, and the runs of it that can be drawn in one call.
class CanvasBatch {
public:
    /// Takes the graphics in drawing order. The mesh is only filled anew if something about them has changed.
    void Update(std::span<const PlacedGraphic> graphics);

    /// The graphics must not have changed since Update.
    void Submit(const Matrix4& canvasToWorld, DrawOrder order, DrawQueue& queue) const;

private:
    /// All that decides what a graphic adds.
    struct Piece {
        const UiMesh* mesh;
        std::uint64_t version;
        const Material* material;
        const Texture* texture;
        Color tint;
        CanvasScope scope;

        bool operator==(const Piece&) const = default;
    };

    void Append(const Piece& piece, MeshData& mesh);

    std::vector<Piece> mPieces;
    std::vector<Piece> mPreviousPieces;
    std::vector<Draw> mRuns;
    Mesh mMesh;
};

}  // namespace engine
