#pragma once

#include <functional>
#include <memory>

#include "engine/animation/easing.h"
#include "engine/math/vectors.h"
#include "engine/scene/ref.h"

namespace engine {

class Node;
class Object;

namespace detail {
struct TweenState;
}

/// A value that moves from where it stands to a target over a duration, once, after an optional delay. The tween
/// reads where it starts when its delay is over. It runs in the animation phase of each frame, in scaled time unless
/// told otherwise, and ends without completing when its target is destroyed. Main thread only.
///
/// A Tween is a handle: copies name the same tween, and a default one names none. The settings chain, and apply from
/// the next step on.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : mState(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetUnscaledTime(bool unscaled = true);

    /// Called once, after the last step.
    Tween& OnComplete(std::function<void()> action);

    /// Running or waiting for its delay.
    [[nodiscard]] bool IsActive() const;

    /// Ends it where it stands or, with `complete`, at its end and with its completion.
    void Kill(bool complete = false);

private:
    std::shared_ptr<detail::TweenState> mState;
};

/// The kinds of tween, each on a node that becomes its target.
namespace tweens {

Tween Move(Node& node, const Vector3& to, float duration);
Tween LocalMove(Node& node, const Vector3& to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween Scale(Node& node, const Vector3& to, float duration);

/// To Euler angles, the shortest way.
Tween LocalRotate(Node& node, const Vector3& degrees, float duration);

/// Turns the node until it looks at `target`.
Tween LookAt(Node& node, const Vector3& target, float duration, const Vector3& up = kUp);

/// Jolts the local position `vibrato` times a second by up to `strength`, each jolt turning up to `randomness` degrees
/// from the last, dying away with `fadeOut`, and ends where it began. Its ease is Linear unless changed.
Tween ShakePosition(Node& node, float duration, const Vector3& strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

/// Calls `setter` with each step's value from `from` to `to`; with a target, it also ends with that target.
Tween Value(float from, float to, float duration, std::function<void(float)> setter, Ref<Object> target = {});

/// Calls `action` after `seconds`.
Tween Delay(float seconds, std::function<void()> action);

/// Kills every tween of `target`, as Tween::Kill does, and gives how many there were.
int Kill(const Object& target, bool complete = false);

}  // namespace tweens
}  // namespace engine
