/*
 * Builds its bodies from two sources: a quad that is turned and joined into flat faces, and Lathe,
 * which sweeps an outline around the y axis. Faceted sweeps each piece of an outline separately,
 * so neighbouring pieces share no vertices and keep their own normals. Sphere sweeps its outline
 * in one go, which blends the normals across rows.
 */
#include "engine/render/primitives.h"

#include <numbers>

#include "runtime/errors.h"

namespace engine::shapes {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

MeshData Turned(const MeshData& mesh, Vector3 degrees) {
    MeshData turned;
    turned.Append(mesh, Compose({}, Euler(degrees), Vector3(1)));
    return turned;
}

/// Straight pieces, swept one by one so that their edges stay sharp.
MeshData Faceted(std::initializer_list<Vector2> outline, int segments) {
    MeshData mesh;
    // The last point begins no piece: the four points of a cylinder give three, its bottom, side
    // and top.
    for (const auto* point = outline.begin(); point + 1 != outline.end(); ++point) {
        mesh.Append(Lathe({point, 2}, segments));
    }
    return mesh;
}

}  // namespace

MeshData Quad() {
    MeshData mesh;
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The texture corners double as positions: (0, 1) becomes (-0.5, 0.5, 0).
    for (const Vector2& corner : mesh.uv) mesh.positions.emplace_back(corner - 0.5F, 0);
    mesh.normals.assign(4, -kForward);
    mesh.AddQuadIndices(0);
    return mesh;
}

MeshData Ground() { return Turned(Quad(), {90, 0, 0}); }

MeshData Cube() {
    const MeshData face = Quad();
    MeshData mesh;
    for (const Vector3& degrees : {Vector3(), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
        const Quaternion rotation = Euler(degrees);
        // The quad faces against its forward axis, so moving it half a unit that way makes it look
        // outward.
        mesh.Append(face, Compose(rotation * (kForward * -0.5F), rotation, Vector3(1)));
    }
    return mesh;
}

MeshData Sphere(int segments) {
    // With 3 segments the division gives 1 ring, which would join pole to pole without any width
    // between.
    const int rings = std::max(segments / 2, 2);
    std::vector<Vector2> outline;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        outline.emplace_back(std::sin(angle) / 2, -std::cos(angle) / 2);
    }
    MeshData mesh = Lathe(outline, segments);
    // Around the origin the direction of a position is the exact normal, unlike Lathe's estimate
    // from neighbouring points.
    std::ranges::transform(mesh.positions, mesh.normals.begin(), Normalized<3>);
    return mesh;
}

MeshData Cylinder(int segments) { return Faceted({{0, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {0, 0.5F}}, segments); }

MeshData Cone(int segments) { return Faceted({{0, -0.5F}, {0.5F, -0.5F}, {0, 0.5F}}, segments); }

MeshData Lathe(std::span<const Vector2> outline, int segments) {
    if (outline.size() < 2 || segments < 3)
        throw runtime::ArgumentError("A swept surface needs 2 points and 3 segments.");
    // The seam has two columns in the same place, as u must be 0 in one and 1 in the other; 24
    // segments make 25 columns.
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    const std::size_t last = outline.size() - 1;

    MeshData mesh;
    for (std::size_t row = 0; row <= last; ++row) {
        const Vector2 along = Normalized(outline[std::min(row + 1, last)] - outline[row == 0 ? 0 : row - 1]);
        for (std::uint32_t column = 0; column < columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(segments);
            const Vector3 outward(std::sin(2 * kPi * u), 0, -std::cos(2 * kPi * u));
            mesh.positions.push_back(outward * outline[row].x + kUp * outline[row].y);
            // The outline's direction after a quarter turn: going straight up, (0, 1), gives
            // `outward`, and going outward, (1, 0), gives straight down.
            mesh.normals.push_back(outward * along.y - kUp * along.x);
            mesh.uv.emplace_back(u, static_cast<float>(row) / static_cast<float>(last));
            // Each vertex closes the quad behind and below it, which the first row and column do
            // not have.
            if (row == 0 || column == 0) continue;

            const auto here = static_cast<std::uint32_t>(mesh.positions.size() - 1);
            const std::uint32_t below = here - columns;
            mesh.indices.insert(mesh.indices.end(), {below - 1, here - 1, here, here, below, below - 1});
        }
    }
    return mesh;
}

}  // namespace engine::shapes
