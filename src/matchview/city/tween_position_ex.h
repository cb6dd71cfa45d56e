#pragma once

#include "engine/animation/easing.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace Game {

/// Slides its node from `from` to `to`, in local space, each time it is enabled; disabling it stops the slide where
/// it stands. Main thread only.
class TweenPositionEx : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<TweenPositionEx>& type);

    engine::Vector3 from;
    engine::Vector3 to;
    /// Seconds.
    float delay = 0;
    engine::Ease type = engine::Ease::OutBack;
    float time = 0.4F;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Game
