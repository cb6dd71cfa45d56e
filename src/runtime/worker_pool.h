#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace runtime {

/// Runs jobs in the background, oldest first, on threads that it starts as they are needed. Any thread may post.
/// Destroying the pool drops the jobs that have not begun, asks the running ones to stop and waits for them.
class WorkerPool {
public:
    /// The token says that the pool is being destroyed. What a job throws is logged.
    using Job = std::function<void(const std::stop_token&)>;

    explicit WorkerPool(std::size_t maxThreads) : mMaxThreads(maxThreads) {}
    ~WorkerPool();

    void Post(Job job);

private:
    void Work(const std::stop_token& stop);
    Job NextJob(const std::stop_token& stop);

    const std::size_t mMaxThreads;
    std::mutex mMutex;
    std::condition_variable_any mPosted;
    std::deque<Job> mJobs;
    std::size_t mIdle = 0;
    std::stop_source mStop;
    std::vector<std::jthread> mThreads;
};

}  // namespace runtime
