/*
 * Steps the engine's loop in fixed frames of 20 ms and checks which scheduled callbacks a timer
 * has run by then; a last test covers splitting and writing times. VisionTimer::In adds an event,
 * and a walk over the events as frames pass calls what is due, while handles cancel, pause or
 * hurry single events. Clock and events are shared by the whole process, so each timer test but
 * the one about time zero starts with Begin.
 */
#include <gmock/gmock.h>

#include "boot/services/time/vision_time_utility.h"
#include "boot/services/time/vision_timer.h"
#include "engine/loop/loop.h"
#include "engine/loop/time.h"
#include "support/allocations.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Seconds = VisionTimer::Seconds;

/// Past the first frame, whose sweep looks at the first event only, and with one event that stays.
void Begin() {
    VisionTimer::In(Seconds(1e6F), VisionTimer::Callback("Stay", [] {}));
    support::StepFrames(2);
}

/// The walk goes on from where the last frame left it, below what was scheduled since; the frame after it starts
/// over from the top.
void ReachNewEvents() { support::StepFrames(1); }

TEST(VisionTimer, ClampsDelaysIntervalsAndIterations) {
    Begin();
    // The next call is counted from the frame that made the last one, not from when that was due.
    // In the last row the call at 0.02 makes the next due at 0.05, which the frame at 0.06 finds;
    // counted from due times there would be seven calls, not five.
    const struct {
        float delay;
        int iterations;
        float interval;
        int expected;  // calls in the 10 frames of 20 ms after scheduling
    } cases[] = {
        {-1, 1, -1, 1},     // a negative delay is none
        {0.05F, 3, -1, 3},  // the interval is the delay: called at 0.06, 0.12, 0.18
        {0.05F, 0, -2, 8},  // unlimited, every frame from the first due one on
        {0, -4, 0.03F, 5},  // a negative count is unlimited too: 0.02, 0.06, 0.10, 0.14, 0.18
    };
    for (const auto& [delay, iterations, interval, expected] : cases) {
        SCOPED_TRACE(delay);
        int calls = 0;
        VisionTimer::Handle handle;
        VisionTimer::In(Seconds(delay), [&] { ++calls; }, iterations, Seconds(interval), &handle);
        support::StepFrames(10);
        EXPECT_EQ(calls, expected);
        // Two rows repeat without limit, and their callbacks refer to this pass's `calls`, so the
        // event must end before that variable does.
        handle.Cancel();
        support::StepFrames(1);
    }
}

// Begin would move the clock off zero. The due time here is 0 itself, which has to count as a real
// one.
TEST(VisionTimer, AnEventDueAtTheVeryStartIsCalled) {
    int calls = 0;
    VisionTimer::In(Seconds(0), [&] { ++calls; });
    EXPECT_EQ(engine::Time::Now(), 0);
    support::StepFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST(VisionTimer, EventsDueTogetherRunNewestFirstAndNewOnesWaitAFrame) {
    Begin();
    std::vector<std::string> order;
    VisionTimer::In(Seconds(0.01F), [&] { order.emplace_back("a"); });
    VisionTimer::In(Seconds(0.01F), [&] {
        order.emplace_back("b");
        // Due at once, yet scheduled from inside the walk, so it is missing from the first check
        // and comes one frame later.
        VisionTimer::In(Seconds(0), [&] { order.emplace_back("c"); });
    });
    ReachNewEvents();
    support::StepFrames(1);
    EXPECT_THAT(order, ElementsAre("b", "a"));
    support::StepFrames(1);
    EXPECT_THAT(order, ElementsAre("b", "a", "c"));
}

TEST(VisionTimer, HandlesCancelPauseAndFireEarly) {
    Begin();
    int calls = 0;
    VisionTimer::Handle handle;
    VisionTimer::In(Seconds(1), [&] { ++calls; }, &handle);
    EXPECT_TRUE(handle.Active());
    EXPECT_FLOAT_EQ(handle.Delay(), 1);
    ReachNewEvents();
    const float left = handle.TimeUntilNextIteration();
    handle.SetPaused(true);
    // A hundred frames are 2 s, twice the delay, so time that ran on during the pause would show
    // in the time left.
    support::StepFrames(100);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(handle.TimeUntilNextIteration(), left, 1e-4);
    handle.SetPaused(false);
    handle.Execute();
    support::StepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.Active());

    // Scheduling again with a handle that is still active cancels its old event.
    VisionTimer::In(Seconds(0.1F), [&] { calls += 10; }, &handle);
    VisionTimer::In(Seconds(0.1F), [&] { calls += 100; }, &handle);
    support::StepFrames(10);
    EXPECT_EQ(calls, 101);
}

