#pragma once

#include "engine/render/mesh.h"

/// Simple bodies, with normals and texture coordinates. Each is centred on the origin and measures 1 each way.
namespace engine::shapes {

/// In the xy plane, facing -z.
[[nodiscard]] MeshData Quad();

/// In the xz plane, facing up.
[[nodiscard]] MeshData Ground();

[[nodiscard]] MeshData Cube();

/// These stand on the y axis, with `segments` (at least 3) around it.
[[nodiscard]] MeshData Sphere(int segments = 24);
[[nodiscard]] MeshData Cylinder(int segments = 24);
[[nodiscard]] MeshData Cone(int segments = 24);

/// The smooth surface that an outline of (radius, height) points, from the bottom up, sweeps around the y axis.
/// It starts and ends at -z; u runs around it and v up it.
[[nodiscard]] MeshData Lathe(std::span<const Vector2> outline, int segments);

}  // namespace engine::shapes
