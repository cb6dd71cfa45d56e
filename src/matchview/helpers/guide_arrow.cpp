/*
 * Shows a guide arrow just above the panel it is placed in and puts it away at the first tap after
 * a minimum time. OnEnabled looks for the panel among the ancestors, so the arrow must have its
 * parent before it is enabled.
 */
#include "matchview/helpers/guide_arrow.h"

#include <algorithm>

#include "engine/loop/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

bool Tapped() {
    if (engine::input::WasPressed(engine::MouseButton::Left)) return true;
    const auto touches = engine::input::Touches();
    // Only the first touch counts, and only in the frame where it begins, so a finger already
    // resting on the screen is no tap.
    return !touches.empty() && touches.front().phase == engine::TouchPhase::Began;
}

}  // namespace

void GuideArrow::Describe(runtime::TypeBuilder<GuideArrow>& type) { type.Base<engine::Component>(); }

void GuideArrow::OnCreated() {
    engine::KeepAcrossScenes(GetNode().Root());
    canvas = GetNode().GetComponent<engine::Canvas>();
}

void GuideArrow::OnEnabled() {
    enableTime = 0;
    // Every canvas takes the pointer here, so the panel is the nearest ancestor with a canvas.
    for (auto above = GetNode().Parent(); above; above = above->Parent()) {
        if (const auto found = above->GetComponent<engine::Canvas>()) {
            parent = found;
            if (canvas) canvas->sortingOrder = found->sortingOrder + 1;
            break;
        }
    }
}

void GuideArrow::OnFrame() {
    if (Tapped()) {
        // An early tap is ignored, so that one made as the arrow appears doesn't dismiss it
        // unseen.
        if (enableTime < minTime) return;
        GetNode().SetActive(false);
        GetNode().SetParent(nullptr);
        return;
    }
    enableTime += engine::Time::Delta();
}

}  // namespace Game
