#pragma once

#include "engine/loop/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

/// Moves and scales of nodes over time, eased, as frame-stepped routines of a host component: they end with the host,
/// or when their handle is stopped, which leaves the node where it got to. Scaled time; main thread only.
namespace Game::Tweens {

enum class Ease { Linear, OutQuad };

/// The node's local y, from where it is to `to`.
engine::RoutineHandle MoveLocalY(engine::Component& host, engine::Ref<engine::Node> node, float to, float seconds,
                                 Ease ease = Ease::OutQuad);
engine::RoutineHandle MoveLocalX(engine::Component& host, engine::Ref<engine::Node> node, float to, float seconds,
                                 Ease ease = Ease::OutQuad);
engine::RoutineHandle ScaleTo(engine::Component& host, engine::Ref<engine::Node> node, engine::Vector3 to,
                              float seconds, Ease ease = Ease::OutQuad);

[[nodiscard]] float Eased(Ease ease, float progress);

}  // namespace Game::Tweens
