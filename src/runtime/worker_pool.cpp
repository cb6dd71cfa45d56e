#include "runtime/worker_pool.h"

#include <utility>

#include "runtime/log.h"

namespace runtime {

WorkerPool::~WorkerPool() { mStop.request_stop(); }

void WorkerPool::Post(Job job) {
    {
        const std::scoped_lock lock(mMutex);
        if (mStop.stop_requested()) return;
        Reap();
        mJobs.push_back(std::move(job));
        if (mJobs.size() > mIdle && mLive < mMaxThreads) {
            ++mLive;
            auto& worker = mWorkers.emplace_back();
            worker.thread = std::jthread([this, &worker] { Work(worker, mStop.get_token()); });
        }
    }
    mPosted.notify_one();
}

std::size_t WorkerPool::ThreadCount() {
    const std::scoped_lock lock(mMutex);
    Reap();
    return mWorkers.size();
}

void WorkerPool::Reap() {
    // An ended thread has left the lock for good and only returns, so the join is short.
    mWorkers.remove_if([](const Worker& worker) { return worker.ended; });
}

void WorkerPool::Work(Worker& self, const std::stop_token& stop) {
    while (const Job job = NextJob(self, stop)) Guarded([&] { job(stop); });
}

WorkerPool::Job WorkerPool::NextJob(Worker& self, const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    ++mIdle;
    const bool posted = mPosted.wait_for(lock, stop, mKeepAlive, [this] { return !mJobs.empty(); });
    --mIdle;
    if (stop.stop_requested()) return nullptr;
    if (!posted) {
        --mLive;
        self.ended = true;
        return nullptr;
    }
    Job job = std::move(mJobs.front());
    mJobs.pop_front();
    return job;
}

}  // namespace runtime
