#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "matchview/helpers/tps_animator.h"

namespace Game {

/// Plays an animator's clips one after another for so many seconds of server time each, round and round, while it is
/// enabled. Main thread only.
class TPSAnimatorAutoCtrlByTime : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<TPSAnimatorAutoCtrlByTime>& type);

    /// Names its countdowns, with the clip's name.
    std::string timerName;
    std::vector<std::string> animName;
    /// Seconds, one for each clip.
    std::vector<std::int32_t> animTime;
    engine::Ref<TPSAnimtor> animtor;
    std::int32_t useAnimIndex = 0;
    std::string curTimerName;

protected:
    void OnEnabled() override;
    void OnDisabled() override { StopCountdown(); }
    void OnDestroyed() override { StopCountdown(); }

private:
    void Play(std::int32_t index);
    void OnClipEnded(std::int32_t left, const std::string& owner);
    void StopCountdown();
};

}  // namespace Game
