/*
 * Turns each frame's input into calls of handlers on nodes. ProcessFrame first updates the
 * selected node, then passes the events in order to the Process overloads: mouse, wheel and touch
 * act on a Pointer, keys on the selection. MoveTo runs before Press and Release, because both find
 * their targets from the current `hit`. What a press has chosen stays in the pointer's event until
 * Release clears it, and Drag works on it in between.
 */
#include "engine/ui/event_system.h"

#include "engine/loop/dispatcher.h"
#include "engine/loop/loop.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

Vector2 DirectionOf(Key key) {
    switch (key) {
        case Key::Left: return {-1, 0};
        case Key::Right: return {1, 0};
        case Key::Up: return {0, 1};
        case Key::Down: return {0, -1};
        default: return {};
    }
}

}  // namespace

void EventSystem::Describe(runtime::TypeBuilder<EventSystem>& type) {
    type.Base<Component>().Field("dragThreshold", &EventSystem::dragThreshold);
}

EventSystem* EventSystem::Current() {
    return ActiveList<EventSystem>::Find([](const EventSystem&) { return true; });
}

std::vector<UiHit> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<UiHit> hits;
    Canvas::Raycast(screenPoint, hits);
    return hits;
}

bool EventSystem::IsPointerOverUi() {
    const auto isOverUi = [this](Vector2 point) {
        Canvas::Raycast(point, mHits);
        return !mHits.empty();
    };
    const auto touches = input::Touches();
    // While fingers touch the screen, the mouse position does not count.
    return touches.empty() ? isOverUi(input::MousePosition())
                           : std::ranges::any_of(touches, isOverUi, &Touch::position);
}

void EventSystem::Select(Ref<Node> node) {
    if (node.Get() == mSelected.Get()) return;
    UiEvent event;
    // The selection changes before OnDeselect is sent. If that handler selects something else, the
    // comparison below fails and the node passed here gets no OnSelect.
    SendEvent(std::exchange(mSelected, node), &DeselectHandler::OnDeselect, event);
    if (mSelected == node) SendEvent(node, &SelectHandler::OnSelect, event);
}

void EventSystem::OnEnabled() {
    ActiveList<EventSystem>::Add(*this);
    static bool isInLoop = false;
    // The loop gets one entry for the whole process, however many systems are enabled over time;
    // it asks for the current one every frame.
    if (std::exchange(isInLoop, true)) return;
    input::Start();
    AddSystem(Phase::Input, [] {
        if (EventSystem* current = Current()) current->ProcessFrame();
    });
}

void EventSystem::OnDisabled() {
    ActiveList<EventSystem>::Remove(*this);
    // Not at once: a handler may be disabling the system in the middle of an event.
    Dispatcher::QueueOnMainThread([self = Ref(this)] {
        if (self) self->ReleaseAll();
    });
}

void EventSystem::ProcessFrame() {
    UiEvent update;
    SendEvent(mSelected, &UpdateSelectedHandler::OnUpdateSelected, update);
    // If the selected node uses the update, the key events of this frame cause no move, submit or
    // cancel.
    mKeysAreUsed = update.used;

    for (const InputEvent& event : input::Events()) {
        // Asked again for each event, since a handler may disable the system halfway through the
        // frame.
        if (IsActiveAndEnabled()) std::visit([this](const auto& specific) { Process(specific); }, event);
    }
}

void EventSystem::Process(const MouseMoved& moved) { MoveTo(PointerOf(PointerEvent::kMouse), moved.position); }

void EventSystem::Process(const MouseButtonChanged& changed) {
    if (changed.button != MouseButton::Left) return;
    Pointer& mouse = PointerOf(PointerEvent::kMouse);
    // A move to the same place casts the ray again, as the nodes under a resting mouse may have
    // changed. It also sets the delta to zero.
    MoveTo(mouse, mouse.event.position);
    changed.down ? Press(mouse) : Release(mouse);
}

void EventSystem::Process(const WheelTurned& turned) {
    Pointer& mouse = PointerOf(PointerEvent::kMouse);
    MoveTo(mouse, mouse.event.position);
    mouse.event.scrollDelta = turned.amount;
    SendEvent(FindHandler<ScrollHandler>(mouse.event.hit), &ScrollHandler::OnScroll, mouse.event);
    // The event lives on with its pointer, so the amount must not leak into the next one that is
    // sent.
    mouse.event.scrollDelta = {};
}

void EventSystem::Process(const Touch& touch) {
    Pointer& finger = PointerOf(touch.finger);
    // A new pointer starts at the mouse position. Without this, the first touch would report a
    // jump from there as its delta.
    if (touch.phase == TouchPhase::Began) finger.event.position = touch.position;
    MoveTo(finger, touch.position);
    if (touch.phase == TouchPhase::Began) Press(finger);
    if (touch.phase != TouchPhase::Ended) return;

    Release(finger);
    // A lifted finger hovers over nothing, so all it had entered gets its exit before the pointer
    // is removed.
    Hover(finger, nullptr);
    mPointers.remove_if([&](const Pointer& pointer) { return pointer.event.pointer == touch.finger; });
}

void EventSystem::Process(const KeyChanged& changed) {
    if (!changed.down || mKeysAreUsed) return;
    MoveEvent event;
    event.direction = DirectionOf(changed.key);
    if (event.direction != Vector2()) return SendEvent(mSelected, &MoveHandler::OnMove, event);

    // Holding a key repeats a move, but not these.
    if (!input::WasPressed(changed.key)) return;
    if (changed.key == Key::Enter || changed.key == Key::Space) SendEvent(mSelected, &SubmitHandler::OnSubmit, event);
    if (changed.key == Key::Escape) SendEvent(mSelected, &CancelHandler::OnCancel, event);
}

