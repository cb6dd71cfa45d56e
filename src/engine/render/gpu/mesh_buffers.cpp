/*
 * Copies a mesh into one index buffer and one vertex buffer that a vertex array object ties
 * together, and a pose's bones into a uniform buffer. MeshBuffers::Upload lays the vertex arrays
 * end to end, one for each attribute location, after PackSkin has turned the mesh's bone weights
 * into two float arrays. The packed bone numbers are places in UsedBones, so the bones given to
 * BoneBuffer::Upload must follow that same order. Both Bind methods only select what an earlier
 * Upload has filled.
 */
#include "engine/render/gpu/mesh_buffers.h"

#include <numeric>

#include <GLES3/gl3.h>

#include "engine/render/mesh.h"

namespace engine::gpu {
namespace {

/// A float array, at the location that the shaders' prelude gives it, and what a mesh without it reads as.
struct Attribute {
    template <class T>
    Attribute(const std::vector<T>& values, Vector4 fallback = {})
        : bytes(std::as_bytes(std::span(values))), components(sizeof(T) / sizeof(float)), fallback(fallback) {}

    // This only borrows the vector's memory, so the mesh data and the packed skin must outlive the
    // Attribute.
    std::span<const std::byte> bytes;
    GLint components;
    Vector4 fallback;
};

struct Skin {
    std::vector<Vector4> bones;
    std::vector<Vector4> weights;
};

/// Renumbers the bones and makes each vertex's weights add up to 1. A vertex without any follows the first bone.
Skin PackSkin(const Mesh& mesh) {
    Skin skin;
    // Both arrays stay empty here, which makes Upload switch their locations to the fallback.
    if (mesh.UsedBones().empty()) return skin;

    std::array<float, kMaxBones> places{};
    float place = 0;
    // If the used bones have indices 4 and 9, places[4] becomes 0 and places[9] becomes 1. The
    // numbers are floats because they travel as a float attribute.
    for (const auto& bone : mesh.UsedBones()) places[static_cast<std::size_t>(bone.index)] = place++;

    for (const BoneWeight& vertex : mesh.Data().boneWeights) {
        Vector4 bones;
        Vector4 weights;
        for (std::size_t i = 0; i < vertex.bones.size(); ++i) {
            // Written this way round, the test also skips a NaN weight, and the bone of a skipped
            // slot is not looked up.
            if (!(vertex.weights[i] > 0)) continue;
            bones[static_cast<int>(i)] = places[static_cast<std::size_t>(vertex.bones[i])];
            weights[static_cast<int>(i)] = vertex.weights[i];
        }
        const float total = glm::dot(weights, Vector4(1));
        skin.bones.push_back(bones);
        skin.weights.push_back(total > 0 ? weights / total : Vector4(1, 0, 0, 0));
    }
    return skin;
}

}  // namespace

void MeshBuffers::Upload(const Mesh& mesh) {
    if (!mLayout) {
        mLayout = Handle(Kind::VertexArray);
        mVertices = Handle(Kind::Buffer);
        mIndices = Handle(Kind::Buffer);
    }
    // The index buffer binding and the attribute pointers are recorded in the bound vertex array
    // object, so it has to be bound before them.
    Bind();

    const MeshData& data = mesh.Data();
    const auto indices = std::as_bytes(std::span(data.indices));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), GL_STATIC_DRAW);

    const Skin skin = PackSkin(mesh);
    // The place in this list is the attribute location, so the order must match the shaders'
    // prelude.
    const std::array<Attribute, 8> attributes{{{data.positions},
                                               {data.normals, {0, 1, 0, 0}},
                                               {data.tangents, {1, 0, 0, 1}},
                                               {data.uv},
                                               {data.uv2},
                                               {data.colors, Vector4(1)},
                                               {skin.bones},
                                               {skin.weights}}};
    const auto addSize = [](GLsizeiptr size, const Attribute& attribute) { return size + std::ssize(attribute.bytes); };
    glBindBuffer(GL_ARRAY_BUFFER, mVertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::accumulate(attributes.begin(), attributes.end(), GLsizeiptr{0}, addSize),
                 nullptr, GL_STATIC_DRAW);

    GLintptr offset = 0;
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const Attribute& attribute = attributes[location];
        if (attribute.bytes.empty()) {
            // An earlier Upload may have enabled this array. The fallback belongs to the context
            // and not to the vertex array object, which works because a location has the same
            // fallback for every mesh.
            glDisableVertexAttribArray(location);
            glVertexAttrib4fv(location, &attribute.fallback.x);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, std::ssize(attribute.bytes), attribute.bytes.data());
        // With four vertices, 12-byte positions and 8-byte texture coordinates alone, the
        // positions start at 0 and the coordinates at byte 48.
        glVertexAttribPointer(location, attribute.components, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<void*>(offset));
        glEnableVertexAttribArray(location);
        offset += std::ssize(attribute.bytes);
    }
}

void MeshBuffers::Bind() const { glBindVertexArray(mLayout.Name()); }

void BoneBuffer::Upload(std::span<const Bone> bones) {
    const bool isNew = !mBuffer;
    if (isNew) mBuffer = Handle(Kind::Buffer);
    glBindBuffer(GL_UNIFORM_BUFFER, mBuffer.Name());
    // The buffer has to cover the whole block, however few bones are in use.
    if (isNew) glBufferData(GL_UNIFORM_BUFFER, kMaxBones * sizeof(Bone), nullptr, GL_DYNAMIC_DRAW);
    // There may be at most kMaxBones bones, and places beyond the given ones keep what they held.
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(bones.size_bytes()), bones.data());
}

void BoneBuffer::Bind() const { glBindBufferBase(GL_UNIFORM_BUFFER, kBoneBinding, mBuffer.Name()); }

}  // namespace engine::gpu
