/*
 * Projects a scene point through the game camera to viewport space, then back out through the
 * interface camera to position an element over it. Both followers do this in a late-frame update
 * that first decides visibility and then places the element; their forced variants place it
 * without that decision. UIFollowPos skips the work while its point equals the last one shown,
 * whereas UIFollowTarget recomputes every frame. In both, start-up hides the children before the
 * first placement, and OnUpdate runs last, after the position is set.
 */
#include "presentation/ui/ui_follow.h"

#include "boot/services/utility/layer_utils.h"
#include "core/utility/log.h"
#include "presentation/camera/camera_stack.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

// The count compared with this is static in each follower class, so one failing element can use up
// the reports of all others of its class.
constexpr int kMostErrorLines = 6;

engine::Camera* BaseCamera() {
    auto* stack = CameraStackMono::Instance();
    return stack ? stack->CameraStack() : nullptr;
}

engine::Camera* InterfaceCamera() {
    auto* stack = CameraStackMono::Instance();
    return stack ? stack->UICamera() : nullptr;
}

/// Logs an error of a follower's update, while the class has logged fewer than six.
void Report(int& count, int step, const std::exception& error) {
    if (count >= kMostErrorLines) return;
    ++count;
    Zorn::Core::Utility::Log::PrintError("UIFollowTarget.LateUpdate 发生异常(Ln = {0} ;{1})", step,
                                         std::string(error.what()));
}

}  // namespace

void UIFollowPos::Describe(runtime::TypeBuilder<UIFollowPos>& type) {
    type.Base<engine::Component>()
        .Field("targetPos", &UIFollowPos::targetPos)
        .Field("gameCamera", &UIFollowPos::gameCamera)
        .Field("uiCamera", &UIFollowPos::uiCamera)
        .Field("disableIfInvisible", &UIFollowPos::disableIfInvisible)
        .Field("forceShown", &UIFollowPos::forceShown);
}

// The flag makes this run once, whether ForceUpdate or OnStarted comes first. A camera still
// missing here stays empty, and the updates then look it up on each pass.
void UIFollowPos::Init() {
    if (_mHasInit) return;
    _mHasInit = true;
    if (!gameCamera) gameCamera = BaseCamera();
    if (!uiCamera) uiCamera = InterfaceCamera();
    SetVisible(false);
    ForceCalcCurPosAndUpdate();
}

void UIFollowPos::ForceUpdate() {
    Init();
    Update();
}

// Switches direct children only. The update calls this just when the result changes, so a child
// added later keeps its own active state until the next change.
void UIFollowPos::SetVisible(bool val) {
    mVisible = val;
    for (auto* child : GetNode().Children()) child->SetActive(val);
}

void UIFollowPos::Place(const engine::Camera& interface, const engine::Vector3& viewport) {
    if (_mTrans) _mTrans->SetPosition(interface.ViewportToWorldPoint(viewport));
}

void UIFollowPos::Update() {
    // After a successful placement this stops everything below, OnUpdate included, until targetPos
    // differs.
    if (targetPos == _mTransShowTargetPos) return;
    // The step goes into the error report and tells how far the pass got: 0 finding the game
    // camera, 1 projecting, 2 deciding visibility, 3 placing, 4 in OnUpdate.
    int step = 0;
    try {
        auto* game = gameCamera ? gameCamera.Get() : BaseCamera();
        if (!game) return;
        step = 1;
        const auto viewport = game->WorldToViewportPoint(targetPos);
        step = 2;
        const bool inside = viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
        const bool visible = forceShown && (viewport.z > 0 || game->orthographic) && (!disableIfInvisible || inside);
        if (visible != mVisible) SetVisible(visible);
        step = 3;
        if (visible) {
            auto* interface = uiCamera ? uiCamera.Get() : InterfaceCamera();
            if (!interface) return;
            // Remembered only when the point is visible and an interface camera exists; a hidden
            // point is therefore tested again every frame.
            _mTransShowTargetPos = targetPos;
            Place(*interface, viewport);
        }
        step = 4;
        OnUpdate(visible);
    } catch (const std::exception& error) {
        Report(_mExceptionCount, step, error);
    }
}

