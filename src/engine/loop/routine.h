#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/loop/wait.h"
#include "runtime/lifetime.h"
#include "runtime/task.h"

namespace engine {
namespace detail {
class RoutinePromise;
class RoutineRun;
}  // namespace detail

/// A coroutine that the frame loop steps. Calling it does nothing yet; once started it runs at once to its first wait.
/// It can `co_await` a Wait, a Task, a RoutineHandle, or another Routine, which then runs inside it. Each of these
/// costs at least a frame. What it throws is logged and ends it, with the routines that it runs inside. Main thread
/// only.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : mCoroutine(coroutine) {}
    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, {})) {}

    Routine& operator=(Routine&& other) noexcept {
        std::swap(mCoroutine, other.mCoroutine);
        return *this;
    }

    ~Routine() {
        if (mCoroutine) mCoroutine.destroy();
    }

private:
    friend detail::RoutineRun;

    std::coroutine_handle<promise_type> mCoroutine;
};

/// Refers to a started routine without keeping it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : mRun(std::move(run)) {}

    [[nodiscard]] bool IsRunning() const;

    /// The routine does not go on past its present wait or, stopped from inside itself, past its next one.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineRun> mRun;
};

/// Starts a routine that belongs to no component. With a `guard` it stops when that lifetime ends.
RoutineHandle RunRoutine(Routine routine, std::optional<runtime::Lifetime::Token> guard = {});

namespace detail {

/// Where a suspending routine leaves what it waits for.
class RoutinePromise {
public:
    Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait awaited) {
        wait = std::move(awaited);
        return {};
    }

    std::suspend_always await_transform(Routine routine) {
        nested = std::move(routine);
        return {};
    }

    std::suspend_always await_transform(const RoutineHandle& other) {
        return await_transform(WaitWhile([other] { return other.IsRunning(); }));
    }

    template <class T>
    auto await_transform(const runtime::Task<T>& task) {
        struct Awaiter : std::suspend_always {
            T await_resume() const { return task.Result(); }

            runtime::Task<T> task;
        };
        wait = WaitUntil([task] { return task.IsDone(); });
        return Awaiter{{}, task};
    }

    Wait wait;
    std::optional<Routine> nested;
    std::exception_ptr error;
};

/// For the frame loop: resumes the routines whose wait is over.
void StepRoutines();
void StepEndOfFrameRoutines();
void DiscardRoutines();

}  // namespace detail
}  // namespace engine
