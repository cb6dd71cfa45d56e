#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/value.h"

namespace Game {

/// Runs delayed and repeating callbacks in scaled or unscaled time, for scenes and effects. The component created
/// last takes the schedulings; without one, nothing can be scheduled. Main thread only.
class TimeDelay : public engine::Component {
public:
    using DelayCallback = std::function<void(const runtime::Value& obj)>;

    /// One scheduling. It counts while attached to an instance and accumulating.
    struct TimeDelayData {
        bool mLoop = false;
        bool mUnTimeScale = true;
        float mTimeToDelay = 0;
        float mTimeAccum = 0;
        bool isAccuming = true;
        runtime::Value obj;
        DelayCallback callback;
    };
    using Data = std::shared_ptr<TimeDelayData>;

    /// Calls `delayCallback` with `obj` in the first frame in which more than `timeToDelay` seconds have passed, and
    /// again as often while it loops. Null without a callback or without an instance.
    static Data Delay(float timeToDelay, DelayCallback delayCallback, bool loop = false, bool unTimeScale = true,
                      runtime::Value obj = {});

    void AttachTimeDelay(const Data& data);
    void DetachTimeDelay(const Data& data);

    /// Destroys this component if an instance is registered, and forgets the instance.
    void Destroy();

    [[nodiscard]] const std::vector<Data>& timeDelayDatas() const { return mDatas; }

    static inline engine::Ref<TimeDelay> Instance;

protected:
    void OnCreated() override { Instance = this; }

private:
    void OnFrame() override;

    [[nodiscard]] bool IsAttached(const Data& data) const;

    std::vector<Data> mDatas;
    std::vector<Data> mVisiting;
};

}  // namespace Game
