#include "engine/ui/toggle.h"

#include "engine/render/active_list.h"
#include "runtime/type_builder.h"

namespace engine {

void ToggleGroup::Describe(runtime::TypeBuilder<ToggleGroup>& type) {
    type.Base<Component>().Field("allowsSwitchOff", &ToggleGroup::allowsSwitchOff);
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    ActiveList<Toggle>::ForEach([&](Toggle& other) {
        if (&other == &toggle || other.group.Get() != this) return;
        notify ? other.SetOn(false) : other.SetOnWithoutNotify(false);
    });
}

void Toggle::Describe(runtime::TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Property("isOn", &Toggle::IsOn, &Toggle::SetOnWithoutNotify)
        .Field("checkmark", &Toggle::checkmark)
        .Field("group", &Toggle::group)
        .Field("calls", &Toggle::calls);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    ActiveList<Toggle>::Add(*this);
    ShowCheckmark();
    if (mOn && group) group->NotifyToggleOn(*this);
}

void Toggle::OnDisabled() {
    Selectable::OnDisabled();
    ActiveList<Toggle>::Remove(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(mOn, on) == on) return;
    ShowCheckmark();
    if (on && group && GetNode().ActiveInHierarchy()) group->NotifyToggleOn(*this, notify);
    if (!notify || mOn != on) return;
    InvokeBoundCalls(calls, on);
    onValueChanged(on);
}

void Toggle::Flip() {
    const bool mustStayOn = mOn && group && !group->allowsSwitchOff;
    if (IsInteractable() && !mustStayOn) SetOn(!mOn);
}

void Toggle::ShowCheckmark() const {
    if (checkmark) checkmark->tint = mOn ? kWhite : kClear;
}

}  // namespace engine
