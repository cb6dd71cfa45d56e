/*
 * Runs callbacks after a delay, counted up frame by frame. Delay creates a shared record and
 * attaches it to the one Instance, and OnFrame adds the frame's time to each attached record and
 * calls those that are due. The caller can keep the record to detach it or to pause it through
 * isAccuming.
 */
#include "presentation/effects/scene/time_delay.h"

#include <algorithm>
#include <utility>

#include "engine/loop/time.h"
#include "engine/scene/node.h"

namespace Game {

TimeDelay::Data TimeDelay::Delay(float timeToDelay, DelayCallback delayCallback, bool loop, bool unTimeScale,
                                 runtime::Value obj) {
    // Callers have to expect null when there is no callback or no Instance to run it.
    if (!delayCallback || !Instance) return nullptr;
    auto data = std::make_shared<TimeDelayData>(TimeDelayData{.mLoop = loop,
                                                              .mUnTimeScale = unTimeScale,
                                                              .mTimeToDelay = timeToDelay,
                                                              .obj = std::move(obj),
                                                              .callback = std::move(delayCallback)});
    Instance->AttachTimeDelay(data);
    return data;
}

void TimeDelay::AttachTimeDelay(const Data& data) {
    if (data && !IsAttached(data)) mDatas.push_back(data);
}

void TimeDelay::DetachTimeDelay(const Data& data) { std::erase(mDatas, data); }

bool TimeDelay::IsAttached(const Data& data) const { return std::ranges::find(mDatas, data) != mDatas.end(); }

void TimeDelay::Destroy() {
    if (!Instance) return;
    // Cleared before the destruction, so that a Delay call made during it returns null.
    Instance = nullptr;
    engine::DestroyNow(this);
}

void TimeDelay::OnFrame() {
    // Over a copy: callbacks attach and detach, and each entry is to be visited once a frame at most.
    mVisiting.assign(mDatas.begin(), mDatas.end());
    for (const auto& data : mVisiting) {
        if (!data->isAccuming || !IsAttached(data)) continue;
        data->mTimeAccum += data->mUnTimeScale ? engine::Time::UnscaledDelta() : engine::Time::Delta();
        // The time must exceed the delay. With a delay of 1 and frames of 0.4, the sums are 0.4,
        // 0.8 and 1.2, so the third frame fires.
        if (data->mTimeAccum <= data->mTimeToDelay) continue;

        data->isAccuming = false;
        if (data->callback) data->callback(data->obj);
        // The callback may have detached its own data, and then it stays detached, looping or not.
        if (!IsAttached(data)) continue;
        DetachTimeDelay(data);
        if (data->mLoop && Instance) {
            // Counting restarts from 0, and the excess, 0.2 in that example, is dropped.
            data->mTimeAccum = 0;
            data->isAccuming = true;
            Instance->AttachTimeDelay(data);
        }
    }
    // Releases the copy's shared ownership, so finished records nobody else holds are freed now.
    mVisiting.clear();
}

}  // namespace Game
