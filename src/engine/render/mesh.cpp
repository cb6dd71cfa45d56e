/*
 * Checks, joins and measures indexed triangles. MeshData may be inconsistent while it is being
 * filled, whereas Mesh takes data in only through its constructor or Edit, both of which end in
 * Accept. Accept validates, then derives the box and the used bones and marks the GPU buffers as
 * stale. The upload waits for the next Bind, so several edits between two draws cost one upload.
 */
#include "engine/render/mesh.h"

#include <limits>

#include <fmt/format.h>

#include "runtime/errors.h"

namespace engine {
namespace {

using runtime::ArgumentError;

/// Gathers the box around points.
class BoundsBuilder {
public:
    void Add(const Vector3& point) {
        mMin = glm::min(mMin, point);
        mMax = glm::max(mMax, point);
    }

    // The box starts inside out, from infinity to minus infinity, so the first point sets both
    // corners and a box without points can still be told apart.
    [[nodiscard]] bool IsEmpty() const { return mMin.x > mMax.x; }
    [[nodiscard]] Bounds Result() const { return IsEmpty() ? Bounds{} : Bounds::FromMinMax(mMin, mMax); }

private:
    Vector3 mMin{std::numeric_limits<float>::infinity()};
    Vector3 mMax{-std::numeric_limits<float>::infinity()};
};

/// Appends one vertex array of a mesh of `added` vertices to that of a mesh of `present` vertices.
template <class T, class Move = std::identity>
void AppendArray(std::vector<T>& to, std::size_t present, const std::vector<T>& from, std::size_t added,
                 const T& neutral, Move move = {}) {
    if (to.empty() && from.empty()) return;
    // Fills the gap if only the new mesh has this array; the second resize does so if only the old
    // one has it. Four vertices without colours plus three with them give four white entries, then
    // the three copied ones.
    to.resize(present, neutral);
    std::ranges::transform(from, std::back_inserter(to), move);
    to.resize(present + added, neutral);
}

/// Unlike Normalized, this keeps the direction of the tiny cross products that small triangles give.
Vector3 Direction(const Vector3& vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

}  // namespace

void MeshData::Validate() const {
    const std::size_t count = positions.size();
    for (const std::size_t size :
         {normals.size(), tangents.size(), uv.size(), uv2.size(), colors.size(), boneWeights.size()}) {
        if (size != 0 && size != count) {
            throw ArgumentError(fmt::format("A mesh of {} vertices has an array of {}.", count, size));
        }
    }
    if (indices.size() % 3 != 0)
        throw ArgumentError(fmt::format("{} indices make no whole triangles.", indices.size()));
    for (const std::uint32_t index : indices) {
        if (index >= count) throw ArgumentError(fmt::format("A mesh of {} vertices has the index {}.", count, index));
    }

    if (bindPoses.size() > kMaxBones) throw ArgumentError(fmt::format("A mesh has {} bones.", bindPoses.size()));
    for (const auto& [bones, weights] : boneWeights) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            // A slot without weight may name any bone. FindUsedBones skips the same slots and
            // relies on this check for the others.
            if (weights[i] > 0 && (bones[i] < 0 || bones[i] >= std::ssize(bindPoses))) {
                throw ArgumentError(fmt::format("A vertex follows bone {}, which has no bind pose.", bones[i]));
            }
        }
    }
}

void MeshData::Clear() {
    const auto clear = [](auto&... arrays) { (arrays.clear(), ...); };
    clear(positions, normals, tangents, uv, uv2, colors, boneWeights, indices, bindPoses);
}

void MeshData::AddQuadIndices(std::uint32_t first) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void MeshData::Append(const MeshData& other, const Matrix4& matrix) {
    // Growing an array while reading from it would leave the source dangling, so a mesh is
    // appended to itself by way of a copy.
    if (&other == this) return Append(MeshData(other), matrix);
    other.Validate();
    // Counted before the positions grow, as every later array and index is placed by it.
    const std::size_t present = positions.size();
    const std::size_t added = other.positions.size();
    // Keeps normals perpendicular to their surface under uneven scale: doubling x turns the
    // direction (1, 1, 0) into that of (0.5, 1, 0).
    const Matrix4 normalMatrix = glm::transpose(InverseAffine(matrix));
    // A mirroring matrix would turn clockwise corners counter-clockwise. Hence the last two
    // corners of each triangle swap places below, and the sign in a tangent's w flips.
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;

    AppendArray(positions, present, other.positions, added, {},
                [&](const Vector3& position) { return MultiplyPoint(matrix, position); });
    AppendArray(normals, present, other.normals, added, kUp,
                [&](const Vector3& normal) { return Direction(MultiplyVector(normalMatrix, normal)); });
    AppendArray(tangents, present, other.tangents, added, Vector4(kRight, 1), [&](const Vector4& tangent) {
        return Vector4(Direction(MultiplyVector(matrix, tangent)), mirrors ? -tangent.w : tangent.w);
    });
    AppendArray(uv, present, other.uv, added, {});
    AppendArray(uv2, present, other.uv2, added, {});
    AppendArray(colors, present, other.colors, added, kWhite);
    AppendArray(boneWeights, present, other.boneWeights, added, {});

    const auto base = static_cast<std::uint32_t>(present);
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        const auto* corners = &other.indices[i];
        indices.insert(indices.end(),
                       {base + corners[0], base + corners[mirrors ? 2 : 1], base + corners[mirrors ? 1 : 2]});
    }
}

