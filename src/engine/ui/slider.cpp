#include "engine/ui/slider.h"

#include "runtime/type_builder.h"

namespace engine {

void Slider::Describe(runtime::TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::mValue)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("calls", &Slider::calls);
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    mValue = Allowed(mValue);
    Show();
}

float Slider::Allowed(float value) const {
    if (wholeNumbers) value = std::round(value);
    return value > minValue ? std::min(value, maxValue) : minValue;
}

void Slider::SetValue(float value) {
    value = Allowed(value);
    const bool changed = std::exchange(mValue, value) != value;
    Show();
    if (!changed) return;
    InvokeBoundCalls(calls, value);
    onValueChanged(value);
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? Clamp01((mValue - minValue) / (maxValue - minValue)) : 0;
}

void Slider::Show() const {
    const float part = NormalizedValue();
    if (fill) fill->SetAnchors({0, 0}, {part, 1});
    if (handle) handle->SetAnchors({part, 0}, {part, 1});
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    const auto moving = handle ? handle : fill;
    const auto trackNode = moving ? moving->GetNode().Parent() : Ref<Node>(GetNode());
    const auto track = trackNode ? trackNode->GetComponent<UiRect>() : nullptr;
    if (!track || !IsInteractable()) return;

    if (const auto local = track->ScreenToLocal(event.position, event.pressCamera.Get())) {
        SetValue(Lerp(minValue, maxValue, (local->x - track->LocalRect().x) / track->Size().x));
    }
}

void Slider::OnMove(MoveEvent& event) {
    if (event.direction.x == 0 || !IsInteractable()) return Selectable::OnMove(event);
    SetValue(mValue + event.direction.x * (wholeNumbers ? 1 : (maxValue - minValue) / 10));
}

}  // namespace engine
