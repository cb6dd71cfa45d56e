/*
 * Turns a line of points into a flat strip of triangles, widened across the line of sight.
 * AppendRibbon measures the whole line first, then walks it and adds two vertices per point, with
 * Sideways deciding which way and how far they part. As that depends on the viewer, LineRenderer
 * rebuilds its mesh in each Geometry call, while its bounds need only the points and widths.
 */
#include "engine/render/line_renderer.h"

#include "engine/math/values.h"
#include "engine/render/camera.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

float LengthOf(std::span<const Vector3> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

/// From the ribbon's middle to its edge at one point, for a width of 2: along the mitre, and at most twice that long.
Vector3 Sideways(std::span<const Vector3> points, std::size_t index, const Viewer& viewer) {
    const Vector3& point = points[index];
    const Vector3 view = viewer.camera.orthographic ? viewer.forward : point - viewer.position;
    const auto across = [&](const Vector3& along) {
        return Normalized(glm::cross(Normalized(view), Normalized(along)));
    };
    const Vector3 before = index > 0 ? across(point - points[index - 1]) : Vector3();
    const Vector3 after = index + 1 < points.size() ? across(points[index + 1] - point) : Vector3();

    const Vector3 mitre = Normalized(before + after);
    // The two directions cancel out where the line doubles back on itself, and there is no mitre
    // to follow.
    if (mitre == Vector3()) return before;
    // At a right-angled bend seen face on, both dots are about 0.71, so the unit mitre grows to
    // 1.41 and the edges stay parallel to the line. Beyond a turn of 120 degrees the 0.5 takes
    // over and stops the spike.
    return mitre / std::max({glm::dot(mitre, before), glm::dot(mitre, after), 0.5F});
}

}  // namespace

void AppendRibbon(MeshData& mesh, std::span<const Vector3> points, const RibbonStyle& style, const Viewer& viewer) {
    const float length = LengthOf(points);
    // Catches no points, a single point, points that all coincide, and NaN, so that `part` never
    // divides by zero.
    if (!(length > 0)) return;

    float covered = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) covered += glm::distance(points[i - 1], points[i]);
        const float part = covered / length;
        const float u = style.tileLength > 0 ? covered / style.tileLength : part;
        const Vector3 side = Sideways(points, i, viewer) * (Lerp(style.startWidth, style.endWidth, part) / 2);

        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {points[i] - side, points[i] + side});
        mesh.uv.insert(mesh.uv.end(), {{u, 0}, {u, 1}});
        mesh.uv2.insert(mesh.uv2.end(), {{part, 0}, {part, 1}});
        mesh.colors.insert(mesh.colors.end(), 2, Lerp(style.startColor, style.endColor, part));
        // The pair of the point before lies just ahead of `first`, even when the mesh already held
        // other vertices.
        if (i > 0)
            mesh.indices.insert(mesh.indices.end(), {first - 2, first - 1, first + 1, first + 1, first, first - 2});
    }
}

Bounds RibbonBounds(std::span<const Vector3> points, const RibbonStyle& style) {
    if (points.empty()) return {};
    Bounds bounds{points.front(), {}};
    for (const Vector3& point : points) bounds.Encapsulate({point, {}});
    // A mitre reaches at most twice half the width: for a width of 1, that is 0.5 * 2 = 1 to each
    // side.
    bounds.extents += std::max(style.startWidth, style.endWidth);
    return bounds;
}

LineRenderer::LineRenderer() { materials = {Material::Default(shaders::kLine)}; }

void LineRenderer::Describe(runtime::TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("tileLength", &LineRenderer::tileLength);
}

void LineRenderer::Geometry(const Viewer& viewer, Draw& draw) {
    mMesh.Edit([&](MeshData& mesh) {
        mesh.Clear();
        AppendRibbon(mesh, points, *this, viewer);
    });
    draw.mesh = &mMesh;
}

}  // namespace engine