EventSystem::Pointer& EventSystem::PointerOf(int id) {
    const auto found =
        std::ranges::find_if(mPointers, [&](const Pointer& pointer) { return pointer.event.pointer == id; });
    if (found != mPointers.end()) return *found;
    // Adding to a std::list leaves references to its other elements valid, so callers may keep
    // theirs.
    Pointer& pointer = mPointers.emplace_back();
    pointer.event.pointer = id;
    pointer.event.position = input::MousePosition();
    return pointer;
}

void EventSystem::MoveTo(Pointer& pointer, Vector2 position) {
    PointerEvent& event = pointer.event;
    event.delta = position - std::exchange(event.position, position);
    Canvas::Raycast(position, mHits);
    // A copy, because handlers run from here on, and one that calls IsPointerOverUi writes to
    // `mHits`.
    const UiHit front = mHits.empty() ? UiHit{} : mHits.front();
    pointer.camera = front.camera;
    Hover(pointer, front.node);
    if (event.dragTarget && event.delta != Vector2()) Drag(event);
}

void EventSystem::Hover(Pointer& pointer, Ref<Node> node) {
    if (std::exchange(pointer.event.hit, node) == node) return;
    std::vector<Ref<Node>> chain;
    for (; node; node = node->Parent()) chain.push_back(node);

    // The new chain is stored before any handler runs, and the loops use local copies. Only the
    // difference is told: going from a button to the panel around it sends the button an exit and
    // the panel nothing.
    const auto previous = std::exchange(pointer.entered, chain);
    for (const auto& left : previous) {
        if (std::ranges::count(chain, left) == 0) SendEvent(left, &PointerExitHandler::OnPointerExit, pointer.event);
    }
    for (const auto& entered : chain) {
        if (std::ranges::count(previous, entered) == 0)
            SendEvent(entered, &PointerEnterHandler::OnPointerEnter, pointer.event);
    }
}

void EventSystem::Press(Pointer& pointer) {
    // A second press without a release between them is ignored, so the targets of the first stand.
    if (std::exchange(pointer.isDown, true)) return;
    PointerEvent& event = pointer.event;
    event.pressHit = event.hit;
    event.pressPosition = event.position;
    event.pressCamera = pointer.camera;
    // Set anew for each press, before OnInitializePotentialDrag is sent; a handler of that can
    // clear it to have the drag begin with the first movement.
    event.usesDragThreshold = true;
    event.clickTarget = FindHandler<PointerClickHandler>(event.hit);
    event.dragTarget = FindHandler<DragHandler>(event.hit);
    const auto pressed = FindHandler<PointerDownHandler>(event.hit);
    // A node that handles clicks but not presses still becomes the target of OnPointerUp.
    event.pressTarget = pressed ? pressed : event.clickTarget;

    // A press away from the selected node clears the selection, also over empty space. This comes
    // before OnPointerDown, whose handler may select anew.
    if (FindHandler<SelectHandler>(event.hit) != mSelected) Select(nullptr);
    SendEvent(pressed, &PointerDownHandler::OnPointerDown, event);
    SendEvent(event.dragTarget, &InitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void EventSystem::Drag(PointerEvent& event) const {
    if (!event.dragging) {
        // Measured in a straight line from the press, not along the path. With a threshold of 10,
        // a move by (6, 8) is exactly 10 and begins the drag.
        if (event.usesDragThreshold && glm::distance(event.position, event.pressPosition) < dragThreshold) return;
        event.dragging = true;
        SendEvent(event.dragTarget, &BeginDragHandler::OnBeginDrag, event);
        // Scrolling a list lets go of the button on which it began.
        if (event.pressTarget != event.dragTarget) {
            SendEvent(event.pressTarget, &PointerUpHandler::OnPointerUp, event);
            event.pressTarget = event.clickTarget = nullptr;
        }
    }
    SendEvent(event.dragTarget, &DragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer) {
    if (!std::exchange(pointer.isDown, false)) return;
    PointerEvent& event = pointer.event;
    SendEvent(event.pressTarget, &PointerUpHandler::OnPointerUp, event);
    // Handlers are compared, not hits: press and release may be on different nodes if both lead to
    // the same handler.
    if (FindHandler<PointerClickHandler>(event.hit) == event.clickTarget) {
        SendEvent(event.clickTarget, &PointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) {
        // The drop is told before the end of the drag, while `dragTarget` is still set for the
        // receiver to read.
        SendEvent(FindHandler<DropHandler>(event.hit), &DropHandler::OnDrop, event);
        SendEvent(event.dragTarget, &EndDragHandler::OnEndDrag, event);
    }
    event.pressHit = event.pressTarget = event.clickTarget = event.dragTarget = nullptr;
    event.dragging = false;
}

void EventSystem::ReleaseAll() {
    for (Pointer& pointer : std::exchange(mPointers, {})) {
        // Leaving first clears `hit`, so Release finds no handler there that matches the click
        // target, and the press ends without a click. The list was emptied beforehand, so handlers
        // cannot disturb this loop.
        Hover(pointer, nullptr);
        Release(pointer);
    }
}

}  // namespace engine
