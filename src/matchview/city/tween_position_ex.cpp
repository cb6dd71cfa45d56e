/*
 * Starts a delayed, eased move whenever the component is enabled, and kills it on disabling.
 */
#include "matchview/city/tween_position_ex.h"

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace Game {

void TweenPositionEx::Describe(runtime::TypeBuilder<TweenPositionEx>& type) {
    type.Base<engine::Component>()
        .Field("from", &TweenPositionEx::from)
        .Field("to", &TweenPositionEx::to)
        .Field("delay", &TweenPositionEx::delay)
        .Field("type", &TweenPositionEx::type)
        .Field("time", &TweenPositionEx::time);
}

void TweenPositionEx::OnEnabled() {
    // Set before the tween starts, so that the node waits at `from` during the delay and a slide
    // cut short begins anew.
    GetNode().SetLocalPosition(from);
    engine::tweens::LocalMove(GetNode(), to, time).SetEase(type).SetDelay(delay);
}

void TweenPositionEx::OnDisabled() { engine::tweens::Kill(GetNode()); }

}  // namespace Game
