/*
 * Records how a task ended and settles the coroutines that wait on it. Suspend queues a waiter
 * while the task is pending; Finish takes the queue to resume it, Abandon to destroy it. The mutex
 * guards the queue, while the status is atomic and also read without it.
 */
#include "runtime/task.h"

#include "runtime/log.h"
#include "runtime/main_thread.h"

namespace runtime::detail {
namespace {

TaskStatus StatusOf(const std::exception_ptr& error) {
    if (!error) return TaskStatus::Succeeded;
    try {
        std::rethrow_exception(error);
    } catch (const CanceledError&) {
        return TaskStatus::Canceled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

void ResumeAll(std::vector<Continuation>& waiters) {
    for (auto& waiter : waiters) waiter.Resume();
}

// Not here and now: the coroutines may own the very object whose method is running.
void DestroyLater(std::vector<Continuation> waiters) {
    if (waiters.empty()) return;
    // The lambda has no work to do: the waiters are destroyed when it is dropped.
    PostToMainThread([doomed = std::make_shared<std::vector<Continuation>>(std::move(waiters))] {});
}

}  // namespace

TaskCore::~TaskCore() {
    if (Status() == TaskStatus::Faulted && !mObserved) LogException(mError);
}

void TaskCore::Finish(std::exception_ptr error) {
    std::unique_lock lock(mMutex);
    mError = std::move(error);
    // Stored after mError, so that a thread which sees an ended status may read the error without
    // the lock.
    mStatus.store(StatusOf(mError), std::memory_order_release);
    auto waiters = std::move(mWaiters);
    // A resumed coroutine may come back to this core, so the mutex must be free by then.
    lock.unlock();

    if (IsMainThread()) {
        ResumeAll(waiters);
    } else if (!waiters.empty()) {
        PostToMainThread([ready = std::make_shared<decltype(waiters)>(std::move(waiters))] { ResumeAll(*ready); });
    }
}

void TaskCore::Abandon() {
    if (Status() != TaskStatus::Pending) return;
    const std::scoped_lock lock(mMutex);
    mAbandoned = true;
    DestroyLater(std::move(mWaiters));
}

bool TaskCore::Suspend(std::coroutine_handle<> coroutine) {
    const std::scoped_lock lock(mMutex);
    if (Status() != TaskStatus::Pending) return false;
    mWaiters.emplace_back(coroutine);
    if (mAbandoned) DestroyLater(std::move(mWaiters));
    return true;
}

void TaskCore::ThrowUnlessSucceeded() {
    if (Status() == TaskStatus::Pending) throw InvalidOperationError("The task has not ended yet.");
    mObserved = true;
    if (mError) std::rethrow_exception(mError);
}

}  // namespace runtime::detail
