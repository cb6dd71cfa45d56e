/*
 * Tests how coroutine tasks pass on results, errors and cancellation, when they are freed and on
 * which thread they resume. A TaskSource ends by hand the task that a coroutine awaits; when that
 * happens on another thread, the coroutine goes on only once RunPostedActions runs on the main
 * one.
 */
#include <thread>

#include <gmock/gmock.h>

#include "runtime/main_thread.h"
#include "runtime/task.h"
#include "support/captured_log.h"

namespace runtime {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

// The unnamed pointer is kept in the coroutine's frame, so its use count tells whether the frame
// still exists.
Task<int> Doubled(Task<int> input, std::shared_ptr<int> /*held*/ = {}) { co_return co_await input * 2; }

Task<bool> ResumesOnMain(Task<> signal) {
    co_await signal;
    co_return IsMainThread();
}

TEST(Task, GivesTheFirstOutcomeToEveryAwaiter) {
    const TaskSource<int> source;
    const auto once = Doubled(source.GetTask());
    const auto twice = Doubled(Doubled(source.GetTask()));
    EXPECT_THROW(once.Result(), InvalidOperationError);
    EXPECT_TRUE(source.SetResult(3));
    EXPECT_FALSE(source.SetCanceled());
    EXPECT_EQ(once.Result(), 6);
    EXPECT_EQ(twice.Result(), 12);
}

TEST(Task, LogsOnlyAnErrorThatNobodySaw) {
    const support::CapturedLog log;
    {
        const TaskSource<int> failing;
        const TaskSource<int> canceled;
        // The returned task is discarded, so nobody can see its error and it is logged; the
        // canceled chain logs nothing.
        Doubled(failing.GetTask());
        const auto chained = Doubled(canceled.GetTask());
        failing.SetError(std::make_exception_ptr(IoError("disk on fire")));
        canceled.SetCanceled();
        EXPECT_EQ(chained.Status(), TaskStatus::Canceled);
    }
    EXPECT_THAT(log.All(), ElementsAre(HasSubstr("disk on fire")));
}

TEST(Task, FreesCoroutinesThatCanNeverGoOn) {
    const auto held = std::make_shared<int>();
    // The source is a temporary that is gone after this statement, so neither coroutine can ever
    // resume.
    Doubled(Doubled(TaskSource<int>().GetTask()), held);
    RunPostedActions();
    RunPostedActions();
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Task, EndedOnAnotherThreadResumesOnTheMainOne) {
    const TaskSource<> source;
    const auto task = ResumesOnMain(source.GetTask());
    std::thread([&] { source.SetResult(); }).join();
    EXPECT_FALSE(task.IsDone());
    RunPostedActions();
    EXPECT_TRUE(task.Result());
}

}  // namespace
}  // namespace runtime
