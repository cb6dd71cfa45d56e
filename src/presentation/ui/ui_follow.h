#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace Game {

/// Keeps an interface element over a point of the 3D scene, after all updates of the frame, and shows its children
/// only while that point is in view. It moves only when the point does. Its errors are logged, six times at most.
class UIFollowPos : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<UIFollowPos>& type);

    /// Runs the first-frame set-up if it has not run, then the update.
    void ForceUpdate();

    /// Shows or hides the element's children.
    void SetVisible(bool val);

    /// Places the element without the visibility test.
    virtual void ForceCalcCurPosAndUpdate();

    [[nodiscard]] bool Visible() const { return mVisible; }

    engine::Vector3 targetPos{0};
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<engine::Camera> uiCamera;
    bool disableIfInvisible = true;
    bool forceShown = false;

protected:
    /// After each update, with the visibility; for subclasses.
    virtual void OnUpdate(bool /*isVisible*/) {}

    void OnCreated() override { _mTrans = &GetNode(); }
    void OnStarted() override { Init(); }

private:
    void OnLateFrame() override { Update(); }
    void Init();
    void Update();
    void Place(const engine::Camera& interface, const engine::Vector3& viewport);

    engine::Ref<engine::Node> _mTrans;
    engine::Vector3 _mTransShowTargetPos{0};
    bool mVisible = false;
    bool _mHasInit = false;
    static inline int _mExceptionCount = 0;
};

/// Keeps an interface element over a scene node, every frame after all updates, and shows its children while the
/// node is active and in view, or always when forced. Cameras that are not set are those that draw the node's layer
/// and the element's. Without a target it logs an error and switches itself off. Its errors are logged, six times at
/// most.
class UIFollowTarget : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<UIFollowTarget>& type);

    /// Places the element without the visibility test.
    virtual void ForceCalcCurPosAndUpdate();

    void SetVisible(bool val);
    [[nodiscard]] bool visible() const { return mIsVisible; }

    engine::Ref<engine::Node> target;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<engine::Camera> uiCamera;
    bool disableIfInvisible = true;
    bool forceShown = false;

protected:
    /// After each update, with the visibility; for subclasses.
    virtual void OnUpdate(bool /*isVisible*/) {}

    void OnCreated() override { mTrans = &GetNode(); }
    void OnStarted() override;

private:
    void OnLateFrame() override { Update(); }
    void FindCameras();
    void Update();

    engine::Ref<engine::Node> mTrans;
    bool mIsVisible = false;
    bool mHasInit = false;
    static inline int m_ExceptionCount = 0;
};

}  // namespace Game
