/*
 * Checks when waits, routines, repeated calls and background jobs run, mostly by stepping the loop
 * a fixed number of frames and comparing counts. The coroutines report through pointers into the
 * test's locals or through a task result. The expected numbers fit a frame of 0.02 seconds. The
 * dispatcher test uses real threads, so it steps until a condition holds instead.
 */
#include <latch>

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/loop/dispatcher.h"
#include "engine/loop/time.h"
#include "engine/scene/node.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace engine {
namespace {
using support::StepFrames;
using testing::ElementsAre;

using Frames = std::vector<std::int64_t>;

Routine Immediate() { co_return; }

Routine TwoFrames() {
    co_await NextFrame();
    co_await NextFrame();
}

Routine EveryWait(Frames* frames, runtime::Task<> done) {
    const auto note = [frames] { frames->push_back(Time::FrameCount()); };
    note();
    co_await TwoFrames();
    note();
    // A routine that finishes at once still costs its awaiter a frame, from 2 to 3, whereas
    // EndOfFrame resumes within frame 3.
    co_await Immediate();
    note();
    co_await EndOfFrame();
    note();
    // At a time scale of 0.5 these 0.1 seconds take 0.2 unscaled ones, ten frames, so the next
    // note is 13. The empty task after it costs one more.
    co_await WaitSeconds(0.1F);
    note();
    co_await done;
    note();
}

TEST(Routine, WaitsTakeTheFramesThatTheyShould) {
    Frames frames;
    Time::SetScale(0.5F);
    const auto handle = RunRoutine(EveryWait(&frames, {}));
    StepFrames(20);
    EXPECT_THAT(frames, ElementsAre(0, 2, 3, 3, 13, 14));
    EXPECT_FALSE(handle.IsRunning());
}

// The callback is taken by value so that the suspended coroutine holds its own copy; the counter
// is only pointed to and must outlive the routine.
Routine Count(int* count, std::function<void()> atSecond) {
    while (true) {
        if (++*count == 2) atSecond();
        co_await NextFrame();
    }
}

TEST(Routine, MayStopItselfInEveryWay) {
    const std::function<void(Component&, RoutineHandle)> ways[] = {
        [](Component&, RoutineHandle handle) { handle.Stop(); },
        [](Component& owner, RoutineHandle) { owner.StopAllRoutines(); },
        [](Component& owner, RoutineHandle) { owner.GetNode().SetActive(false); },
        [](Component& owner, RoutineHandle) { DestroyNow(owner.GetNode()); },
        [](Component&, RoutineHandle) { throw runtime::KeyError("oops"); },
    };
    const support::CapturedLog log;
    for (const auto& stop : ways) {
        const auto owner = Node::Create()->AddComponent<Component>();
        int count = 0;
        // Declared before the routine starts because the callback captures it by reference and
        // first reads it on the second count, a frame after the assignment.
        RoutineHandle handle;
        handle = owner->StartRoutine(Count(&count, [&] { stop(*owner, handle); }));
        StepFrames(5);
        EXPECT_EQ(count, 2);
        EXPECT_FALSE(handle.IsRunning());
    }
    // Of the five ways to stop, only the thrown exception is logged.
    EXPECT_EQ(log.Errors().size(), 1U);
}

runtime::Task<std::int64_t> FrameAfter(Wait wait) {
    co_await wait;
    co_return Time::FrameCount();
}

TEST(Wait, ServesTasksToo) {
    const auto timed = FrameAfter(WaitSeconds(0.06F));
    const auto failing = FrameAfter(WaitUntil([]() -> bool { throw runtime::KeyError("oops"); }));
    // The task is dropped while its wait is still pending.
    FrameAfter(WaitSeconds(1000));
    StepFrames(5);
    EXPECT_EQ(timed.Result(), 3);
    EXPECT_THROW(failing.Result(), runtime::KeyError);
}

TEST(Invocation, RepeatsWithoutDriftUntilItsComponentGoes) {
    const auto owner = Node::Create()->AddComponent<Component>();
    int calls = 0;
    // Calls fall due at 0.05, 0.10 and so on to 1.00, which makes 20. Counting each interval from
    // the frame of the last call would give fewer, as 0.05 is no multiple of a frame. An inactive
    // node does not pause them.
    owner->InvokeRepeating([&] { ++calls; }, 0.05F, 0.05F);
    owner->GetNode().SetActive(false);
    support::StepSeconds(1.02);
    DestroyNow(owner);
    support::StepSeconds(1);
    EXPECT_EQ(calls, 20);
}

TEST(Dispatcher, KeepsItsThreadsWithinTheLimitAndAnswersOnTheMainOne) {
    Device().processorCount = 5;
    std::latch allBusy(4);
    std::atomic<int> started = 0;
    std::unordered_set<std::thread::id> workers;
    int answers = 0;
    for (int job = 0; job < 40; ++job) {
        Dispatcher::RunAsync([&] {
            // The first four jobs block until four threads hold one each, so fewer workers could
            // never get past here. Later jobs skip the latch, whose count must not fall below
            // zero.
            if (++started <= 4) allBusy.arrive_and_wait();
            const auto answer = [&, worker = std::this_thread::get_id()] {
                // The set and the answer count need no lock because this part runs on the main
                // thread alone.
                workers.insert(worker);
                ++answers;
            };
            Dispatcher::QueueOnMainThread(answer, 0.01F);
        });
    }
    ASSERT_TRUE(support::RunUntil([&] { return answers == 40; }));
    EXPECT_EQ(workers.size(), 4U);
}

}  // namespace
}  // namespace engine
