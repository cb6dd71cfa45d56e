/*
 * Moves operations forward frame by frame to pin down when they finish, when their callbacks run
 * and what a cancel or the loss of the updater does to them. Once started, an operation is stepped
 * by the Updater, a component in the scene, whenever StepFrames lets a frame pass. The throttle is
 * tested with given times instead of a clock, and the download queue with a server that holds back
 * its answers.
 */
#include <gmock/gmock.h>

#include "content/download/download.h"
#include "content/download/throttle.h"
#include "content/operations/async_update.h"
#include "content/operations/operation.h"
#include "content/operations/updater.h"
#include "content_fixture.h"
#include "engine/scene/scene.h"
#include "runtime/task.h"
#include "support/loopback_server.h"

namespace zorn::asset {
namespace {

using namespace std::chrono_literals;

/// Ends after a given number of steps.
class Countdown : public Operation {
public:
    // Needs at least 1, because the count is lowered before it is compared with 0.
    explicit Countdown(int steps) : mSteps(steps) {}

private:
    void Update() override {
        // Countdown(2) goes to 1 in the first step and finishes in the second.
        if (--mSteps == 0) Finish();
    }

    int mSteps;
};

class Steps : public ContentTest {};

/// Holds the operation while it awaits it, as a caller that reads the operation afterwards does.
runtime::Task<> AwaitHolding(std::shared_ptr<Operation> operation, std::shared_ptr<bool> resumed) {
    // Until the operation ends, it keeps this coroutine for resuming, and the coroutine's
    // parameter keeps the operation. The two hold each other, so releasing all outside references
    // is not enough to free them.
    co_await operation->Task();
    *resumed = true;
}

TEST_F(Steps, CompleteAnOperationOnceAndOnlyWithTheCallbacksThatItHadThen) {
    const auto operation = std::make_shared<Countdown>(2);
    std::string trace;
    operation->completed += [&](Operation& ended) {
        trace += "first ";
        // Added while the callbacks are running. It must neither join the current round nor set
        // off another one.
        ended.completed += [&](Operation&) { trace += "late "; };
    };
    operation->Start();
    support::StepFrames();
    EXPECT_EQ(trace, "");
    // One frame more than the countdown needs, so that a second completion would show up in the
    // trace.
    support::StepFrames(2);
    EXPECT_EQ(trace, "first ");
    EXPECT_EQ(operation->status(), OperationStatus::Success);
    EXPECT_FLOAT_EQ(operation->progress(), 1);
}

TEST_F(Steps, FailACanceledOperationAndCompleteItInTheNextStep) {
    const auto operation = std::make_shared<Countdown>(100);
    bool completed = false;
    operation->completed += [&](Operation&) { completed = true; };
    operation->Start();
    operation->Cancel();
    // The status changes within Cancel itself, but the callbacks wait for the next step, so the
    // caller of Cancel is not interrupted by its own handlers.
    EXPECT_EQ(operation->status(), OperationStatus::Failed);
    EXPECT_EQ(operation->error(), "User Cancel.");
    EXPECT_FALSE(completed);
    support::StepFrames();
    EXPECT_TRUE(completed);
}

TEST_F(Steps, LetGoOfWhatAwaitsAnOperationThatGoesUnfinishedWithTheUpdater) {
    const auto resumed = std::make_shared<bool>(false);
    // Watches the operation without keeping it alive.
    std::weak_ptr<Operation> dropped;
    {
        const auto operation = std::make_shared<Countdown>(100);
        operation->Start();
        dropped = operation;
        AwaitHolding(operation, resumed);
    }
    support::StepFrames();
    // Guards the test itself: had the operation been freed already, the check after the updater's
    // end would prove nothing.
    ASSERT_FALSE(dropped.expired());

    // As at shut-down, when its scene goes.
    engine::DestroyNow(engine::FindAllComponents<Updater>().at(0)->GetNode());
    support::StepFrames();
    // Both must hold: the circle between operation and coroutine is broken, and this happens
    // without resuming the coroutine as if the operation had ended.
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(*resumed);
}

TEST_F(Steps, RunARunnerWithoutACheckOnceAndTheRestUntilTheirCheckHolds) {
    std::string trace;
    // The first argument runs at the end and the second in each step. Without a check the runner
    // counts as done after its first step.
    AsyncUpdate::RunAsync([&] { trace += "done "; }, [&] { trace += "step "; });
    int steps = 0;
    // The check is asked after the step, so the third step makes it true and ends the runner
    // within that same frame.
    AsyncUpdate::RunAsync([&] { trace += "counted "; }, [&] { ++steps; }, [&] { return steps == 3; });
    support::StepFrames();
    EXPECT_EQ(trace, "step done ");
    support::StepFrames(2);
    EXPECT_EQ(trace, "step done counted ");
    support::StepFrames(2);
    // Two more frames have passed, and the count stays at 3: an ended runner is not stepped again.
    EXPECT_EQ(steps, 3);
}

TEST_F(Steps, AreNeverBusyWithoutSlicing) {
    // A slice of 0 is used up at once, so the updater is busy from the start. Switching slicing
    // off must win over that.
    Updater::maxUpdateTimeSlice = 0;
    EXPECT_TRUE(Updater::busy());
    Updater::autoSlicingEnabled = false;
    EXPECT_FALSE(Updater::busy());
}

TEST(Throttle, PausesAWorkerThatHasSpentItsShareUntilTheWindowEnds) {
    // A fixed start with times added to it makes the results exact and lets the test run without
    // waiting.
    const Throttle::Clock::time_point start;
    Throttle throttle(start);
    constexpr std::int64_t kShare = 4'194'304 / 2;
    EXPECT_EQ(throttle.Spend(kShare - 1, kShare, start + 100ms), 0ms);
    // The last byte reaches the share of 2,097,152 exactly. There are 800 ms left in the window,
    // but a single pause is limited to 33 ms.
    EXPECT_EQ(throttle.Spend(1, kShare, start + 200ms), 33ms);
    // Only 20 ms remain until 1000, so the pause is cut to that and does not run into the next
    // window.
    EXPECT_EQ(throttle.Spend(0, kShare, start + 980ms), 20ms);
    EXPECT_EQ(throttle.Spend(0, kShare, start + 1000ms), 0ms);
    // Nearly a whole share passes without a pause, which is possible only because the new window
    // began counting from 0.
    EXPECT_EQ(throttle.Spend(kShare - 1, kShare, start + 1100ms), 0ms);
    // A share of 0 means no limit, whatever was spent before.
    EXPECT_EQ(throttle.Spend(kShare * 10, 0, start + 1200ms), 0ms);
}

TEST_F(Steps, StartTenDownloadsAtOnceAndTheEleventhWhenOneEnds) {
    support::LoopbackServer server;
    server.Serve("/held", support::Reply{.held = true});
    std::vector<std::shared_ptr<Download>> downloads;
    // Eleven downloads, 0 to 10. Each has its own query and its own target file, so no two of them
    // are the same download.
    for (int i = 0; i <= 10; ++i) {
        downloads.push_back(
            Download::DownloadAsync(server.Url("/held?" + std::to_string(i)), DownloadFolder() / std::to_string(i)));
    }
    support::StepFrames();
    EXPECT_EQ(Download::Progressing().size(), 10U);
    EXPECT_EQ(Download::Prepared().size(), 1U);
    // Held by the server, none of them can end by itself in the meantime.
    downloads.front()->Cancel();
    // The canceled download gives up its place only as frames pass, hence the wait instead of an
    // immediate check.
    EXPECT_TRUE(support::RunUntil([] { return Download::Prepared().empty(); }));
    EXPECT_EQ(Download::Progressing().size(), 10U);
    EXPECT_EQ(downloads.back()->status(), DownloadStatus::Progressing);
    server.Release();
    // The lists of downloads are static, so they must drain before the test ends, or the ones left
    // over would take places in later tests.
    EXPECT_TRUE(support::RunUntil([] { return !Download::Working(); }));
}

}  // namespace
}  // namespace zorn::asset