void MeshData::RecalculateNormals() {
    // Replaced before the check, so that old normals of the wrong length do not fail it.
    normals.assign(positions.size(), {});
    Validate();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in the sum. Vertices that no triangle uses keep a zero normal.
        const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const auto corner : {a, b, c}) normals[corner] += face;
    }
    std::ranges::transform(normals, normals.begin(), Direction);
}

void MeshData::RecalculateTangents() {
    if (uv.empty() || normals.empty()) return;
    tangents.assign(positions.size(), {});
    // The loops below index `uv` and `normals` without checks, so their lengths must be settled
    // here.
    Validate();

    std::vector<Vector3> alongV(positions.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vector3 ab = positions[b] - positions[a], ac = positions[c] - positions[a];
        const Vector2 uvAb = uv[b] - uv[a], uvAc = uv[c] - uv[a];
        // Only the sign of the area in texture space is used. Dividing by the area would give
        // infinities where a triangle has none; this way it adds nothing. With uvAb (1, 0) and
        // uvAc (0, 1) the sign is 1, the tangent gains ab and alongV gains ac.
        const float sign = glm::sign(uvAb.x * uvAc.y - uvAc.x * uvAb.y);
        for (const auto corner : {a, b, c}) {
            tangents[corner] += Vector4((ab * uvAc.y - ac * uvAb.y) * sign, 0);
            alongV[corner] += (ac * uvAb.x - ab * uvAc.x) * sign;
        }
    }
    for (std::size_t i = 0; i < tangents.size(); ++i) {
        const Vector3 alongU(tangents[i]);
        // Takes out the part along the normal, which leaves the tangent perpendicular to a normal
        // of length 1.
        const Vector3 tangent = Direction(alongU - normals[i] * glm::dot(normals[i], alongU));
        // The w tells whether the cross product of normal and tangent points along growing v (1)
        // or against it, as with mirrored texture coordinates (-1).
        tangents[i] = {tangent, glm::dot(glm::cross(normals[i], tangent), alongV[i]) < 0 ? -1 : 1};
    }
}

Mesh::Mesh(MeshData data) : mData(std::move(data)) { Accept(); }

void Mesh::Accept() {
    // Has to come first, as FindUsedBones indexes bones and weights unchecked.
    mData.Validate();
    BoundsBuilder bounds;
    for (const Vector3& position : mData.positions) bounds.Add(position);
    mBounds = bounds.Result();
    FindUsedBones();
    mChanged = true;
}

void Mesh::Empty() {
    mData = {};
    mBuffers = {};
    // Empty data passes validation, so this does not throw and can serve as the way out when Edit
    // fails.
    Accept();
}

void Mesh::FindUsedBones() {
    mUsedBones.clear();
    if (mData.boneWeights.empty()) return;

    std::vector<BoundsBuilder> reaches(mData.bindPoses.size());
    for (std::size_t vertex = 0; vertex < mData.positions.size(); ++vertex) {
        const auto& [bones, weights] = mData.boneWeights[vertex];
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (!(weights[i] > 0)) continue;
            const auto bone = static_cast<std::size_t>(bones[i]);
            reaches[bone].Add(MultiplyPoint(mData.bindPoses[bone], mData.positions[vertex]));
        }
    }
    for (std::size_t bone = 0; bone < reaches.size(); ++bone) {
        if (!reaches[bone].IsEmpty()) mUsedBones.push_back({static_cast<int>(bone), reaches[bone].Result()});
    }
}

void Mesh::Bind() const {
    if (std::exchange(mChanged, false)) mBuffers.Upload(*this);
    mBuffers.Bind();
}

}  // namespace engine
