#pragma once

#include <cstdint>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "matchview/city/map_draggable_camera.h"

namespace Game {

/// Gives the scene's shared camera stack the camera settings of this scene, and a fresh map drag camera with the
/// drag settings below, when it is created. Without a camera stack it does nothing. Main thread only.
class CameraContainer : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<CameraContainer>& type);

    /// Replaces the drag camera of `camera`'s node by a new one with these settings.
    void InitMapDraggableCamera(engine::Camera& camera) const;

    /// Euler angles of the stack, in degrees.
    engine::Vector3 Rotation;
    float FieldOfView = 60;
    float NearClippingPlanes = 0.3F;
    float FarClippingPlanes = 580;
    bool IsOpenFrontCamera = true;

    engine::Vector2 scale{1, 1};
    float scrollWheelFactor = 0.1F;
    DragEffect dragEffect = DragEffect::Momentum;
    bool smoothDragStart = true;
    float momentumAmount = 35;
    float momentumThreshold = 1;

    bool physicalCamera = false;
    float focalLength = 80;
    engine::Vector2 sensorSize{1, 1};
    engine::Vector2 lensShift;
    engine::GateFit gateFit = engine::GateFit::None;

protected:
    void OnCreated() override;
};

/// Camera settings for the gameplay scripts to keep; nothing here reads them.
struct CameraConfig {
    static void Describe(runtime::TypeBuilder<CameraConfig>& type);

    float FieldOfView = 0;
    float NearClipping = 0;
    float FarClipping = 0;
    bool IsOpenFrontCamera = false;
    bool IsOpenBackCamera = false;
    float ScollWheelFactor = 0;
    Game::DragEffect DragEffect = Game::DragEffect::None;
    bool SmoothDragStart = false;
    float MomentumAmount = 0;
    float MomentumThreshold = 0;
    bool PhysicalCamera = false;
    float FocalLength = 0;
    engine::GateFit GateFit = engine::GateFit::None;
    engine::Vector2 Rotation;
    engine::Vector2 Scale;
    engine::Vector2 SensorSize;
    engine::Vector2 LensShift;
    std::int32_t NormalFps = 0;
    std::int32_t MoveFps = 0;
    bool RenderShadows = false;
    bool IsWorldMap = false;
};

/// Marks the node that the city's grid is drawn at.
class DrawGrid : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<DrawGrid>& type);
};

}  // namespace Game
