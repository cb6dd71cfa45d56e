#pragma once

#include <span>

#include "engine/render/renderer.h"

namespace engine {

/// How a ribbon changes from its first point to its last.
struct RibbonStyle {
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = kWhite;
    Color endColor = kWhite;

    /// The length that one repeat of the texture covers; 0 stretches it once over the whole ribbon.
    float tileLength = 0;
};

/// Adds a ribbon through `points` that faces the viewer. Its u runs along it and its v across; `uv2` does the same,
/// always from 0 to 1. All its vertices have positions, colours, `uv` and `uv2`, and so must those already in `mesh`.
void AppendRibbon(MeshData& mesh, std::span<const Vector3> points, const RibbonStyle& style, const Viewer& viewer);

/// The box around such a ribbon, however it is turned.
[[nodiscard]] Bounds RibbonBounds(std::span<const Vector3> points, const RibbonStyle& style);

/// Draws a ribbon through points of the world. It starts with a shared material of the "Line" shader.
class LineRenderer : public Renderer, public RibbonStyle {
public:
    LineRenderer();
    static void Describe(runtime::TypeBuilder<LineRenderer>& type);

    [[nodiscard]] Bounds WorldBounds() const override { return RibbonBounds(points, *this); }

    std::vector<Vector3> points;

protected:
    void Geometry(const Viewer& viewer, Draw& draw) override;

private:
    Mesh mMesh;
};

}  // namespace engine
