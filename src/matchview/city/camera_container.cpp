/*
 * Copies a scene's camera settings onto the shared camera stack once, as the component is created.
 * The stack's node takes the rotation, its camera the lens settings, and its front camera is
 * switched on or off. The camera's node then gets a new MapDraggableCamera filled from the drag
 * settings. Fields changed later have no effect by themselves; calling InitMapDraggableCamera
 * again applies the drag settings alone.
 */
#include "matchview/city/camera_container.h"

#include "engine/scene/node.h"
#include "presentation/camera/camera_stack.h"
#include "runtime/type_builder.h"

namespace Game {

void CameraContainer::Describe(runtime::TypeBuilder<CameraContainer>& type) {
    type.Base<engine::Component>()
        .Field("Rotation", &CameraContainer::Rotation)
        .Field("FieldOfView", &CameraContainer::FieldOfView)
        .Field("NearClippingPlanes", &CameraContainer::NearClippingPlanes)
        .Field("FarClippingPlanes", &CameraContainer::FarClippingPlanes)
        .Field("IsOpenFrontCamera", &CameraContainer::IsOpenFrontCamera)
        .Field("scale", &CameraContainer::scale)
        .Field("scrollWheelFactor", &CameraContainer::scrollWheelFactor)
        .Field("dragEffect", &CameraContainer::dragEffect)
        .Field("smoothDragStart", &CameraContainer::smoothDragStart)
        .Field("momentumAmount", &CameraContainer::momentumAmount)
        .Field("momentumThreshold", &CameraContainer::momentumThreshold)
        .Field("physicalCamera", &CameraContainer::physicalCamera)
        .Field("focalLength", &CameraContainer::focalLength)
        .Field("sensorSize", &CameraContainer::sensorSize)
        .Field("lensShift", &CameraContainer::lensShift)
        .Field("gateFit", &CameraContainer::gateFit);
}

void CameraContainer::OnCreated() {
    auto* stack = CameraStackMono::Instance();
    if (!stack) return;
    auto& stackNode = stack->GetNode();
    // The stack is shared, so an offset left on its node is cleared along with the old angles.
    stackNode.SetLocalPosition({});
    stackNode.SetLocalEulerAngles(Rotation);

    auto* camera = stack->CameraStack();
    // A stack without a camera still gets its rotation and its front camera's state; only the lens
    // settings and the drag camera are skipped.
    if (camera) {
        camera->fieldOfView = FieldOfView;
        camera->nearClip = NearClippingPlanes;
        camera->farClip = FarClippingPlanes;
        camera->physical = physicalCamera;
        // The physical lens values are written even while physicalCamera is false, so they are in
        // place if it is switched on later.
        camera->focalLength = focalLength;
        camera->sensorSize = sensorSize;
        camera->lensShift = lensShift;
        camera->gateFit = gateFit;
    }
    if (stack->FrontCamera) stack->FrontCamera->GetNode().SetActive(IsOpenFrontCamera);
    if (camera) InitMapDraggableCamera(*camera);
}

void CameraContainer::InitMapDraggableCamera(engine::Camera& camera) const {
    auto& node = camera.GetNode();
    // The old drag camera goes at once, before the new one is added, so that the node does not
    // carry two of them with different settings.
    if (const auto old = node.GetComponent<MapDraggableCamera>()) engine::DestroyNow(old);
    auto& drag = *node.AddComponent<MapDraggableCamera>();
    drag.scale = scale;
    drag.scrollWheelFactor = scrollWheelFactor;
    drag.dragEffect = dragEffect;
    drag.smoothDragStart = smoothDragStart;
    drag.momentumAmount = momentumAmount;
    drag.momentumThreshold = momentumThreshold;
}

// Has no base to name, since CameraConfig is a plain struct and not a component. Its defaults also
// differ from CameraContainer's: an unfilled config has a field of view of 0, not 60.
void CameraConfig::Describe(runtime::TypeBuilder<CameraConfig>& type) {
    type.Field("FieldOfView", &CameraConfig::FieldOfView)
        .Field("NearClipping", &CameraConfig::NearClipping)
        .Field("FarClipping", &CameraConfig::FarClipping)
        .Field("IsOpenFrontCamera", &CameraConfig::IsOpenFrontCamera)
        .Field("IsOpenBackCamera", &CameraConfig::IsOpenBackCamera)
        .Field("ScollWheelFactor", &CameraConfig::ScollWheelFactor)
        .Field("DragEffect", &CameraConfig::DragEffect)
        .Field("SmoothDragStart", &CameraConfig::SmoothDragStart)
        .Field("MomentumAmount", &CameraConfig::MomentumAmount)
        .Field("MomentumThreshold", &CameraConfig::MomentumThreshold)
        .Field("PhysicalCamera", &CameraConfig::PhysicalCamera)
        .Field("FocalLength", &CameraConfig::FocalLength)
        .Field("GateFit", &CameraConfig::GateFit)
        .Field("Rotation", &CameraConfig::Rotation)
        .Field("Scale", &CameraConfig::Scale)
        .Field("SensorSize", &CameraConfig::SensorSize)
        .Field("LensShift", &CameraConfig::LensShift)
        .Field("NormalFps", &CameraConfig::NormalFps)
        .Field("MoveFps", &CameraConfig::MoveFps)
        .Field("RenderShadows", &CameraConfig::RenderShadows)
        .Field("IsWorldMap", &CameraConfig::IsWorldMap);
}

// There are no fields to describe; the component's presence on a node is all it tells.
void DrawGrid::Describe(runtime::TypeBuilder<DrawGrid>& type) { type.Base<engine::Component>(); }

}  // namespace Game
