#pragma once

#include "engine/ui/ui_rect.h"

namespace Game {

/// The active flag of its own node as a property, and its inverse.
class SceneNodeActive : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<SceneNodeActive>& type);

    [[nodiscard]] bool IsActive();
    void SetIsActive(bool active);
    [[nodiscard]] bool IsDeActive() { return !IsActive(); }
    void SetIsDeActive(bool inactive) { SetIsActive(!inactive); }

    bool mIsActive = false;
};

/// Keeps its rectangle as large as another's plus a padding, within optional limits: while enabled, every frame.
class RectSizeFollow : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<RectSizeFollow>& type);

    void Follow();

    engine::Ref<engine::UiRect> FollowTarget;

    /// Only its width and height count.
    engine::Ref<engine::UiRect> PaddingRect;
    engine::Ref<engine::UiRect> mSelfTrans;
    bool LimitMaxWidth = false;
    int MaxWidth = 0;
    bool LimitMaxHeight = false;
    int MaxHeight = 0;

protected:
    void OnEnabled() override { Follow(); }
    void OnDisabled() override { Follow(); }

private:
    void OnFrame() override { Follow(); }
};

}  // namespace Game
