#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

/// Draws a mesh whose vertices follow bones, wherever its own node stands. A frame costs only as much as the bones
/// that the mesh really uses, however many slots are filled. A mesh without weights is drawn as it is.
class SkinnedRenderer : public MeshRenderer {
public:
    static void Describe(runtime::TypeBuilder<SkinnedRenderer>& type);

    /// Around the current pose.
    [[nodiscard]] Bounds WorldBounds() const override;

    /// One slot for each bind pose of the mesh. Vertices that follow an empty slot stay with the renderer's node.
    std::vector<Ref<Node>> bones;

    /// The bone that stands for the whole body. Drawing does not need it.
    Ref<Node> rootBone;

protected:
    void Geometry(const Viewer& viewer, Draw& draw) override;

private:
    void PrepareToDraw() override { mPosed = false; }

    [[nodiscard]] bool IsSkinned() const { return mesh && !mesh->UsedBones().empty(); }
    [[nodiscard]] Matrix4 BoneToWorld(int index) const;

    std::vector<gpu::BoneBuffer::Bone> mPose;
    gpu::BoneBuffer mBuffer;
    bool mPosed = false;
};

}  // namespace engine
