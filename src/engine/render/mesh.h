#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/gpu/mesh_buffers.h"
#include "engine/scene/object.h"

namespace engine {

constexpr int kMaxBones = 256;

/// The bones that move one vertex. The weights need not add up to 1.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};

    bool operator==(const BoneWeight&) const = default;
};

/// Triangles as plain arrays. Each vertex array is empty, or as long as `positions`.
/// A triangle faces the side from which its corners run clockwise.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<BoneWeight> boneWeights;

    /// Three for each triangle.
    std::vector<std::uint32_t> indices;

    /// For each bone, what takes a vertex from the mesh's space to the bone's.
    std::vector<Matrix4> bindPoses;

    /// Throws ArgumentError for an array of the wrong length, or an index or a weighted bone that is out of range.
    void Validate() const;

    /// Empties the arrays and keeps their memory.
    void Clear();

    /// Adds two triangles over the four vertices from `first` on, which run clockwise.
    void AddQuadIndices(std::uint32_t first);

    /// Adds the vertices and triangles of another mesh, moved by `matrix`; its bind poses stay behind.
    /// An array that only one of the two has is filled up with neutral values.
    void Append(const MeshData& other, const Matrix4& matrix = Matrix4(1));

    void RecalculateNormals();

    /// From `uv` and `normals`; nothing happens without them.
    void RecalculateTangents();
};

/// Triangles that renderers can draw; always valid. Main thread only.
class Mesh : public Object {
public:
    /// A bone that moves some vertex, with the box, in the bone's space, around all that it moves.
    struct UsedBone {
        int index;
        Bounds reach;
    };

    Mesh() = default;

    /// Throws as MeshData::Validate does.
    explicit Mesh(MeshData data);

    [[nodiscard]] const MeshData& Data() const { return mData; }
    [[nodiscard]] const Bounds& LocalBounds() const { return mBounds; }
    [[nodiscard]] std::span<const UsedBone> UsedBones() const { return mUsedBones; }

    /// Lets `change` work on the arrays in place, so that a mesh that is rebuilt every frame allocates nothing.
    /// If it throws, or leaves them invalid (ArgumentError), the mesh is left empty.
    template <class Change>
    void Edit(Change&& change) {
        try {
            change(mData);
            Accept();
        } catch (...) {
            Empty();
            throw;
        }
    }

    /// For the renderer: binds the vertices and indices, brought up to date.
    void Bind() const;

protected:
    void Dismantle() override { Empty(); }

private:
    void Accept();
    void Empty();
    void FindUsedBones();

    MeshData mData;
    Bounds mBounds;
    std::vector<UsedBone> mUsedBones;
    mutable gpu::MeshBuffers mBuffers;
    mutable bool mChanged = true;
};

}  // namespace engine
