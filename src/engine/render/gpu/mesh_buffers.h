#pragma once

#include <span>

#include "engine/math/vectors.h"
#include "engine/render/gpu/handle.h"

namespace engine {
class Mesh;
}

namespace engine::gpu {

/// A mesh on the graphics card. Its vertices name bones by their place in Mesh::UsedBones.
class MeshBuffers {
public:
    void Upload(const Mesh& mesh);
    void Bind() const;

private:
    Handle mLayout;
    Handle mVertices;
    Handle mIndices;
};

/// The binding point of the uniform block that holds the bones.
constexpr unsigned kBoneBinding = 0;

/// One pose of a skinned mesh on the graphics card.
class BoneBuffer {
public:
    /// The first three rows of the matrix that takes the mesh's space to the world's.
    using Bone = glm::mat3x4;

    void Upload(std::span<const Bone> bones);
    void Bind() const;

private:
    Handle mBuffer;
};

}  // namespace engine::gpu
