#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

#include "engine/loop/dispatcher.h"

namespace engine {

/// A result that one of the dispatcher's workers prepares, for an owner who polls it or cannot wait any longer.
/// Dropping it before a worker has begun saves the work.
template <class T>
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<T()> work) : mJob(std::make_shared<Job>(std::move(work))) {
        mResult = mJob->task.get_future();
        Dispatcher::RunAsync([weak = std::weak_ptr(mJob)] {
            if (const auto job = weak.lock()) job->RunOnce();
        });
    }

    [[nodiscard]] bool IsReady() const {
        return mResult.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    /// Gives the result or throws the work's error, once. Work that no worker has begun is done here, not waited for.
    T Take() {
        mJob->RunOnce();
        return mResult.get();
    }

private:
    struct Job {
        explicit Job(std::function<T()> work) : task(std::move(work)) {}

        void RunOnce() {
            if (!claimed.exchange(true)) task();
        }

        std::packaged_task<T()> task;
        std::atomic<bool> claimed = false;
    };

    std::shared_ptr<Job> mJob;
    std::future<T> mResult;
};

}  // namespace engine