TEST(VisionTimer, AStaleHandleNeverTouchesTheSchedulingThatReusedItsRecord) {
    Begin();
    VisionTimer::Handle stale;
    VisionTimer::In(Seconds(0), [] {}, &stale);
    ReachNewEvents();
    support::StepFrames(1);
    ASSERT_FALSE(stale.Active());

    int calls = 0;
    VisionTimer::Handle fresh;
    VisionTimer::In(Seconds(0.1F), [&] { ++calls; }, &fresh);
    // Each of these would show on the new event if the handle went by the record alone: as a
    // pause, an early call or a changed time left. Six frames are 0.12 s, enough for the one call
    // due after 0.1 s.
    stale.SetPaused(true);
    stale.Execute();
    stale.SetId(0);
    EXPECT_FALSE(fresh.Paused());
    EXPECT_NEAR(fresh.TimeUntilNextIteration(), 0.1F, 1e-5);
    support::StepFrames(6);
    EXPECT_EQ(calls, 1);
}

TEST(VisionTimer, CallbacksCancelAndRestartThemselves) {
    Begin();
    VisionTimer::Handle handle;
    int calls = 0;
    // Each call schedules the next with the handle of the event that is still running. The old
    // event's end must not take the new one with it, or the count would stop at 1.
    std::function<void()> restart = [&] {
        ++calls;
        if (calls < 3) VisionTimer::In(Seconds(0.02F), restart, &handle);
    };
    VisionTimer::In(Seconds(0), restart, &handle);
    support::StepFrames(10);
    EXPECT_EQ(calls, 3);

    int repeats = 0;
    VisionTimer::In(
        Seconds(0),
        [&] {
            if (++repeats == 2) handle.Cancel();
        },
        0, &handle);
    support::StepFrames(10);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(VisionTimer::EditorGetStats().Active, 1);
}

