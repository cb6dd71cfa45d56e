#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a Routine or a Task can `co_await`, on the main thread. It always suspends: a wait that is already over still
/// lasts until the next frame. Waits end after the frame's OnFrame hooks, in the order in which their coroutines began.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, ScaledTime };

    Wait() = default;
    Wait(Kind kind, double due) : mKind(kind), mDue(due) {}
    explicit Wait(std::function<bool()> keepWaiting) : mKeepWaiting(std::move(keepWaiting)) {}

    [[nodiscard]] bool EndsWithFrame() const { return mKind == Kind::EndOfFrame; }
    [[nodiscard]] bool IsOver() const;

    [[nodiscard]] bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> task);

    void await_resume() const {
        if (mError) std::rethrow_exception(mError);
    }

private:
    Kind mKind = Kind::Frame;
    double mDue = 0;
    std::function<bool()> mKeepWaiting;
    std::exception_ptr mError;
};

[[nodiscard]] inline Wait NextFrame() { return {}; }

/// Until this frame has been drawn; the one wait that can end in the frame in which it began.
[[nodiscard]] inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

[[nodiscard]] Wait WaitSeconds(float scaledSeconds);

/// The condition is asked once a frame. What it throws ends the routine, or is thrown into the task.
/// Give a lambda that captures more than references and pointers a name first: g++ 12 destroys such a temporary twice.
[[nodiscard]] inline Wait WaitWhile(std::function<bool()> condition) { return Wait(std::move(condition)); }
[[nodiscard]] inline Wait WaitUntil(std::function<bool()> condition) { return Wait(std::not_fn(std::move(condition))); }

/// While the object behind a pointer or handle is there and says `KeepWaiting()`.
template <class Pointer>
    requires requires(const Pointer& object) { object->KeepWaiting(); }
[[nodiscard]] Wait WaitFor(Pointer object) {
    return Wait([object = std::move(object)] { return object && object->KeepWaiting(); });
}

}  // namespace engine
