#include "engine/loop/routine.h"

#include <vector>

#include "engine/loop/time.h"
#include "runtime/immortal.h"
#include "runtime/log.h"

namespace engine {

/// A started routine, with the ones that run inside it.
class detail::RoutineRun {
public:
    RoutineRun(Routine routine, std::optional<runtime::Lifetime::Token> guard) : mGuard(guard) {
        Push(std::move(routine));
    }

    ~RoutineRun() {
        // Innermost first, as a stack unwinds: a nested routine may refer to its caller's locals.
        while (!mStack.empty()) mStack.pop_back();
    }

    [[nodiscard]] bool IsRunning() const { return !mStopped && (!mGuard || mGuard->IsAlive()); }
    void Stop() { mStopped = true; }

    void Start() {
        if (!runtime::Guarded([this] { RunToNextWait(); })) Stop();
    }

    void StepIfDue(bool endOfFrame) {
        if (!IsRunning() || mWait.EndsWithFrame() != endOfFrame) return;
        if (!endOfFrame && mWaitingSince == Time::FrameCount()) return;
        const auto step = [this] {
            if (mWait.IsOver()) RunToNextWait();
        };
        if (!runtime::Guarded(step)) Stop();
    }

private:
    struct Level {
        Routine routine;
        std::uint64_t waitsBefore;
    };

    void Push(Routine routine) {
        if (!routine.mCoroutine) throw runtime::ArgumentError("The routine has already been started.");
        mStack.push_back({std::move(routine), mWaits});
    }

    void BeginWait(Wait wait) {
        mWait = std::move(wait);
        mWaitingSince = Time::FrameCount();
        ++mWaits;
    }

    void RunToNextWait() {
        while (IsRunning()) {
            const auto coroutine = mStack.back().routine.mCoroutine;
            auto& promise = coroutine.promise();
            coroutine.resume();

            if (promise.error) std::rethrow_exception(promise.error);
            if (promise.nested) {
                Push(*std::exchange(promise.nested, std::nullopt));
                continue;
            }
            if (!coroutine.done()) return BeginWait(std::move(promise.wait));

            const bool waited = mStack.back().waitsBefore != mWaits;
            mStack.pop_back();
            if (mStack.empty()) return Stop();
            if (!waited) return BeginWait(NextFrame());
        }
    }

    std::vector<Level> mStack;
    std::optional<runtime::Lifetime::Token> mGuard;
    Wait mWait;
    std::int64_t mWaitingSince = 0;
    std::uint64_t mWaits = 0;
    bool mStopped = false;
};

namespace {

struct Runs : std::vector<std::shared_ptr<detail::RoutineRun>> {};

void Step(bool endOfFrame) {
    auto& runs = runtime::Immortal<Runs>();
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->StepIfDue(endOfFrame);

    // Dropped one by one, because the destructors of their locals may start further routines.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i]->IsRunning()) std::exchange(runs[i], nullptr).reset();
    }
    std::erase(runs, nullptr);
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto run = mRun.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = mRun.lock()) run->Stop();
}

RoutineHandle RunRoutine(Routine routine, std::optional<runtime::Lifetime::Token> guard) {
    const auto run = std::make_shared<detail::RoutineRun>(std::move(routine), guard);
    runtime::Immortal<Runs>().push_back(run);
    run->Start();
    return RoutineHandle(run);
}

void detail::StepRoutines() { Step(false); }
void detail::StepEndOfFrameRoutines() { Step(true); }

void detail::DiscardRoutines() {
    auto& runs = runtime::Immortal<Runs>();
    while (!runs.empty()) std::exchange(runs, {}).clear();
}

}  // namespace engine
