#include <gmock/gmock.h>

#include "boot/services/time/client_time.h"
#include "engine/loop/time.h"
#include "support/allocations.h"
#include "support/frames.h"

namespace Game {
namespace {

using testing::ElementsAre;

/// A clock that has seen its first frame, so that the next one runs a pass.
ClientTime& StartedClock() {
    auto& clock = ClientTime::Instance();
    support::StepFrames(1);
    return clock;
}

struct Recorder {
    void Call(std::int32_t milliseconds) { calls.push_back(milliseconds); }
    UpdateCallback Callback() { return {this, &Recorder::Call}; }
    std::vector<std::int32_t> calls;
};

TEST(ClientTime, BucketsRunOnceTheirSumPassesTheThresholdAndStartOver) {
    auto& clock = StartedClock();
    Recorder perSecond;
    Recorder twoMinutes;
    clock.AddUpdateAction(EUpdateType::UpdatePerSecond, perSecond.Callback());
    clock.AddUpdateAction(EUpdateType::UpdatePerSecond, perSecond.Callback());
    clock.AddUpdateAction(EUpdateType::Update120S, twoMinutes.Callback());

    support::StepFrames(62, 0.016);
    EXPECT_TRUE(perSecond.calls.empty());
    support::StepFrames(1, 0.016);
    EXPECT_THAT(perSecond.calls, ElementsAre(1008));
    support::StepFrames(63, 0.016);
    EXPECT_THAT(perSecond.calls, ElementsAre(1008, 1008));

    // 126 frames of 16 ms so far: 2016 ms. Exactly 120,000 is not enough.
    support::StepFrames(1, 120.0 - 2.016);
    EXPECT_TRUE(twoMinutes.calls.empty());
    support::StepFrames(1, 0.001);
    EXPECT_THAT(twoMinutes.calls, ElementsAre(120'001));
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.001F);
}

TEST(ClientTime, TimeOutsCallOnceWithTheirMaximum) {
    auto& clock = StartedClock();
    Recorder timeout;
    Recorder periodic;
    clock.AddUpdateAction(EUpdateType::UpdateEnd, timeout.Callback(), 500);
    clock.AddUpdateAction(EUpdateType::UpdatePerFrame, periodic.Callback(), 100);
    clock.AddUpdateAction(EUpdateType::UpdateEnd, Recorder().Callback());
    support::StepFrames(30, 0.02);
    EXPECT_THAT(timeout.calls, ElementsAre(500));
    EXPECT_THAT(periodic.calls, ElementsAre(20, 20, 20, 20, 20, 100));
}

TEST(ClientTime, EstimatesServerTimeFromTheTickItWasGivenAt) {
    auto& clock = StartedClock();
    EXPECT_FALSE(clock.HasInitServerTime());
    EXPECT_EQ(ClientTime::GetCurServerDateTime(), engine::Time::UtcNow());
    clock.SetServerTime(1'700'000'000'000);
    support::StepFrames(125, 0.02);
    EXPECT_EQ(clock.GetCurServerTimeMS(), 1'700'000'002'500);
    EXPECT_EQ(ClientTime::CurServerTime(), 1'700'000'002);
    EXPECT_EQ(
        ClientTime::ConvertDateTimeInt(runtime::ToLocalTime(ClientTime::GetCurServerDateTime())),
        ClientTime::ConvertDateTimeInt(runtime::ToLocalTime(runtime::DateTime(std::chrono::seconds(1'700'000'002)))));
}

TEST(ClientTime, ActionsAddRemoveAndRestartThemselvesInEveryKind) {
    auto& clock = StartedClock();
    for (const auto kind : {EUpdateType::UpdatePerFrame, EUpdateType::UpdatePerSecond, EUpdateType::UpdatePerMinute,
                            EUpdateType::Update120S}) {
        SCOPED_TRACE(static_cast<int>(kind));
        int calls = 0;
        UpdateCallback self;
        self = UpdateCallback([&](std::int32_t) {
            ++calls;
            // Leaves and comes back at once: a fresh action, first run in the next due pass.
            clock.DelUpdateAction(kind, self);
            clock.AddUpdateAction(kind, self);
        });
        clock.AddUpdateAction(kind, self);
        support::StepFrames(2, 121);
        EXPECT_EQ(calls, 2);
        clock.DelUpdateAction(kind, self);
        support::StepFrames(2, 121);
        EXPECT_EQ(calls, 2);
    }
}

TEST(ClientTime, ATimeOutThatRemovesItselfAndAddsAnotherKeepsTheNewOne) {
    auto& clock = StartedClock();
    Recorder next;
    UpdateCallback first;
    int firstCalls = 0;
    first = UpdateCallback([&](std::int32_t) {
        ++firstCalls;
        clock.DelUpdateAction(EUpdateType::UpdateEnd, first);
        clock.AddUpdateAction(EUpdateType::UpdateEnd, next.Callback(), 40);
        clock.AddUpdateAction(EUpdateType::UpdateEnd, first, 100);
    });
    clock.AddUpdateAction(EUpdateType::UpdateEnd, first, 20);
    support::StepFrames(1, 0.02);
    EXPECT_EQ(firstCalls, 1);
    support::StepFrames(2, 0.02);
    EXPECT_THAT(next.calls, ElementsAre(40));
    support::StepFrames(3, 0.02);
    EXPECT_EQ(firstCalls, 2);
}

TEST(ClientTime, RemovingATimeOutTakesAPeriodicActionOutOfItsBucketToo) {
    auto& clock = StartedClock();
    Recorder periodic;
    Recorder later;
    clock.AddUpdateAction(EUpdateType::UpdatePerFrame, periodic.Callback(), 1000);
    support::StepFrames(1);
    clock.DelUpdateAction(EUpdateType::UpdateEnd, periodic.Callback());
    // The record goes back to the pool; whoever gets it next runs only in their own bucket.
    clock.AddUpdateAction(EUpdateType::UpdatePerMinute, later.Callback());
    support::StepFrames(5);
    EXPECT_EQ(periodic.calls.size(), 1U);
    EXPECT_TRUE(later.calls.empty());
}

TEST(ClientTime, ClearStartsTheTickOverAndDropsTheTimeOuts) {
    auto& clock = StartedClock();
    Recorder timeout;
    Recorder periodic;
    clock.AddUpdateAction(EUpdateType::UpdateEnd, timeout.Callback(), 30);
    clock.AddUpdateAction(EUpdateType::UpdatePerFrame, periodic.Callback(), 30);
    clock.Clear();
    support::StepFrames(1);
    EXPECT_TRUE(periodic.calls.empty());
    support::StepFrames(5);
    EXPECT_TRUE(timeout.calls.empty());
    EXPECT_THAT(periodic.calls, ElementsAre(20, 20, 20, 20, 20));
}

TEST(ClientTime, PooledActionsComeAndGoWithoutAllocating) {
    auto& clock = StartedClock();
    Recorder recorder;
    const auto callback = recorder.Callback();
    for (int warm = 0; warm < 2; ++warm) {
        clock.AddUpdateAction(EUpdateType::UpdatePerSecond, callback, 5000);
        clock.DelUpdateAction(EUpdateType::UpdatePerSecond, callback);
    }
    EXPECT_EQ(support::AllocationsOf([&] {
                  for (int i = 0; i < 100; ++i) {
                      clock.AddUpdateAction(EUpdateType::UpdatePerSecond, callback, 5000);
                      clock.DelUpdateAction(EUpdateType::UpdatePerSecond, callback);
                  }
              }),
              0U);
}

}  // namespace
}  // namespace Game
