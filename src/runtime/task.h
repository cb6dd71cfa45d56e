#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/errors.h"

namespace runtime {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

/// Owns a suspended coroutine. One that is dropped without being resumed is destroyed, and its locals with it.
class Continuation {
public:
    explicit Continuation(std::coroutine_handle<> coroutine) : mCoroutine(coroutine) {}
    Continuation(Continuation&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, {})) {}

    Continuation& operator=(Continuation&& other) noexcept {
        std::swap(mCoroutine, other.mCoroutine);
        return *this;
    }

    ~Continuation() {
        if (mCoroutine) mCoroutine.destroy();
    }

    void Resume() { std::exchange(mCoroutine, {}).resume(); }

private:
    std::coroutine_handle<> mCoroutine;
};

namespace detail {

/// What a task and its producer share, apart from the result.
class TaskCore {
public:
    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;
    ~TaskCore();

    [[nodiscard]] TaskStatus Status() const { return mStatus.load(std::memory_order_acquire); }

    /// True for the first caller only, who must then call Finish.
    bool Claim() { return !mClaimed.exchange(true); }
    void Finish(std::exception_ptr error);

    /// The producer is gone: if the task is still pending, nothing that awaits it will ever go on.
    void Abandon();

    /// False if the task has ended meanwhile and `coroutine` should simply go on.
    bool Suspend(std::coroutine_handle<> coroutine);
    void ThrowUnlessSucceeded();

private:
    std::atomic<TaskStatus> mStatus = TaskStatus::Pending;
    std::atomic<bool> mClaimed = false;
    std::atomic<bool> mObserved = false;
    std::exception_ptr mError;
    std::mutex mMutex;
    std::vector<Continuation> mWaiters;
    bool mAbandoned = false;
};

template <class T>
using TaskResult = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskCore {
    std::optional<TaskResult<T>> result;
};

template <class T>
class TaskPromise;

}  // namespace detail

/// The result of asynchronous work, and the return type of a coroutine that does it. Copies share the one result.
///
/// A coroutine starts at once. Any number of others may await it; they go on on the main thread, at once if the task
/// ends there. An error that nobody ever asked for is logged when the last copy goes, so a task may simply be dropped.
template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    /// A task that has already succeeded, with `T`'s default.
    Task() : mState(std::make_shared<detail::TaskState<T>>()) {
        mState->result.emplace();
        mState->Finish(nullptr);
    }

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : mState(std::move(state)) {}

    [[nodiscard]] TaskStatus Status() const { return mState->Status(); }
    [[nodiscard]] bool IsDone() const { return Status() != TaskStatus::Pending; }

    /// The result; throws the task's error, or InvalidOperationError while it is pending.
    T Result() const {
        mState->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return *mState->result;
    }

    [[nodiscard]] bool await_ready() const { return IsDone(); }
    bool await_suspend(std::coroutine_handle<> coroutine) const { return mState->Suspend(coroutine); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskState<T>> mState;
};

/// The producing end of a Task, for work that is no coroutine. Copies share the one task, which any thread may end; the
/// first outcome counts, and the others return false. If the last copy goes first, the task stays pending for good and
/// the coroutines that await it are destroyed.
template <class T = void>
class TaskSource {
public:
    [[nodiscard]] Task<T> GetTask() const { return Task<T>(mProducer->state); }
    [[nodiscard]] TaskStatus Status() const { return mProducer->state->Status(); }

    bool SetResult(detail::TaskResult<T> result = {}) const { return End(std::move(result), nullptr); }
    bool SetError(std::exception_ptr error) const { return End(std::nullopt, std::move(error)); }
    bool SetCanceled() const { return SetError(std::make_exception_ptr(CanceledError())); }

private:
    struct Producer {
        ~Producer() { state->Abandon(); }

        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    };

    bool End(std::optional<detail::TaskResult<T>> result, std::exception_ptr error) const {
        // Whoever goes on may drop this source.
        const auto state = mProducer->state;
        if (!state->Claim()) return false;
        state->result = std::move(result);
        state->Finish(std::move(error));
        return true;
    }

    std::shared_ptr<Producer> mProducer = std::make_shared<Producer>();
};

namespace detail {

template <class T>
class TaskPromiseBase {
public:
    ~TaskPromiseBase() { mState->Abandon(); }

    Task<T> get_return_object() { return Task<T>(mState); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { mError = std::current_exception(); }

    // Only here are the body's locals gone, which those who go on may count on.
    std::suspend_never final_suspend() noexcept {
        mState->Finish(std::move(mError));
        return {};
    }

protected:
    std::shared_ptr<TaskState<T>> mState = std::make_shared<TaskState<T>>();

private:
    std::exception_ptr mError;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    void return_value(T result) { this->mState->result.emplace(std::move(result)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() {}
};

}  // namespace detail
}  // namespace runtime
