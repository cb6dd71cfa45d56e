#include "engine/loop/dispatcher.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stop_token>

#include "engine/device/device.h"
#include "engine/loop/routine.h"
#include "runtime/immortal.h"
#include "runtime/main_thread.h"
#include "runtime/worker_pool.h"

namespace engine::Dispatcher {
namespace {

/// The pool is made at the first job, with the limit of that moment, and ended once by the loop's shutdown.
struct Workers {
    std::mutex mutex;
    std::unique_ptr<runtime::WorkerPool> pool;
    bool joined = false;
};

Routine RunAfter(std::function<void()> action, float delay) {
    co_await WaitSeconds(delay);
    action();
}

}  // namespace

void RunAsync(std::function<void()> job) {
    if (!job) return;
    auto& workers = runtime::Immortal<Workers>();
    const std::scoped_lock lock(workers.mutex);
    if (workers.joined) return;
    if (!workers.pool) workers.pool = std::make_unique<runtime::WorkerPool>(WorkerLimit());
    workers.pool->Post([job = std::move(job)](const std::stop_token&) { job(); });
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

void JoinWorkers() {
    std::unique_ptr<runtime::WorkerPool> pool;
    {
        auto& workers = runtime::Immortal<Workers>();
        const std::scoped_lock lock(workers.mutex);
        workers.joined = true;
        pool = std::move(workers.pool);
    }
    // Outside the lock: a job that posts another while the pool ends finds the pool closed, not a held mutex.
    pool.reset();
}

}  // namespace engine::Dispatcher
