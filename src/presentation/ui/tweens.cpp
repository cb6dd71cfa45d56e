/*
 * Animates one property of a node through a shared routine, Run, which the three public functions
 * start on a host component with a channel and a target. Each frame Run turns elapsed time into
 * progress, eases it and writes the blended value.
 */
#include "presentation/ui/tweens.h"

#include "engine/loop/time.h"

namespace Game::Tweens {
namespace {

enum class Channel { LocalX, LocalY, Scale };

engine::Routine Run(engine::Ref<engine::Node> node, Channel channel, engine::Vector3 to, float seconds, Ease ease) {
    if (!node) co_return;
    const engine::Vector3 from = channel == Channel::Scale ? node->LocalScale() : node->LocalPosition();
    float elapsed = 0;
    while (node) {
        // Clamped so that the last step lands exactly on the target. A duration of zero or less
        // gives 1 at once, and the routine ends in its first step.
        const float progress = seconds > 0 ? std::min(elapsed / seconds, 1.0F) : 1.0F;
        const engine::Vector3 now = glm::mix(from, to, Eased(ease, progress));
        // Read afresh each step and changed on one axis only, so an x and a y move can run on the
        // same node together.
        auto position = node->LocalPosition();
        switch (channel) {
            case Channel::LocalX:
                position.x = now.x;
                node->SetLocalPosition(position);
                break;
            case Channel::LocalY:
                position.y = now.y;
                node->SetLocalPosition(position);
                break;
            case Channel::Scale: node->SetLocalScale(now); break;
        }
        if (progress >= 1) co_return;
        co_await engine::NextFrame();
        elapsed += engine::Time::Delta();
    }
}

}  // namespace

float Eased(Ease ease, float progress) {
    switch (ease) {
        case Ease::Linear: return progress;
        // Fast at first, then slowing: half the time covers 0.75 of the way.
        case Ease::OutQuad: return progress * (2 - progress);
    }
    return progress;
}

engine::RoutineHandle MoveLocalY(engine::Component& host, engine::Ref<engine::Node> node, float to, float seconds,
                                 Ease ease) {
    // Only y is used on this channel; the zeros are never written to the node.
    return host.StartRoutine(Run(node, Channel::LocalY, {0, to, 0}, seconds, ease));
}

engine::RoutineHandle MoveLocalX(engine::Component& host, engine::Ref<engine::Node> node, float to, float seconds,
                                 Ease ease) {
    return host.StartRoutine(Run(node, Channel::LocalX, {to, 0, 0}, seconds, ease));
}

engine::RoutineHandle ScaleTo(engine::Component& host, engine::Ref<engine::Node> node, engine::Vector3 to,
                              float seconds, Ease ease) {
    return host.StartRoutine(Run(node, Channel::Scale, to, seconds, ease));
}

}  // namespace Game::Tweens
