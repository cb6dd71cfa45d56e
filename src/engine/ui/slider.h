#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A number in a range, from left to right: a control or, when it is not interactable, a progress bar.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    static void Describe(runtime::TypeBuilder<Slider>& type);

    [[nodiscard]] float GetValue() const { return mValue; }

    /// Held within the range. The listeners run if that changes the value.
    void SetValue(float value);

    /// From 0 to 1.
    [[nodiscard]] float NormalizedValue() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override { event.usesDragThreshold = false; }
    void OnMove(MoveEvent& event) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    /// The slider moves their anchors: the fill covers its parent up to the value, where the handle stands in its own.
    Ref<UiRect> fill;
    Ref<UiRect> handle;

    /// Both get the new value, the calls from the scene first.
    std::vector<BoundCall> calls;
    runtime::Delegate<void(float)> onValueChanged;

protected:
    void OnEnabled() override;
    void OnStarted() override { Show(); }

private:
    [[nodiscard]] float Allowed(float value) const;
    void Show() const;

    float mValue = 0;
};

}  // namespace engine
