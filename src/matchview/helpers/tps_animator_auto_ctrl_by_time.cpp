#include "matchview/helpers/tps_animator_auto_ctrl_by_time.h"

#include <fmt/format.h>

#include "boot/services/time/client_time.h"
#include "boot/services/time/timer_counter_manager.h"
#include "runtime/type_builder.h"

namespace Game {

void TPSAnimatorAutoCtrlByTime::Describe(runtime::TypeBuilder<TPSAnimatorAutoCtrlByTime>& type) {
    type.Base<engine::Component>()
        .Field("timerName", &TPSAnimatorAutoCtrlByTime::timerName)
        .Field("animName", &TPSAnimatorAutoCtrlByTime::animName)
        .Field("animTime", &TPSAnimatorAutoCtrlByTime::animTime)
        .Field("animtor", &TPSAnimatorAutoCtrlByTime::animtor);
}

void TPSAnimatorAutoCtrlByTime::OnEnabled() {
    if (animtor && !animName.empty() && animName.size() == animTime.size()) Play(0);
}

void TPSAnimatorAutoCtrlByTime::Play(std::int32_t index) {
    useAnimIndex = index;
    const auto& name = animName[static_cast<std::size_t>(index)];
    if (animtor) animtor->PlayAnim(name, 0, true);
    curTimerName = fmt::format("{}_{}", timerName, name);
    // Added from inside the end call of a countdown of the same name, this is a fresh countdown and not part of the
    // one that is ending, which would take it along when it leaves.
    TimerCounterManager::Instance().AddTimerCounter(
        curTimerName, ClientTime::CurServerTime() + animTime[static_cast<std::size_t>(index)],
        {this, &TPSAnimatorAutoCtrlByTime::OnClipEnded}, TimerType::End, &GetNode());
}

void TPSAnimatorAutoCtrlByTime::OnClipEnded(std::int32_t /*left*/, const std::string& /*owner*/) {
    Play((useAnimIndex + 1) % static_cast<std::int32_t>(animName.size()));
}

void TPSAnimatorAutoCtrlByTime::StopCountdown() {
    if (curTimerName.empty()) return;
    if (const auto counters = TimerCounterManager::TryGetInstance()) counters->RemoveTimer(curTimerName);
}

}  // namespace Game
