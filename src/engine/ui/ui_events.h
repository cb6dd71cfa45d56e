#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "runtime/log.h"

/// What the event system tells components. A component takes an event by deriving from its handler interface.
/// Pointer events go to the node that was hit or else its nearest ancestor with such a handler; entering and leaving
/// concern all ancestors. The other events go to the selected node.
namespace engine {

struct UiEvent {
    virtual ~UiEvent() = default;

    /// Set by OnUpdateSelected to keep this frame's keys from also moving, submitting and canceling.
    bool used = false;
};

/// The state of the mouse's left button or of one finger. Positions are screen pixels.
struct PointerEvent : UiEvent {
    static constexpr int kMouse = -1;

    /// The finger's number, or kMouse.
    int pointer = kMouse;
    Vector2 position;

    /// Since the last event of this pointer.
    Vector2 delta;
    Vector2 scrollDelta;

    /// The foremost graphic's node under the pointer, now and at the press.
    Ref<Node> hit;
    Ref<Node> pressHit;
    Vector2 pressPosition;

    /// For UiRect::ScreenToLocal: null on an overlay canvas.
    Ref<Camera> pressCamera;

    /// The nodes that take this press, its click and its drag.
    Ref<Node> pressTarget;
    Ref<Node> clickTarget;
    Ref<Node> dragTarget;
    bool dragging = false;

    /// OnInitializePotentialDrag may clear it to have the drag begin with the first movement.
    bool usesDragThreshold = true;
};

struct MoveEvent : UiEvent {
    /// One step along an axis.
    Vector2 direction;
};

// clang-format off
struct PointerEnterHandler { virtual void OnPointerEnter(PointerEvent& event) = 0; };
struct PointerExitHandler { virtual void OnPointerExit(PointerEvent& event) = 0; };
struct PointerDownHandler { virtual void OnPointerDown(PointerEvent& event) = 0; };

/// Goes to the node that took the press or, failing one, would take the click.
struct PointerUpHandler { virtual void OnPointerUp(PointerEvent& event) = 0; };

/// A release over what was pressed, unless another node's drag came between.
struct PointerClickHandler { virtual void OnPointerClick(PointerEvent& event) = 0; };

/// The three that go with a drag are sent only to a node that has a DragHandler.
struct DragHandler { virtual void OnDrag(PointerEvent& event) = 0; };
struct InitializePotentialDragHandler { virtual void OnInitializePotentialDrag(PointerEvent& event) = 0; };
struct BeginDragHandler { virtual void OnBeginDrag(PointerEvent& event) = 0; };
struct EndDragHandler { virtual void OnEndDrag(PointerEvent& event) = 0; };

/// Goes to what lies under the pointer when a drag ends.
struct DropHandler { virtual void OnDrop(PointerEvent& event) = 0; };
struct ScrollHandler { virtual void OnScroll(PointerEvent& event) = 0; };

struct SelectHandler { virtual void OnSelect(UiEvent& event) = 0; };
struct DeselectHandler { virtual void OnDeselect(UiEvent& event) = 0; };

/// Every frame.
struct UpdateSelectedHandler { virtual void OnUpdateSelected(UiEvent& event) = 0; };

/// The arrow keys; Enter or Space; Escape.
struct MoveHandler { virtual void OnMove(MoveEvent& event) = 0; };
struct SubmitHandler { virtual void OnSubmit(UiEvent& event) = 0; };
struct CancelHandler { virtual void OnCancel(UiEvent& event) = 0; };
// clang-format on

/// Null unless `component` is enabled and a `Handler`.
template <class Handler>
[[nodiscard]] Handler* AsHandler(Component* component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
[[nodiscard]] bool Handles(const Node& node) {
    return std::ranges::any_of(node.Components(),
                               [](const auto& component) { return AsHandler<Handler>(component.get()); });
}

/// `node` or its nearest ancestor that handles such events; null if none does.
template <class Handler>
[[nodiscard]] Ref<Node> FindHandler(Ref<Node> node) {
    while (node && !Handles<Handler>(*node)) node = node->Parent();
    return node ? node : nullptr;
}

/// Calls `method` of each enabled handler on `node`, which may be null, and logs what they throw:
///
///     SendEvent(node, &PointerClickHandler::OnPointerClick, event);
template <class Handler, class Event>
void SendEvent(Ref<Node> node, void (Handler::*method)(Event&), std::type_identity_t<Event>& event) {
    if (!node || !Handles<Handler>(*node)) return;
    for (const auto& component : node->GetComponents<Component>()) {
        if (auto* handler = AsHandler<Handler>(component.Get())) runtime::Guarded([&] { (handler->*method)(event); });
    }
}

}  // namespace engine
