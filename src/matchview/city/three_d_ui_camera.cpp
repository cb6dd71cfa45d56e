/*
 * Copies the main camera's world placement and field of view in each late frame, doing nothing
 * until the routine started by OnCreated has found that camera.
 */
#include "matchview/city/three_d_ui_camera.h"

#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace Game {

void ThreeDUICamera::Describe(runtime::TypeBuilder<ThreeDUICamera>& type) {
    type.Base<engine::Component>().Field("TargetCamera", &ThreeDUICamera::TargetCamera);
}

void ThreeDUICamera::OnCreated() { StartRoutine(TakeCameras(this)); }

engine::Routine ThreeDUICamera::TakeCameras(engine::Ref<ThreeDUICamera> self) {
    co_await engine::NextFrame();
    // The component may be gone after the wait, so the routine is static and goes through a
    // reference that it tests before use.
    if (!self) co_return;
    Camera3D = self->GetNode().GetComponent<engine::Camera>();
    self->TargetCamera = engine::Camera::Main();
}

void ThreeDUICamera::OnLateFrame() {
    if (!TargetCamera) return;
    const auto& target = TargetCamera->GetNode();
    GetNode().SetPosition(target.Position());
    GetNode().SetRotation(target.Rotation());
    if (Camera3D) Camera3D->fieldOfView = TargetCamera->fieldOfView;
}

}  // namespace Game
