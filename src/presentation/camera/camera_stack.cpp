/*
 * Keeps the overlay cameras of one base camera in order and finds them by name. The Add methods
 * put a camera in the name map, unless its name is blank, and in the base camera's overlay list;
 * RemoveCamera4Stack takes it out of both. The methods that switch cameras on and off work on the
 * map alone. AutoAddCameraStack ties a camera's membership to the life of its node, through the
 * instance set in OnCreated.
 */
#include "presentation/camera/camera_stack.h"

#include "core/utility/log.h"
#include "runtime/text.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

// A name of nothing but whitespace counts as blank; such a camera joins the overlays but cannot be
// found or switched by name.
bool IsBlank(std::string_view name) { return runtime::Trim(name).empty(); }

}  // namespace

void CameraStackMono::Describe(runtime::TypeBuilder<CameraStackMono>& type) {
    type.Base<engine::Component>()
        .Field("_isSupportDynamicResolution", &CameraStackMono::_isSupportDynamicResolution)
        .Field("_dynamicResolutionRate", &CameraStackMono::_dynamicResolutionRate)
        .Field("FrontCamera", &CameraStackMono::FrontCamera)
        .Field("BackCamera", &CameraStackMono::BackCamera);
}

void CameraStackMono::OnCreated() {
    _instance = this;
    _cameraUACD = GetNode().GetComponent<engine::Camera>();
}

engine::Camera* CameraStackMono::CameraStack() {
    if (!_cameraStack && _cameraUACD) {
        _cameraStack = _cameraUACD;
        // Recorded on the first call only, so it holds whatever mask the base camera has at that
        // moment.
        mDefaultMainCamMask = _cameraStack->cullingMask;
    }
    return _cameraStack.Get();
}

engine::Camera* CameraStackMono::GetCamera(std::string_view name) const {
    const auto found = _cameras.find(name);
    return found == _cameras.end() ? nullptr : found->second.Get();
}

std::vector<engine::Ref<engine::Camera>>& CameraStackMono::Overlays() {
    return runtime::Require(_cameraUACD.Get(), "The base camera of the stack").overlays;
}

void CameraStackMono::Register(engine::Camera& camera, const std::string& name) {
    if (_cameras.contains(camera.Name())) {
        Zorn::Core::Utility::Log::PrintError("Camera name {0} already existed", camera.Name());
    }
    // The latest camera takes over a name already in the map; the earlier one stays in the
    // overlays.
    _cameras[name] = &camera;
}

void CameraStackMono::AddCamera2Stack(engine::Camera& camera) {
    if (!IsBlank(camera.Name())) Register(camera, camera.Name());
    auto& overlays = Overlays();
    overlays.insert(overlays.begin(), &camera);
}

void CameraStackMono::AddCamera2StackLast(engine::Camera& camera) {
    if (!IsBlank(camera.Name())) Register(camera, camera.Name());
    Overlays().emplace_back(&camera);
}

// Inserts the camera directly before the one from UICamera(), or at the front if that one is null
// or not in the list.
void CameraStackMono::AddCamera2StackLayer(engine::Camera& camera, std::string_view name) {
    if (!IsBlank(camera.Name())) Register(camera, name.empty() ? camera.Name() : std::string(name));
    auto& overlays = Overlays();
    std::size_t position = 0;
    if (const auto* interface = UICamera()) {
        // Searches from the end, with index one past the slot so that the unsigned value never
        // drops below 0. In a list A, UI, B the match comes at index 2, so position is 1 and the
        // result is A, new, UI, B.
        for (std::size_t index = overlays.size(); index > 0; --index) {
            if (overlays[index - 1].Get() == interface) {
                position = index - 1;
                break;
            }
        }
    }
    overlays.insert(overlays.begin() + static_cast<std::ptrdiff_t>(position), &camera);
}

void CameraStackMono::RemoveCamera4Stack(engine::Camera& camera) {
    // By the camera itself: another camera may have taken its name since, and it may be registered under another.
    std::erase_if(_cameras, [&](const auto& entry) { return entry.second.Get() == &camera; });
    // Overlays() requires the base camera, which may already be gone when a camera is removed.
    if (_cameraUACD) std::erase_if(Overlays(), [&](const auto& overlay) { return overlay.Get() == &camera; });
}

void CameraStackMono::SetRenderShadows(bool enabled) {
    if (auto* base = CameraStack()) base->rendersShadows = enabled;
}

void CameraStackMono::DisableAllCameraExceptSpecified(std::string_view name) {
    auto* kept = GetCamera(name);
    // An unknown name changes nothing, rather than leaving every registered camera off.
    if (!kept) return;
    for (const auto& [cameraName, camera] : _cameras) {
        if (camera) camera->SetEnabled(false);
    }
    // Comes after the loop, which switches this camera off with the rest.
    kept->SetEnabled(true);
}

// Switches on every registered camera, including those that were off before
// DisableAllCameraExceptSpecified; no earlier state is remembered.
void CameraStackMono::EnableAllCamera() {
    for (const auto& [name, camera] : _cameras) {
        if (camera) camera->SetEnabled(true);
    }
}

void CameraStackMono::EnableCamera(std::string_view name) {
    if (auto* camera = GetCamera(name)) camera->SetEnabled(true);
}

void AutoAddCameraStack::Describe(runtime::TypeBuilder<AutoAddCameraStack>& type) { type.Base<engine::Component>(); }

void AutoAddCameraStack::OnStarted() {
    auto* stack = CameraStackMono::Instance();
    const auto camera = GetNode().GetComponent<engine::Camera>();
    if (stack && camera) stack->AddCamera2Stack(*camera);
}

void AutoAddCameraStack::OnDestroyed() {
    auto* stack = CameraStackMono::Instance();
    const auto camera = GetNode().GetComponent<engine::Camera>();
    // The stack may be gone before this node, and then there is nothing to leave.
    if (stack && camera) stack->RemoveCamera4Stack(*camera);
}

}  // namespace Game
