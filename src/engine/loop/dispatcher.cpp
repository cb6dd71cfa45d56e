#include "engine/loop/dispatcher.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/device/device.h"
#include "engine/loop/routine.h"
#include "runtime/immortal.h"
#include "runtime/log.h"
#include "runtime/main_thread.h"

namespace engine::Dispatcher {
namespace {

/// Starts its workers as they are needed.
class WorkerPool {
public:
    void Add(std::function<void()> job) {
        const std::scoped_lock lock(mMutex);
        if (mJoining) return;
        mJobs.push_back(std::move(job));
        if (mJobs.size() > mIdle && std::ssize(mWorkers) < WorkerLimit()) mWorkers.emplace_back([this] { Work(); });
        mChanged.notify_one();
    }

    void Join() {
        std::unique_lock lock(mMutex);
        mJoining = true;
        const auto dropped = std::exchange(mJobs, {});
        auto workers = std::exchange(mWorkers, {});
        lock.unlock();

        mChanged.notify_all();
        for (auto& worker : workers) worker.join();
    }

private:
    void Work() {
        while (const auto job = Take()) runtime::Guarded(job);
    }

    std::function<void()> Take() {
        std::unique_lock lock(mMutex);
        ++mIdle;
        mChanged.wait(lock, [this] { return mJoining || !mJobs.empty(); });
        --mIdle;
        if (mJoining) return nullptr;
        auto job = std::move(mJobs.front());
        mJobs.pop_front();
        return job;
    }

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<std::function<void()>> mJobs;
    std::vector<std::thread> mWorkers;
    std::size_t mIdle = 0;
    bool mJoining = false;
};

Routine RunAfter(std::function<void()> action, float delay) {
    co_await WaitSeconds(delay);
    action();
}

}  // namespace

void RunAsync(std::function<void()> job) {
    if (job) runtime::Immortal<WorkerPool>().Add(std::move(job));
}

void QueueOnMainThread(std::function<void()> action, float delay) {
    if (!action) return;
    if (delay > 0) action = [later = std::move(action), delay] { RunRoutine(RunAfter(later, delay)); };
    runtime::PostToMainThread(std::move(action));
}

int WorkerLimit() {
    const int processors = std::max(Device().processorCount, 1);
    return processors > 4 ? processors - 1 : processors;
}

void JoinWorkers() { runtime::Immortal<WorkerPool>().Join(); }

}  // namespace engine::Dispatcher
