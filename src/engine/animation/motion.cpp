/*
 * Moves values and nodes smoothly towards a target. SmoothDamp is a spring whose velocity the
 * caller keeps between steps, once for a number and once for a vector. SpringShare has no such
 * memory: it gives the fraction of the remaining way to cover in one step. SpringMover applies
 * that fraction to its node's local position each frame until it is close enough, then settles on
 * the target, disables itself and reports.
 */
#include "engine/animation/motion.h"

#include <cmath>

#include "engine/loop/time.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

/// Closer than this, the mover has arrived.
constexpr float kArrived = 1e-3F;

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division below from running into zero.
    smoothTime = std::max(smoothTime, 1e-4F);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of e^-x that stays stable for long steps.
    const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
    const float longest = maxSpeed * smoothTime;
    // Limits the speed by limiting the distance the spring feels. From 0 to 100 with a top speed
    // of 10 and a smooth time of 0.5, the distance is cut to 5 and the aim becomes 5. With the
    // default infinite speed nothing is cut.
    float change = std::clamp(current - target, -longest, longest);
    const float aim = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = aim + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        // The result equals the target by now, so the velocity becomes 0 and the next step does
        // not carry on past it.
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

// The same step as for a number, but with the limit and the overshoot judged on the whole vector
// and not on each axis, so that a limited move keeps its direction.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4F);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
    Vector3 change = current - target;
    const float longest = maxSpeed * smoothTime;
    const float length = glm::length(change);
    if (length > longest) change *= longest / length;
    const Vector3 aim = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 result = aim + (change + temp) * decay;
    // Positive when the result lies beyond the target as seen from the starting point; a sideways
    // deviation alone does not count.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = Vector3(0);
    }
    return result;
}

// Independent of how time is cut into steps, since the remaining shares multiply: two steps of
// 0.05 leave as much as one of 0.1. At strength 10, 0.1 seconds cover 1 - 1/e, about 0.63. A
// negative strength counts as 0.
float SpringShare(float strength, float deltaTime) { return 1 - std::exp(-std::max(strength, 0.0F) * deltaTime); }

void SpringMover::Describe(runtime::TypeBuilder<SpringMover>& type) {
    type.Base<Component>()
        .Field("target", &SpringMover::target)
        .Field("strength", &SpringMover::strength)
        .Field("unscaledTime", &SpringMover::unscaledTime);
}

// A second call on the same node redirects the mover already there. `onFinished` and
// `unscaledTime` keep their earlier values.
SpringMover& SpringMover::Begin(Node& node, const Vector3& target, float strength) {
    SpringMover& mover = *node.GetOrAddComponent<SpringMover>();
    mover.target = target;
    mover.strength = strength;
    mover.SetEnabled(true);
    return mover;
}

void SpringMover::OnFrame() {
    Node& node = GetNode();
    const float step = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    const Vector3 now = node.LocalPosition();
    const Vector3 next = now + (target - now) * SpringShare(strength, step);
    // Each step covers only a share of the way, so the target would be approached without a clear
    // end; within this distance the node is put exactly on it.
    if (glm::length(target - next) < kArrived) {
        node.SetLocalPosition(target);
        // Switched off before the callback runs, so that a callback may call Begin for the next
        // target without being switched off afterwards.
        SetEnabled(false);
        // Calls a copy, since the callback may replace `onFinished` while it runs.
        if (auto action = onFinished) action();
        return;
    }
    node.SetLocalPosition(next);
}

}  // namespace engine
