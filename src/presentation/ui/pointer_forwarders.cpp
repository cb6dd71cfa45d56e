/*
 * Each drag event goes to the scroll view first and then through Tell to the matching callback,
 * which therefore runs after the view has handled the event.
 */
#include "presentation/ui/pointer_forwarders.h"

#include "runtime/type_builder.h"

namespace Game {

void DragPanel::Describe(runtime::TypeBuilder<DragPanel>& type) { type.Base<engine::Component>(); }

void ScrollRectOnDrag::Describe(runtime::TypeBuilder<ScrollRectOnDrag>& type) {
    type.Base<engine::Component>().Field("ScrollRect", &ScrollRectOnDrag::ScrollRect);
}

void ScrollRectOnDrag::OnDrag(engine::PointerEvent& event) {
    if (ScrollRect) ScrollRect->OnDrag(event);
    Tell(OnDragHandler);
}

void ScrollRectOnDrag::OnBeginDrag(engine::PointerEvent& event) {
    if (ScrollRect) ScrollRect->OnBeginDrag(event);
    Tell(OnBeginDragHandler);
}

void ScrollRectOnDrag::OnEndDrag(engine::PointerEvent& event) {
    if (ScrollRect) ScrollRect->OnEndDrag(event);
    Tell(OnEndDragHandler);
}

void ScrollRectOnDrag::Tell(const Handler& handler) {
    // The copy keeps the callable alive if the callback replaces or clears its own field.
    const auto call = handler;
    if (call) call(GetNode());
}

}  // namespace Game
