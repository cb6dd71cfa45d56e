#include "engine/loop/wait.h"

#include "engine/loop/routine.h"
#include "engine/loop/time.h"

namespace engine {
namespace {

/// Steps that add up to a wait on paper fall short of it by their rounding.
constexpr double kTolerance = 1e-6;

Routine ResumeAfter(Wait wait, runtime::Continuation task) {
    co_await wait;
    task.Resume();
}

}  // namespace

bool Wait::IsOver() const {
    if (mKind == Kind::ScaledTime) return Time::PreciseNow() + kTolerance >= mDue;
    return !mKeepWaiting || !mKeepWaiting();
}

void Wait::await_suspend(std::coroutine_handle<> task) {
    const auto keepWaiting = [this] {
        try {
            return mKeepWaiting();
        } catch (...) {
            mError = std::current_exception();
            return false;
        }
    };
    RunRoutine(ResumeAfter(mKeepWaiting ? Wait(keepWaiting) : Wait(mKind, mDue), runtime::Continuation(task)));
}

Wait WaitSeconds(float scaledSeconds) { return {Wait::Kind::ScaledTime, Time::PreciseNow() + scaledSeconds}; }

}  // namespace engine
