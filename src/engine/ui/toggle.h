#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Toggle;

/// Keeps at most one of the enabled toggles that name it switched on.
class ToggleGroup : public Component {
public:
    static void Describe(runtime::TypeBuilder<ToggleGroup>& type);

    /// Switches off the group's other enabled toggles; their listeners run if `notify` is set.
    void NotifyToggleOn(const Toggle& toggle, bool notify = true);

    /// Whether the user may switch off the one that is on. Code always may.
    bool allowsSwitchOff = false;
};

/// A check box or, in a group, a radio button. Its listeners run only when its state really changes.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    static void Describe(runtime::TypeBuilder<Toggle>& type);

    [[nodiscard]] bool IsOn() const { return mOn; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(PointerEvent& /*event*/) override { Flip(); }
    void OnSubmit(UiEvent& /*event*/) override { Flip(); }

    /// Seen only while the toggle is on.
    Ref<Graphic> checkmark;
    Ref<ToggleGroup> group;

    /// Both get the new state, the calls from the scene first.
    std::vector<BoundCall> calls;
    runtime::Delegate<void(bool)> onValueChanged;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override { ShowCheckmark(); }

private:
    void Set(bool on, bool notify);
    void Flip();
    void ShowCheckmark() const;

    bool mOn = false;
};

}  // namespace engine
