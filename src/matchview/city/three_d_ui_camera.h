#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Game {

/// Keeps the camera that draws 3D objects into the interface where the main camera is, looking the same way with the
/// same field of view. It takes both cameras one frame after it is created. Main thread only.
class ThreeDUICamera : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<ThreeDUICamera>& type);

    /// The camera of the last one to be created.
    static inline engine::Ref<engine::Camera> Camera3D;

    engine::Ref<engine::Camera> TargetCamera;

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    static engine::Routine TakeCameras(engine::Ref<ThreeDUICamera> self);
};

}  // namespace Game
