#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>

namespace runtime {

/// Runs jobs in the background, oldest first, on threads that it starts as they are needed and that end after they
/// have waited `keepAlive` for a job. Any thread may post. Destroying the pool drops the jobs that have not begun,
/// asks the running ones to stop and waits for them.
class WorkerPool {
public:
    /// The token says that the pool is being destroyed. What a job throws is logged.
    using Job = std::function<void(const std::stop_token&)>;

    static constexpr std::chrono::milliseconds kKeepAlive{2'000};

    explicit WorkerPool(std::size_t maxThreads, std::chrono::milliseconds keepAlive = kKeepAlive)
        : mMaxThreads(maxThreads), mKeepAlive(keepAlive) {}
    ~WorkerPool();

    void Post(Job job);

    /// The threads that have not ended.
    [[nodiscard]] std::size_t ThreadCount();

private:
    struct Worker {
        std::jthread thread;
        bool ended = false;
    };

    void Work(Worker& self, const std::stop_token& stop);
    Job NextJob(Worker& self, const std::stop_token& stop);
    /// Joins the threads that have ended. Under the lock.
    void Reap();

    const std::size_t mMaxThreads;
    const std::chrono::milliseconds mKeepAlive;
    std::mutex mMutex;
    std::condition_variable_any mPosted;
    std::deque<Job> mJobs;
    std::size_t mIdle = 0;
    std::size_t mLive = 0;
    std::stop_source mStop;
    /// Last, so that the threads are joined before anything that they use goes.
    std::list<Worker> mWorkers;
};

}  // namespace runtime
