#pragma once

#include <functional>
#include <limits>

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace engine {

/// One step of a critically damped spring from `current` towards `target`, which arrives in about `smoothTime`
/// without overshooting. `velocity` is the caller's, kept from step to step.
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                               float maxSpeed = std::numeric_limits<float>::infinity());
[[nodiscard]] Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                                 float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

/// The share of the way that a spring of `strength` covers in `deltaTime`: 1 − e^(−strength × deltaTime).
[[nodiscard]] float SpringShare(float strength, float deltaTime);

/// Pulls its node's local position towards a target each frame, fast at first and slower as it nears, and switches
/// itself off on arrival. Main thread only.
class SpringMover : public Component {
public:
    static void Describe(runtime::TypeBuilder<SpringMover>& type);

    /// Gets or adds the mover on `node`, sets its target and strength and enables it.
    static SpringMover& Begin(Node& node, const Vector3& target, float strength);

    Vector3 target;
    float strength = 10;
    bool unscaledTime = false;

    /// Once on each arrival.
    std::function<void()> onFinished;

private:
    void OnFrame() override;
};

}  // namespace engine