TEST(VisionTimer, AThrowingCallbackIsCalledAgainFirstInTheNextFrame) {
    Begin();
    const support::CapturedLog log;
    int calls = 0;
    VisionTimer::In(Seconds(0), [&] {
        // A throw does not use up the event's single iteration. The exception ends in the log
        // instead of leaving StepFrames, and the second call returns normally: two calls, one
        // error.
        if (++calls == 1) throw runtime::IoError("first");
    });
    ReachNewEvents();
    support::StepFrames(1);
    EXPECT_EQ(calls, 1);
    support::StepFrames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST(VisionTimer, VisitsAtMostItsLimitEachFrameAndGoesOnWhereItStopped) {
    Begin();
    int calls = 0;
    for (int i = 0; i < 700; ++i) VisionTimer::In(Seconds(0.001F), [&] { ++calls; });
    ReachNewEvents();
    support::StepFrames(1);
    EXPECT_EQ(calls, 500);
    support::StepFrames(1);
    EXPECT_EQ(calls, 700);
}

TEST(VisionTimer, EventsScheduledWhilePausedStartAtThePause) {
    Begin();
    support::StepFrames(5);
    engine::SetPaused(true);
    const float pausedAt = engine::Time::Now();
    support::StepFrames(5);
    VisionTimer::Handle handle;
    VisionTimer::In(Seconds(1), [] {}, &handle);
    EXPECT_FLOAT_EQ(handle.TimeOfInitiation(), pausedAt);
    engine::SetPaused(false);
}

TEST(VisionTimer, DescribesItsEvents) {
    Begin();
    const support::CapturedLog log;
    VisionTimer::In(
        Seconds(5), VisionTimer::ArgCallback("OnGoal", [](const runtime::Value&) {}),
        VisionTimer::Argument(runtime::ValueList{runtime::Value(3), runtime::Value(), runtime::Value("x")}));
    VisionTimer::In(Seconds(5), [] {});
    // Indexes run from the oldest event to the newest, the reverse of the order of calls. An empty
    // value is written as nothing between its commas, and a callback without a name goes by
    // `delegate`.
    EXPECT_EQ(VisionTimer::EditorGetMethodInfo(0), "Stay()");
    EXPECT_EQ(VisionTimer::EditorGetMethodInfo(1), "OnGoal(3, , x)");
    EXPECT_EQ(VisionTimer::EditorGetMethodInfo(2), "delegate()");
    EXPECT_EQ(VisionTimer::EditorGetMethodInfo(-1), "Argument out of range.");
    EXPECT_EQ(VisionTimer::EditorGetMethodInfo(3), "Argument out of range.");
    EXPECT_EQ(VisionTimer::EditorGetMethodId(3), 0);
    VisionTimer::CancelAll("OnGoal");
    ReachNewEvents();
    support::StepFrames(1);
    EXPECT_EQ(VisionTimer::EditorGetStats().Active, 2);

    VisionTimer::In(Seconds(1), VisionTimer::Callback());
    VisionTimer::Handle unbound;
    unbound.SetId(12345);
    EXPECT_THAT(log.Errors(), ElementsAre("Error: (VisionTimer) Aborted event because function is null.",
                                          "Error: (VisionTimer.Handle) Failed to assign event with Id '12345'."));
}

TEST(VisionTimer, ASteadyScheduleOfManyEventsAllocatesNothing) {
    Begin();
    constexpr int kEvents = 10'000;
    std::vector<VisionTimer::Handle> handles(kEvents);
    const VisionTimer::Callback callback = [] {};
    // At 500 visits a frame, a walk over 10,001 events takes 21 frames, and the events are due
    // after 25; 100 frames therefore call or drop them all.
    const auto round = [&] {
        for (auto& handle : handles) VisionTimer::In(Seconds(0.5F), callback, &handle);
        for (int i = 0; i < kEvents; i += 2) handles[static_cast<std::size_t>(i)].Cancel();
        support::StepFrames(100);
    };
    round();
    round();
    EXPECT_EQ(support::AllocationsOf([&] {
                  for (auto& handle : handles) VisionTimer::In(Seconds(0.5F), callback, &handle);
                  for (int i = 0; i < kEvents; i += 2) handles[static_cast<std::size_t>(i)].Cancel();
              }),
              0U);
    // The engine's own allocations are in both counts, so equal counts mean that the walk over
    // thousands of pending events adds none to those of a frame with Begin's event alone.
    const auto frameAlone = support::AllocationsOf([] { support::StepFrames(1); });
    VisionTimer::DestroyAll();
    Begin();
    EXPECT_EQ(frameAlone, support::AllocationsOf([] { support::StepFrames(1); }));
}

TEST(VisionTimeUtility, SplitsAndWritesTimes) {
    const auto units = VisionTimeUtility::TimeToUnits(3725.25F);
    EXPECT_EQ(units.hours, 1);
    EXPECT_EQ(units.minutes, 2);
    EXPECT_EQ(units.seconds, 5);
    // Each of these three holds the whole fraction in its own unit, not the next digit: 0.25 gives
    // 2, 25 and 250.
    EXPECT_EQ(units.deciSeconds, 2);
    EXPECT_EQ(units.centiSeconds, 25);
    EXPECT_EQ(units.milliSeconds, 250);
    // A server time in seconds: its hours, without overflowing the fraction's units on the way.
    EXPECT_EQ(VisionTimeUtility::TimeToUnits(1.7e9F).hours, 472'222);
    EXPECT_EQ(VisionTimeUtility::TimeToString(3725.25F, true, true, true, false, false, false), "01:02:05");
    EXPECT_EQ(VisionTimeUtility::TimeToString(3725.25F, false, true, true, false, true, false), "02:05:25");
    EXPECT_EQ(VisionTimeUtility::TimeToString(5.5F, false, false, true, true, false, true, '.'), "05.5.500");
    // Only the tenths are taken from the fraction: 3600 + 120 + 5 + 0.2. Adding all three units
    // would count it three times.
    EXPECT_FLOAT_EQ(VisionTimeUtility::UnitsToSeconds(units), 3725.2F);
    // A second is 6 degrees and its fraction is dropped: 5 * 6 = 30. With hours and minutes, an
    // hour is 30 degrees and a minute half a degree: 30 + 2 * 0.5 = 31.
    EXPECT_FLOAT_EQ(VisionTimeUtility::TimeToDegrees(3725.25F, false, false, true, false), 30);
    EXPECT_FLOAT_EQ(VisionTimeUtility::TimeToDegrees(3725.25F, true, true, false, false), 31);

    const support::CapturedLog log;
    EXPECT_EQ(VisionTimeUtility::TimeToDegrees(1, false, false, false, false), 0);
    EXPECT_EQ(log.Errors().size(), 1U);
}

}  // namespace
}  // namespace Game
