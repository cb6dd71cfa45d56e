#pragma once

#include <cstdint>

#include "engine/animation/tween.h"
#include "engine/ui/ui_events.h"

namespace Zorn::Core {

/// Receives the UI events on its node and raises those that its mask selects on `EventObj`, through
/// HotfixEventManager: first the plain handlers, then those that take the event. Optionally it shrinks its node while
/// pressed and plays a click. Destroying it unbinds nothing. Main thread only.
class HotfixEventTrigger final : public engine::Component,
                                 public engine::PointerEnterHandler,
                                 public engine::PointerExitHandler,
                                 public engine::PointerDownHandler,
                                 public engine::PointerUpHandler,
                                 public engine::PointerClickHandler,
                                 public engine::DragHandler,
                                 public engine::DropHandler,
                                 public engine::ScrollHandler,
                                 public engine::UpdateSelectedHandler,
                                 public engine::SelectHandler,
                                 public engine::DeselectHandler,
                                 public engine::MoveHandler,
                                 public engine::InitializePotentialDragHandler,
                                 public engine::BeginDragHandler,
                                 public engine::EndDragHandler,
                                 public engine::SubmitHandler,
                                 public engine::CancelHandler {
public:
    /// Which events are forwarded. The bits of Drag and Drop are in the other order than their codes.
    enum TriggerType : std::int32_t {
        Null = -1,
        PointerEnter = 1,
        PointerExit = 2,
        PointerDown = 4,
        PointerUp = 8,
        PointerClick = 16,
        Drag = 32,
        Drop = 64,
        Scroll = 128,
        UpdateSelected = 256,
        Select = 512,
        Deselect = 1024,
        Move = 2048,
        InitializePotentialDrag = 4096,
        BeginDrag = 8192,
        EndDrag = 16384,
        Submit = 32768,
        Cancel = 65536,
        ScrollRectFillCell = 131072,
    };

    static void Describe(runtime::TypeBuilder<HotfixEventTrigger>& type);

    std::int32_t EventTypeMask = 0;
    /// Where the events are raised; the trigger's own node when left empty.
    engine::Ref<engine::Node> EventObj;
    bool ButtonScale = false;
    float EndScaleTime = 0.2f;
    float EndScaleValue = 0.5f;
    bool PlayAudio = true;

    void OnPointerEnter(engine::PointerEvent& event) override { Raise(PointerEnter, 0, event); }
    void OnPointerExit(engine::PointerEvent& event) override { Raise(PointerExit, 1, event); }
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnDrop(engine::PointerEvent& event) override { Raise(Drop, 5, event); }
    void OnDrag(engine::PointerEvent& event) override { Raise(Drag, 6, event); }
    void OnScroll(engine::PointerEvent& event) override { Raise(Scroll, 7, event); }
    void OnUpdateSelected(engine::UiEvent& event) override { Raise(UpdateSelected, 8, event); }
    void OnSelect(engine::UiEvent& event) override { Raise(Select, 9, event); }
    void OnDeselect(engine::UiEvent& event) override { Raise(Deselect, 10, event); }
    void OnMove(engine::MoveEvent& event) override { Raise(Move, 11, event); }
    void OnInitializePotentialDrag(engine::PointerEvent& event) override { Raise(InitializePotentialDrag, 12, event); }
    void OnBeginDrag(engine::PointerEvent& event) override { Raise(BeginDrag, 13, event); }
    void OnEndDrag(engine::PointerEvent& event) override { Raise(EndDrag, 14, event); }
    void OnSubmit(engine::UiEvent& event) override { Raise(Submit, 15, event); }
    void OnCancel(engine::UiEvent& event) override { Raise(Cancel, 16, event); }

protected:
    void OnCreated() override;

private:
    void Raise(TriggerType kind, std::int16_t code, engine::UiEvent& event);

    engine::Tween mScaling;
};

}  // namespace Zorn::Core
