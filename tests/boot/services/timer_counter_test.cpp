/*
 * Drives the countdown manager and the screen watcher with simulated time. Counters live in two
 * lists: one keyed by owner name, where an owner can have several callbacks, and one keyed by
 * callback, reached through the `Ex` methods. A pass over them runs each second, and tests also
 * call `UpdatePerSecond` directly to get one at a known moment. Deadlines are server times in
 * seconds, so server time must be set first. Several tests change the lists from inside a
 * callback, while a pass is under way.
 */
#include <gmock/gmock.h>

#include "boot/services/device/device_tools.h"
#include "boot/services/time/client_time.h"
#include "boot/services/time/timer_counter_manager.h"
#include "core/events/event_manager.h"
#include "support/frames.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::Pair;

// In milliseconds, too large for 32 bits; `Now` works in seconds, about 1,700,000,000, which fits.
constexpr std::int64_t kServerStart = 1'700'000'000'000;

// Records calls in order. Delegates made from the same object compare equal, so a later
// `Callback()` can remove an earlier one; the object must outlive the counters that hold them.
struct Heard {
    void Call(std::int32_t left, const std::string& owner) { calls.emplace_back(owner, left); }
    CommonDelegate::IntAndStringDelegate Callback() { return {this, &Heard::Call}; }
    std::vector<std::pair<std::string, std::int32_t>> calls;
};

/// Server time set, and the manager's once-a-second pass running.
TimerCounterManager& StartedCounters() {
    ClientTime::Instance().SetServerTime(kServerStart);
    auto& counters = TimerCounterManager::Instance();
    support::StepFrames(2);
    return counters;
}

std::int32_t Now() { return ClientTime::CurServerTime(); }

TEST(TimerCounterManager, CountsDownEachSecondAndEndsWithZero) {
    auto& counters = StartedCounters();
    const auto owner = engine::Node::Create("Owner");
    Heard second;
    Heard end;
    Heard past;
    counters.AddTimerCounter("s", Now() + 3, second.Callback(), TimerType::Second, owner);
    counters.AddTimerCounter("e", Now() + 2, end.Callback(), TimerType::End, owner);
    counters.AddTimerCounter("p", Now() - 5, past.Callback(), TimerType::Second, owner);
    // This pass comes before any time has gone by, so "s" is heard with its full 3.
    counters.UpdatePerSecond();
    // Runs past the last deadline, so a counter that went on after zero would show extra calls.
    support::StepSeconds(4.5);
    EXPECT_THAT(second.calls, ElementsAre(Pair("s", 3), Pair("s", 2), Pair("s", 1), Pair("s", 0)));
    EXPECT_THAT(end.calls, ElementsAre(Pair("e", 0)));
    // A deadline 5 seconds ago is reported once as 0, not as -5.
    EXPECT_THAT(past.calls, ElementsAre(Pair("p", 0)));
    EXPECT_EQ(counters.GetTimerCounter("s"), nullptr);
}

TEST(TimerCounterManager, OneCounterPerOwnerCallsEveryCallbackAndDiesWithItsObject) {
    auto& counters = StartedCounters();
    const auto owner = engine::Node::Create("Owner");
    Heard a;
    Heard b;
    const auto first = counters.AddTimerCounter("o", Now() + 10, a.Callback(), TimerType::Second, owner);
    const auto second = counters.AddTimerCounter("o", Now() + 10, b.Callback(), TimerType::Second, owner);
    // The second call finds the owner's counter and adds its callback to it.
    EXPECT_EQ(first, second);
    counters.UpdatePerSecond();
    EXPECT_EQ(a.calls.size(), 1U);
    EXPECT_EQ(b.calls.size(), 1U);
    // Silences `a` alone; `b` falls silent because the object it was tied to is destroyed next.
    counters.RemoveTimerDel("o", a.Callback());
    engine::DestroyNow(owner);
    counters.UpdatePerSecond();
    counters.UpdatePerSecond();
    EXPECT_EQ(a.calls.size(), 1U);
    EXPECT_EQ(b.calls.size(), 1U);
    EXPECT_EQ(counters.GetTimerCounter("o"), nullptr);
}

TEST(TimerCounterManager, AnOwnerThatStartsAgainFromItsEndCallKeepsTheNewCountdown) {
    auto& counters = StartedCounters();
    const auto owner = engine::Node::Create("Owner");
    std::vector<std::int32_t> heard;
    // Declared before it is assigned because the lambda passes the delegate on to the next
    // countdown.
    CommonDelegate::IntAndStringDelegate cycle;
    cycle = CommonDelegate::IntAndStringDelegate([&](std::int32_t left, const std::string& who) {
        heard.push_back(left);
        // Adds a counter under the same name while the finished one is still being handled.
        // Clearing up the old one must not take the new one with it. The size check ends the chain
        // after four calls.
        if (left == 0 && heard.size() < 4) counters.AddTimerCounter(who, Now() + 2, cycle, TimerType::End, owner);
    });
    counters.AddTimerCounter("clip", Now() + 1, cycle, TimerType::End, owner);
    // The chain needs 1 + 3 * 2 = 7 seconds, so eight are enough.
    for (int second = 0; second < 8; ++second) {
        support::StepSeconds(1);
        counters.UpdatePerSecond();
    }
    EXPECT_THAT(heard, ElementsAre(0, 0, 0, 0));
}

