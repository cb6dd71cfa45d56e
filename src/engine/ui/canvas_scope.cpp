/*
 * Each modifier narrows the scope it is handed: a group multiplies the alpha and can only clear
 * `blocksRaycasts`, a mask intersects the clip.
 */
#include "engine/ui/canvas_scope.h"

#include "engine/ui/ui_rect.h"
#include "runtime/type_builder.h"

namespace engine {

void CanvasGroup::Describe(runtime::TypeBuilder<CanvasGroup>& type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Modify(CanvasScope& scope) const {
    scope.alpha *= Clamp01(alpha);
    scope.blocksRaycasts &= blocksRaycasts;
}

void ClipMask::Modify(CanvasScope& scope) const {
    const auto rect = GetNode().GetComponent<UiRect>();
    if (!rect) return;
    const Rect own = TransformRect(scope.toCanvas, rect->LocalRect());
    const Rect outer = scope.clip.value_or(own);
    // Holding the upper corner at `low` or above makes rectangles that do not meet an empty one: 0
    // to 10 within 20 to 30 gives 20 to 20.
    const Vector2 low = glm::max(own.Min(), outer.Min());
    scope.clip = Rect::FromMinMax(low, glm::max(low, glm::min(own.Max(), outer.Max())));
}

}  // namespace engine
