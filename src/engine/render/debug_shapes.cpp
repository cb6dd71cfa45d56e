/*
 * Collects a frame's debug lines and boxes and turns them into one mesh for each camera that shows
 * them. The shared list empties itself on the first access in a new frame, and Submit rebuilds the
 * mesh from it for the viewer at hand.
 */
#include "engine/render/debug_shapes.h"

#include "engine/loop/time.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/primitives.h"

namespace engine {
namespace {

void AppendBox(MeshData& mesh, const DebugShapes::Box& box) {
    static const MeshData cube = shapes::Cube();
    const Matrix4 toWorld = box.toWorld * Compose(box.bounds.center, {}, box.bounds.Size());
    // The cube's indices count from 0, so they are moved past the vertices already there: after 48
    // positions, index 5 becomes 53.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vector3& corner : cube.positions) mesh.positions.push_back(MultiplyPoint(toWorld, corner));
    for (const std::uint32_t index : cube.indices) mesh.indices.push_back(first + index);
    // Fills only the new vertices; earlier boxes keep their colors.
    mesh.colors.resize(mesh.positions.size(), box.color);
    mesh.uv.resize(mesh.positions.size());
    mesh.uv2.resize(mesh.positions.size());
}

void AppendLine(MeshData& mesh, const DebugShapes::Line& line, const Viewer& viewer) {
    const auto rows = static_cast<float>(viewer.camera.ViewportPixels().height);
    const auto onePixelAt = [&](const Vector3& point) {
        // World height of one pixel row at that depth: a view 10 units high over 1000 rows gives
        // 0.01. Each end gets its own width, so the line looks equally thin near and far.
        return viewer.camera.ViewAt(viewer.DepthOf(point)).height / rows;
    };
    const std::array ends{line.from, line.to};
    AppendRibbon(mesh, ends, {onePixelAt(line.from), onePixelAt(line.to), line.color, line.color}, viewer);
}

}  // namespace

DebugShapes& DebugShapes::OfThisFrame() {
    auto& shapes = runtime::Immortal<DebugShapes>();
    if (std::exchange(shapes.mFrame, Time::FrameCount()) != Time::FrameCount()) {
        shapes.lines.clear();
        shapes.boxes.clear();
    }
    return shapes;
}

void DebugShapes::Submit(const Viewer& viewer, DrawQueue& queue) {
    static const auto* const material = new Material(std::make_shared<Shader>(ParseShader(DebugShader())));
    mMesh.Edit([&](MeshData& mesh) {
        mesh.Clear();
        for (const Box& box : boxes) AppendBox(mesh, box);
        for (const Line& line : lines) AppendLine(mesh, line, viewer);
    });
    // The queue keeps a pointer to `mMesh`, so it must be drawn before the next Submit. The
    // highest sorting order puts the shapes last.
    queue.Add({&mMesh, material}, {kTransparentQueue, INT_MAX});
}

}  // namespace engine