TEST(TimerCounterManager, ACounterRemovedDuringThePassSkipsNoOtherAndCallsNoneTwice) {
    auto& counters = StartedCounters();
    const auto owner = engine::Node::Create("Owner");

    // By owner: "a" leaves in its first call, and "b" behind it still hears every second.
    Heard a;
    Heard b;
    const CommonDelegate::IntAndStringDelegate leave([&](std::int32_t left, const std::string& who) {
        a.Call(left, who);
        counters.RemoveTimer(who);
    });
    counters.AddTimerCounter("a", Now() + 5, leave, TimerType::Second, owner);
    counters.AddTimerCounter("b", Now() + 5, b.Callback(), TimerType::Second, owner);
    counters.UpdatePerSecond();
    // Both passes fall in the same second, so `b` hears 5 twice.
    counters.UpdatePerSecond();
    EXPECT_THAT(a.calls, ElementsAre(Pair("a", 5)));
    EXPECT_THAT(b.calls, ElementsAre(Pair("b", 5), Pair("b", 5)));
    EXPECT_EQ(counters.GetTimerCounter("a"), nullptr);

    // By callback, visited newest first: "y" takes "x" out before x's turn.
    Heard x;
    Heard y;
    // Kept in a variable because the callback is the key by which this list finds and removes a
    // counter.
    const auto xCallback = x.Callback();
    const CommonDelegate::IntAndStringDelegate takeOut([&](std::int32_t left, const std::string& who) {
        y.Call(left, who);
        counters.RemoveTimerEx(xCallback);
    });
    counters.AddTimerCounterEx("x", Now() + 5, xCallback, TimerType::Second, owner, false);
    counters.AddTimerCounterEx("y", Now() + 5, takeOut, TimerType::Second, owner, false);
    counters.UpdatePerSecond();
    EXPECT_TRUE(x.calls.empty());
    EXPECT_THAT(y.calls, ElementsAre(Pair("y", 5)));
    EXPECT_EQ(counters.GetTimerCounterEx(xCallback), nullptr);
}

TEST(TimerCounterManager, ACallbackBelongsToOneOwnerInTheSecondList) {
    auto& counters = StartedCounters();
    const auto owner = engine::Node::Create("Owner");
    Heard heard;
    const auto callback = heard.Callback();
    counters.AddTimerCounterEx("a", Now() + 5, callback, TimerType::Second, owner, false);
    // The same callback under a new owner replaces the counter of "a". The last argument, true,
    // also calls it at once, before any pass.
    counters.AddTimerCounterEx("b", Now() + 7, callback, TimerType::Second, owner, true);
    EXPECT_THAT(heard.calls, ElementsAre(Pair("b", 7)));
    EXPECT_EQ(counters.GetTimerCounterEx(callback)->_Owner, "b");
    counters.UpdatePerSecond();
    EXPECT_THAT(heard.calls, ElementsAre(Pair("b", 7), Pair("b", 7)));
    counters.RemoveTimerEx(callback);
    EXPECT_EQ(counters.GetTimerCounterEx(callback), nullptr);
    // True for a time still ahead, false for the present second.
    EXPECT_TRUE(TimerCounterManager::isExceededTimestamp(Now() + 1));
    EXPECT_FALSE(TimerCounterManager::isExceededTimestamp(Now()));
}

TEST(DeviceTools, AnnouncesATurnOfTheScreenWithinASecond) {
    // Set before `Initialize`, so that the starting orientation does not count as a turn.
    engine::Screen().orientation = engine::ScreenOrientation::LandscapeLeft;
    Zorn::Core::EventManager::Instance().Initialize();
    std::vector<engine::ScreenOrientation> turns;
    Zorn::Core::EventManager::Bind(DeviceTools::kOrientationChanged, [&](const Zorn::Core::EventArg& arg) {
        turns.push_back(arg.Get<engine::ScreenOrientation>(0));
    });
    DeviceTools::Instance().Initialize();
    support::StepSeconds(2);
    EXPECT_TRUE(turns.empty());
    engine::Screen().orientation = engine::ScreenOrientation::LandscapeRight;
    // A little over one second, to take in at least one of the checks made each second.
    support::StepSeconds(1.1);
    EXPECT_THAT(turns, ElementsAre(engine::ScreenOrientation::LandscapeRight));
    EXPECT_EQ(DeviceTools::Orientation(), engine::ScreenOrientation::LandscapeRight);
}

}  // namespace
}  // namespace Game
