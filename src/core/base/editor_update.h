#pragma once

#include "engine/scene/component.h"

namespace Zorn::Core {

/// A base for components whose per-frame work also runs in the editor outside play: the running application calls
/// UpdateCustom every frame, and the editor's update hook calls OnEditorUpdate, which does so only outside play.
/// `T` is the deriving class. Main thread.
template <class T>
class TEditorUpdateMB : public engine::Component {
public:
    /// What the editor's update hook calls; the running application is always playing, so it does nothing there.
    void OnEditorUpdate() {
        if (!IsPlaying()) UpdateCustom();
    }

protected:
    virtual void UpdateCustom() {}
    virtual void AwakeCustom() {}
    virtual void DestroyCustom() {}

    void OnCreated() override { AwakeCustom(); }
    void OnDestroyed() override { DestroyCustom(); }

    [[nodiscard]] static constexpr bool IsPlaying() { return true; }

private:
    void OnFrame() override { UpdateCustom(); }
};

}  // namespace Zorn::Core
