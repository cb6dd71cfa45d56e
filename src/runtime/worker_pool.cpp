#include "runtime/worker_pool.h"

#include <utility>

#include "runtime/log.h"

namespace runtime {

WorkerPool::~WorkerPool() { mStop.request_stop(); }

void WorkerPool::Post(Job job) {
    {
        const std::scoped_lock lock(mMutex);
        if (mStop.stop_requested()) return;
        mJobs.push_back(std::move(job));
        if (mJobs.size() > mIdle && mThreads.size() < mMaxThreads) {
            mThreads.emplace_back([this] { Work(mStop.get_token()); });
        }
    }
    mPosted.notify_one();
}

void WorkerPool::Work(const std::stop_token& stop) {
    while (const Job job = NextJob(stop)) Guarded([&] { job(stop); });
}

WorkerPool::Job WorkerPool::NextJob(const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    ++mIdle;
    mPosted.wait(lock, stop, [this] { return !mJobs.empty(); });
    --mIdle;
    if (stop.stop_requested()) return nullptr;
    Job job = std::move(mJobs.front());
    mJobs.pop_front();
    return job;
}

}  // namespace runtime
