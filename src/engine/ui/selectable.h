#pragma once

#include "engine/ui/bound_call.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_events.h"
#include "runtime/delegate.h"

namespace engine {

/// How a widget shows its state.
enum class Transition { None, ColorTint };

/// A widget that can be pressed and selected. The arrow keys move the selection to its neighbours.
/// A subclass that overrides a handler, OnEnabled or OnDisabled must call this class's.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
public:
    static void Describe(runtime::TypeBuilder<Selectable>& type);

    /// `interactable`, and in no canvas group that is not.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsSelected() const { return mSelected; }

    void OnPointerEnter(PointerEvent& /*event*/) override { mHovered = true; }
    void OnPointerExit(PointerEvent& /*event*/) override { mHovered = false; }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& /*event*/) override { mPressed = false; }
    void OnSelect(UiEvent& /*event*/) override { mSelected = true; }
    void OnDeselect(UiEvent& /*event*/) override { mSelected = false; }
    void OnMove(MoveEvent& event) override;

    bool interactable = true;
    Transition transition = Transition::ColorTint;

    /// What is tinted; by default the graphic on its own node.
    Ref<Graphic> targetGraphic;
    Color highlightedTint{0.92F, 0.92F, 0.92F};
    Color pressedTint{0.75F, 0.75F, 0.75F};
    Color disabledTint{0.75F, 0.75F, 0.75F, 0.5F};

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowState();
    [[nodiscard]] Color StateTint() const;
    [[nodiscard]] Selectable* NeighbourToward(Vector2 direction) const;

    bool mHovered = false;
    bool mPressed = false;
    bool mSelected = false;
};

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    static void Describe(runtime::TypeBuilder<Button>& type);

    /// What a click does: nothing unless the button is enabled and interactable.
    void Press();

    void OnPointerClick(PointerEvent& /*event*/) override { Press(); }
    void OnSubmit(UiEvent& /*event*/) override { Press(); }

    /// Both run on a click, the calls from the scene first.
    std::vector<BoundCall> calls;
    runtime::Delegate<void()> onClick;
};

}  // namespace engine
