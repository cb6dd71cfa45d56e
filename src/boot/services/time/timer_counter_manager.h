#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton_mono.h"
#include "runtime/delegate.h"

namespace Game {

namespace CommonDelegate {
/// A number and the key of the owner that it is for.
using IntAndStringDelegate = runtime::Delegate<void(std::int32_t param, const std::string& owner)>;
}  // namespace CommonDelegate

enum class TimerType : std::int32_t {
    Second = 1,  ///< Called every second with the seconds left, and at the end with 0.
    End = 2,     ///< Called at the end only.
};

/// A countdown to a server-time stamp, bound to a scene object: it ends silently once that object is destroyed.
class TimerCounter {
public:
    /// Seconds to the stamp; negative once it is past.
    [[nodiscard]] std::int32_t GetLeftTime() const;
    void SetCallBack(CommonDelegate::IntAndStringDelegate callback) { _Del = std::move(callback); }

    CommonDelegate::IntAndStringDelegate _Del;
    std::int32_t _EndTime = 0;
    TimerType _Type = TimerType::Second;
    std::string _Owner;
    engine::Ref<engine::Node> _DelObj;

private:
    friend class TimerCounterManager;

    /// Ended or removed in the running pass of the list by owner, and leaves it at the pass's end.
    bool mEnding = false;

    /// Removed from the list by callback during its pass, and leaves it at the pass's end.
    bool mDropped = false;
};

/// Countdowns in server seconds (ClientTime), run once a second: each tells its owner the seconds left, and 0 once
/// the stamp is reached. One list keeps a counter per owner, another a counter per callback. A component singleton;
/// main thread only.
///
/// Callbacks may add, remove and restart counters, their own included, while the pass runs: a removed counter is
/// called no more, and leaves its list when the pass ends, so that no other counter is skipped or called twice.
class TimerCounterManager final : public Zorn::Core::SingletonMono<TimerCounterManager> {
public:
    using CounterPointer = std::shared_ptr<TimerCounter>;

    /// Adds `del` to the owner's counter and sets its end, type and object; or starts a counter for the owner. Called
    /// from the owner's own end call, it starts a fresh counter that outlives the pass.
    CounterPointer AddTimerCounter(const std::string& owner, std::int32_t endTime,
                                   const CommonDelegate::IntAndStringDelegate& del, TimerType type,
                                   engine::Ref<engine::Node> obj);

    /// A callback belongs to one owner here: registering it for another moves it. With `flushImmediately` it is
    /// called at once with the seconds left, if any are.
    CounterPointer AddTimerCounterEx(const std::string& owner, std::int32_t endTime,
                                     const CommonDelegate::IntAndStringDelegate& del, TimerType type,
                                     engine::Ref<engine::Node> obj, bool flushImmediately);

    /// Null is ignored.
    void AddTimer(CounterPointer counter);

    /// Empty owners are ignored.
    void RemoveTimer(std::string_view owner);
    void RemoveTimerDel(std::string_view owner, const CommonDelegate::IntAndStringDelegate& del);
    void RemoveTimerEx(const CommonDelegate::IntAndStringDelegate& del);

    [[nodiscard]] CounterPointer GetTimerCounter(std::string_view owner) const;
    [[nodiscard]] CounterPointer GetTimerCounterEx(const CommonDelegate::IntAndStringDelegate& del) const;

    /// True while the server's seconds are below the stamp.
    [[nodiscard]] static bool isExceededTimestamp(std::int32_t timeStamp);

    /// Empties the list by owner; the list by callback stays.
    void Clear();

    /// The once-a-second pass.
    void UpdatePerSecond();

protected:
    void OnInit() override;

private:
    void RunTimers();
    void RunTimersEx();
    void FinishPass();

    /// Out of the list by callback at once, or only marked so while its pass runs.
    void DropEx(std::ptrdiff_t index);

    std::vector<CounterPointer> _Timers;
    std::vector<CounterPointer> _WaitingForRemove;
    std::vector<CounterPointer> _TimersEx;
    CounterPointer _TempCounter;
    bool mInPass = false;
};

}  // namespace Game
