/*
 * Turns the nodes that a mesh follows into matrices for the graphics card and into world bounds.
 * Both go through BoneToWorld, which also covers empty slots. PrepareToDraw clears a flag, and the
 * first Geometry call after it computes and uploads the pose; later calls reuse that buffer.
 */
#include "engine/render/skinned_renderer.h"

#include "runtime/type_builder.h"

namespace engine {

void SkinnedRenderer::Describe(runtime::TypeBuilder<SkinnedRenderer>& type) {
    type.Base<MeshRenderer>().Field("bones", &SkinnedRenderer::bones).Field("rootBone", &SkinnedRenderer::rootBone);
}

Matrix4 SkinnedRenderer::BoneToWorld(int index) const {
    const auto slot = static_cast<std::size_t>(index);
    // Slots past the end of `bones` count as empty. Undoing the bind pose here cancels the one
    // applied in Geometry, which leaves just the renderer's own matrix.
    if (const Node* bone = slot < bones.size() ? bones[slot].Get() : nullptr) return bone->LocalToWorld();
    return GetNode().LocalToWorld() * InverseAffine(mesh->Data().bindPoses[slot]);
}

Bounds SkinnedRenderer::WorldBounds() const {
    if (!IsSkinned()) return MeshRenderer::WorldBounds();
    const auto reachOf = [&](const Mesh::UsedBone& bone) { return bone.reach.Transformed(BoneToWorld(bone.index)); };
    // IsSkinned has made sure that there is a first bone. Each reach is in its bone's space, so no
    // bind pose is applied.
    Bounds bounds = reachOf(mesh->UsedBones().front());
    for (const auto& bone : mesh->UsedBones().subspan(1)) bounds.Encapsulate(reachOf(bone));
    return bounds;
}

void SkinnedRenderer::Geometry(const Viewer& viewer, Draw& draw) {
    MeshRenderer::Geometry(viewer, draw);
    if (!IsSkinned()) return;
    draw.pose = &mBuffer;
    if (std::exchange(mPosed, true)) return;

    mPose.clear();
    // Matrices are packed in the order of UsedBones, not by slot: if slots 2 and 7 are used, they
    // become entries 0 and 1.
    for (const auto& bone : mesh->UsedBones()) {
        const Matrix4& bindPose = mesh->Data().bindPoses[static_cast<std::size_t>(bone.index)];
        mPose.emplace_back(glm::transpose(BoneToWorld(bone.index) * bindPose));
    }
    mBuffer.Upload(mPose);
}

}  // namespace engine
