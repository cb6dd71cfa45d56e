#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace Game {

/// Owns the scene's base camera, the camera on its own node, with its list of overlay cameras, and a registry of
/// cameras by name through which others find the interface camera or switch cameras on and off. The one created last
/// is the instance. Main thread only.
class CameraStackMono : public engine::Component {
public:
    static constexpr std::string_view MAIN_CAMERA_NAME = "Main Camera";
    static constexpr std::string_view GUI_CAMERA_NAME = "GuiCamera";
    static constexpr std::string_view FRONT_CAMERA_NAME = "frontcamera";
    static constexpr std::string_view BACK_CAMERA_NAME = "backcamera";

    static void Describe(runtime::TypeBuilder<CameraStackMono>& type);

    [[nodiscard]] static CameraStackMono* Instance() { return _instance.Get(); }

    /// The base camera; its culling mask is noted the first time it is read.
    [[nodiscard]] engine::Camera* CameraStack();
    [[nodiscard]] engine::Camera* MainCamera() { return CameraStack(); }

    /// The camera registered as "GuiCamera", or null.
    [[nodiscard]] engine::Camera* UICamera() const { return GetCamera(GUI_CAMERA_NAME); }
    [[nodiscard]] engine::Camera* GetCamera(std::string_view name) const;

    /// Registers the camera by its name, unless that is blank, and puts it first among the overlays.
    void AddCamera2Stack(engine::Camera& camera);

    /// The same, last among the overlays.
    void AddCamera2StackLast(engine::Camera& camera);

    /// Registers the camera under `name`, or its own name when that is empty, and puts it just before the interface
    /// camera.
    void AddCamera2StackLayer(engine::Camera& camera, std::string_view name);

    /// Takes the camera out of the overlays and out of every entry of the registry that holds it.
    void RemoveCamera4Stack(engine::Camera& camera);

    void SetRenderShadows(bool enabled);

    /// Disables every registered camera but the named one; nothing happens for a name that is not registered.
    void DisableAllCameraExceptSpecified(std::string_view name);
    void EnableAllCamera();
    void EnableCamera(std::string_view name);

    [[nodiscard]] int DefaultMainCamMask() const { return mDefaultMainCamMask; }

    bool _isSupportDynamicResolution = false;
    float _dynamicResolutionRate = 1;
    engine::Ref<engine::Camera> FrontCamera;
    engine::Ref<engine::Camera> BackCamera;

protected:
    void OnCreated() override;

private:
    void Register(engine::Camera& camera, const std::string& name);
    [[nodiscard]] std::vector<engine::Ref<engine::Camera>>& Overlays();

    static inline engine::Ref<CameraStackMono> _instance;

    engine::Ref<engine::Camera> _cameraUACD;
    std::map<std::string, engine::Ref<engine::Camera>, std::less<>> _cameras;
    engine::Ref<engine::Camera> _cameraStack;
    int mDefaultMainCamMask = 0;
};

/// Puts the camera of its node into the stack, on its first frame, for as long as it exists.
class AutoAddCameraStack : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<AutoAddCameraStack>& type);

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

}  // namespace Game