// Leaves the remembered point alone, so the next Update still makes its full pass. OnUpdate gets
// the current visibility, which is false when Init calls this.
void UIFollowPos::ForceCalcCurPosAndUpdate() {
    int step = 0;
    try {
        auto* game = gameCamera ? gameCamera.Get() : BaseCamera();
        if (!game) return;
        step = 1;
        const auto viewport = game->WorldToViewportPoint(targetPos);
        step = 3;
        auto* interface = uiCamera ? uiCamera.Get() : InterfaceCamera();
        if (!interface) return;
        Place(*interface, viewport);
        step = 4;
        OnUpdate(mVisible);
    } catch (const std::exception& error) {
        Report(_mExceptionCount, step, error);
    }
}

void UIFollowTarget::Describe(runtime::TypeBuilder<UIFollowTarget>& type) {
    type.Base<engine::Component>()
        .Field("target", &UIFollowTarget::target)
        .Field("gameCamera", &UIFollowTarget::gameCamera)
        .Field("uiCamera", &UIFollowTarget::uiCamera)
        .Field("disableIfInvisible", &UIFollowTarget::disableIfInvisible)
        .Field("forceShown", &UIFollowTarget::forceShown);
}

void UIFollowTarget::OnStarted() {
    if (!target) {
        Zorn::Core::Utility::Log::PrintError(runtime::Value("Expected to have 'target' set to a valid transform"));
        SetEnabled(false);
        return;
    }
    // Reached only with a target; Update does nothing while this is false.
    mHasInit = true;
    FindCameras();
    SetVisible(false);
    ForceCalcCurPosAndUpdate();
}

// Fills only empty references, so a camera that was assigned or already found is kept. Update
// calls this every frame, which lets a camera that appears late be picked up.
void UIFollowTarget::FindCameras() {
    if (!gameCamera && target) gameCamera = UICameraTools::FindCameraForLayer(target->Layer());
    if (!uiCamera) uiCamera = UICameraTools::FindCameraForLayer(GetNode().Layer());
}

void UIFollowTarget::SetVisible(bool val) {
    mIsVisible = val;
    for (auto* child : GetNode().Children()) child->SetActive(val);
}

void UIFollowTarget::Update() {
    if (!target || !mHasInit) return;
    int step = 0;
    try {
        FindCameras();
        if (!gameCamera) return;
        step = 1;
        const auto viewport = gameCamera->WorldToViewportPoint(target->Position());
        step = 2;
        // The bounds are exclusive: a point at exactly 0 or 1 on either axis counts as outside.
        const bool inside = viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
        // Forcing overrides every other test, even an inactive target. Otherwise, an active node
        // at viewport (1.2, 0.5, 10) is hidden with disableIfInvisible set and shown without it.
        // The depth test applies only to cameras that are not orthographic.
        const bool visible =
            forceShown || (target->ActiveInHierarchy() && (viewport.z > 0 || gameCamera->orthographic) &&
                           (!disableIfInvisible || inside));
        if (visible != mIsVisible) SetVisible(visible);
        step = 3;
        if (visible) {
            // Leaving here also skips OnUpdate, though the children have already been switched on.
            if (!uiCamera) return;
            if (mTrans) mTrans->SetPosition(uiCamera->ViewportToWorldPoint(viewport));
        }
        step = 4;
        OnUpdate(visible);
    } catch (const std::exception& error) {
        Report(m_ExceptionCount, step, error);
    }
}

void UIFollowTarget::ForceCalcCurPosAndUpdate() {
    int step = 0;
    try {
        FindCameras();
        if (!gameCamera || !target) return;
        step = 1;
        const auto viewport = gameCamera->WorldToViewportPoint(target->Position());
        step = 3;
        if (!uiCamera) return;
        if (mTrans) mTrans->SetPosition(uiCamera->ViewportToWorldPoint(viewport));
        step = 4;
        OnUpdate(mIsVisible);
    } catch (const std::exception& error) {
        Report(m_ExceptionCount, step, error);
    }
}

}  // namespace Game
