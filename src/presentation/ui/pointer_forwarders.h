/*
 * Two components that pass a node's pointer events on to callbacks held in public fields. One
 * hands over the event itself through Forward; the other gives the drag to a scroll view and then
 * calls back with the node alone. A callback that isn't set is skipped.
 */
#pragma once

#include <functional>

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_events.h"

namespace Game {

/// Hands each pointer event of its node to the matching callback, where one is set.
class DragPanel : public engine::Component,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::DropHandler,
                  public engine::EndDragHandler,
                  public engine::PointerClickHandler,
                  public engine::PointerUpHandler,
                  public engine::PointerDownHandler {
public:
    using Handler = std::function<void(engine::PointerEvent&)>;

    static void Describe(runtime::TypeBuilder<DragPanel>& type);

    void OnBeginDrag(engine::PointerEvent& event) override { Forward(OnBeginDragHandler, event); }
    void OnDrag(engine::PointerEvent& event) override { Forward(OnDragHandler, event); }
    void OnDrop(engine::PointerEvent& event) override { Forward(OnDropHandler, event); }
    void OnEndDrag(engine::PointerEvent& event) override { Forward(OnEndDragHandler, event); }
    void OnPointerClick(engine::PointerEvent& event) override { Forward(OnClickHandler, event); }
    void OnPointerUp(engine::PointerEvent& event) override { Forward(OnClickUpHandler, event); }
    void OnPointerDown(engine::PointerEvent& event) override { Forward(OnClickDownHandler, event); }

    // The fields may be set, replaced or emptied at any time, since they are read anew at each
    // event.
    Handler OnBeginDragHandler;
    Handler OnDragHandler;
    Handler OnDropHandler;
    Handler OnEndDragHandler;
    Handler OnClickHandler;
    Handler OnClickUpHandler;
    Handler OnClickDownHandler;

private:
    static void Forward(const Handler& handler, engine::PointerEvent& event) {
        // A callback may assign to the very field it was called from; without the copy that would
        // destroy the callable while it runs.
        const auto call = handler;
        // Calling an empty std::function throws, hence the test.
        if (call) call(event);
    }
};

/// Passes the drags on its node to a scroll view behind it, and then tells the callbacks with its own node.
class ScrollRectOnDrag : public engine::Component,
                         public engine::BeginDragHandler,
                         public engine::DragHandler,
                         public engine::EndDragHandler {
public:
    using Handler = std::function<void(engine::Node&)>;

    static void Describe(runtime::TypeBuilder<ScrollRectOnDrag>& type);

    void OnDrag(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    // May be null: the drag then moves nothing, but the callbacks still run.
    engine::Ref<engine::ScrollView> ScrollRect;
    Handler OnDragHandler;
    Handler OnBeginDragHandler;
    Handler OnEndDragHandler;

private:
    // Takes no event, so a callback learns which node was dragged but not where the pointer is.
    void Tell(const Handler& handler);
};

}  // namespace Game
