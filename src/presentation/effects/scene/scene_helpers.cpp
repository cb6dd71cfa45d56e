/*
 * Three small scene components: two turn or place their node from another node's position on every
 * frame, and one adds baked lightmaps to the scene once, on creation.
 */
#include "presentation/effects/scene/scene_helpers.h"

#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace Game {

void LookAtExt::Describe(runtime::TypeBuilder<LookAtExt>& type) {
    type.Base<engine::Component>().Field("target", &LookAtExt::target);
}

void LookAtExt::OnFrame() {
    if (target) GetNode().LookAt(target->Position(), engine::kUp);
}

void CameraViewAngle::Describe(runtime::TypeBuilder<CameraViewAngle>& type) {
    type.Base<engine::Component>()
        .Field("player", &CameraViewAngle::player)
        .Field("xAngle", &CameraViewAngle::xAngle)
        .Field("yAngle", &CameraViewAngle::yAngle)
        .Field("zAngle", &CameraViewAngle::zAngle)
        .Field("forwardDis", &CameraViewAngle::forwardDis);
}

void CameraViewAngle::LockCameraMethod() {
    if (!player) return;
    const auto rotation = engine::Euler({xAngle, yAngle, zAngle});
    const auto target = player->Position();
    // The offset runs along the rotated z axis. With all angles 0, a distance of 5 and the player
    // at (1, 2, 3), the camera lands at (1, 2, -2). The position is set first because LookAt turns
    // the node from where it stands.
    GetNode().SetPosition(target - rotation * engine::Vector3(0, 0, forwardDis));
    GetNode().LookAt(target);
}

void BakedLightmapData::Describe(runtime::TypeBuilder<BakedLightmapData>& type) {
    type.Base<engine::Component>().Field("m_Lightmaps", &BakedLightmapData::m_Lightmaps);
}

void BakedLightmapData::OnCreated() {
    // Without renderer entries nothing would use the lightmaps, so they are not appended either.
    if (m_RendererInfo.empty()) return;
    auto& lightmaps = engine::Lightmaps();
    // The count is taken before the append, as it is the offset for the new indices: with 2
    // lightmaps present, a baked index of 1 becomes 3.
    const int existing = static_cast<int>(lightmaps.size());
    lightmaps.insert(lightmaps.end(), m_Lightmaps.begin(), m_Lightmaps.end());
    for (const auto& info : m_RendererInfo) {
        if (!info.renderer) continue;
        info.renderer->lightmapIndex = info.lightmapIndex + existing;
        info.renderer->lightmapTiling = info.lightmapOffsetScale;
    }
}

}  // namespace Game
