#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/async/coroutine_manager.h"
#include "runtime/task.h"

namespace Zorn::Core {

/// A routine coupled with a task: code can await `Task`, or wait in a routine with `engine::WaitFor(request)`.
/// A request is held by `shared_ptr`, and can be started again once it has ended. Main thread only.
///
/// Its result is a `T`, usually the deriving class and the request itself, which is why the request refers to the
/// result weakly and `Task` is made when it is asked for: a stored task would make the request own itself.
template <class T>
class AsyncRequest : public runtime::Castable, public std::enable_shared_from_this<AsyncRequest<T>> {
public:
    using Pointer = std::shared_ptr<T>;

    /// Runs the routine, which is to call SetResult. The request stays alive for as long as the routine does.
    AsyncRequest& Start(engine::Routine rIEnum) {
        mAsyncResult.emplace();
        // Known before the first step, in which the routine may already complete the request.
        mHandler = CoroutineManager::Instance().CreateHandler();
        mHandler->StartHandler(KeepAlive(this->weak_from_this().lock(), std::move(rIEnum)));
        return *this;
    }

    /// Completes the task, so that awaiting code goes on; then stops the routine and calls CompletionCallback.
    void SetResult(Pointer rResult) {
        // The awaiting code may restart this request, and what it sets then belongs to the next run.
        const auto keepAlive = this->weak_from_this().lock();
        const auto handler = std::exchange(mHandler, nullptr);
        const auto callback = CompletionCallback;

        _result = rResult;
        mOtherResult = IsThis(rResult) ? nullptr : rResult;
        if (mAsyncResult) mAsyncResult->SetResult();
        CoroutineManager::Instance().Stop(handler);
        if (callback) callback(rResult);
    }

    /// Cancels the task; the routine goes on.
    void Cancel() {
        IsCanceled = true;
        if (mAsyncResult) mAsyncResult->SetCanceled();
    }

    /// Cancels the task if there is one, and only otherwise stops the routine.
    void Stop() {
        if (mAsyncResult) {
            mAsyncResult->SetCanceled();
        } else {
            CoroutineManager::Instance().Stop(mHandler);
        }
    }

    /// Gives the result once the present run has ended; fails with InvalidOperationError if there is no such run.
    [[nodiscard]] runtime::Task<Pointer> Task() {
        // Only weakly while it waits: a request whose routine was stopped for good must not keep itself alive
        // through the code that awaits it. Whoever completes the request holds it while that code goes on.
        const auto self = this->weak_from_this();
        const auto ended = runtime::Require(mAsyncResult, "The request's completion source").GetTask();
        co_await ended;
        const auto keepAlive = self.lock();
        if (!keepAlive) runtime::ThrowNull("The completed request");
        co_return keepAlive->Result();
    }

    [[nodiscard]] runtime::TaskStatus Status() const {
        return mAsyncResult ? mAsyncResult->Status() : runtime::TaskStatus::Pending;
    }

    /// Succeeded; a canceled request is not completed.
    [[nodiscard]] bool IsCompleted() const { return Status() == runtime::TaskStatus::Succeeded; }
    [[nodiscard]] bool IsRunning() const { return !IsCompleted(); }
    [[nodiscard]] bool KeepWaiting() const { return IsRunning(); }
    [[nodiscard]] Pointer Result() const { return _result.lock(); }

    /// Both drop the completion source, after which the request reads as pending.
    virtual void Dispose() { mAsyncResult.reset(); }
    virtual void Reset() { mAsyncResult.reset(); }

    bool IsCanceled = false;
    std::function<void(Pointer)> CompletionCallback;

    /// For a deriving request to show its progress.
    runtime::Value Current;

protected:
    engine::Ref<CoroutineHandler> mHandler;
    std::optional<runtime::TaskSource<>> mAsyncResult;

private:
    static engine::Routine KeepAlive(std::shared_ptr<AsyncRequest> /*request*/, engine::Routine routine) {
        co_await std::move(routine);
    }

    [[nodiscard]] bool IsThis(const Pointer& result) const {
        const auto self = this->weak_from_this();
        return !self.owner_before(result) && !result.owner_before(self);
    }

    std::weak_ptr<T> _result;
    Pointer mOtherResult;
};

/// A hosted routine that another one can wait for with `engine::WaitFor`.
template <class T>
class CoroutineRequest {
public:
    T& Start(engine::Routine rIEnum) {
        Handler = CoroutineManager::Instance().StartHandler(std::move(rIEnum));
        return static_cast<T&>(*this);
    }

    void Stop() { CoroutineManager::Instance().Stop(Handler); }
    [[nodiscard]] bool KeepWaiting() const { return Handler && (Handler->IsRunning || !Handler->IsCompleted); }

    engine::Ref<CoroutineHandler> Handler;
};

/// For a routine that reports yes or no.
class CoroutineBoolRequest : public CoroutineRequest<CoroutineBoolRequest> {
public:
    bool Result = false;
};

}  // namespace Zorn::Core
