/*
 * Runs the life of a component: Synchronize compares what its flags and its node call for with
 * mRunning, then calls the hooks and tells ComponentDriver. Routines and repeated calls hang on
 * two separate lifetimes, so each group can be stopped alone. Destruction goes through
 * AnnounceDestruction, which still calls hooks, and then Retire, which does not.
 */
#include "engine/scene/component.h"

#include "engine/loop/time.h"
#include "engine/scene/component_driver.h"
#include "engine/scene/node.h"
#include "runtime/log.h"

namespace engine {
namespace {
using detail::ComponentDriver;

// The lifetime is made on first use. Resetting it ends the whole group, and the next Join starts a
// new one.
runtime::Lifetime::Token Join(std::optional<runtime::Lifetime>& group) {
    if (!group) group.emplace();
    return group->Watch();
}

// With interval 2, a call due at 10 that runs at 10.1 is followed by one due at 12; if the action
// stalls until 15, the next is due at 15 and the missed ones are dropped. An interval of 0 leaves
// the loop after one call.
Routine Repeat(std::function<void()> action, double due, float interval) {
    do {
        co_await WaitSeconds(static_cast<float>(due - Time::PreciseNow()));
        runtime::Guarded(action);
        // Counted from when it was due, so that the calls do not drift; but a stall is not made up for.
        due = std::max(due + interval, Time::PreciseNow());
    } while (interval > 0);
}

}  // namespace

const std::string& Component::Name() const { return GetNode().Name(); }
void Component::SetName(std::string name) { GetNode().SetName(std::move(name)); }

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    // Before there is a node, only the wish is stored.
    if (mNode) Synchronize();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!mEnding && GetNode().ActiveInHierarchy()) return RunRoutine(std::move(routine), Join(mRoutines));
    runtime::LogError("A routine could not be started because the node '" + Name() + "' is inactive.");
    return {};
}

RoutineHandle Component::InvokeRepeating(std::function<void()> action, float delay, float interval) {
    if (mEnding) return {};
    return RunRoutine(Repeat(std::move(action), Time::PreciseNow() + delay, interval), Join(mInvocations));
}

void Component::OnFrame() { ComponentDriver::Get().DropFrameHook(*this); }
void Component::OnLateFrame() { ComponentDriver::Get().DropLateFrameHook(*this); }

void Component::Dismantle() {
    AnnounceDestruction();
    Retire();
    if (mNode) std::erase_if(mNode->mComponents, [this](const auto& component) { return component.get() == this; });
}

void Component::Synchronize() {
    if (!mCreated && !mEnding && mNode->ActiveInHierarchy()) {
        // Set before the hook, so that a SetEnabled call inside OnCreated does not run it again.
        mCreated = true;
        runtime::Guarded([this] { OnCreated(); });
    }
    if (!mNode->ActiveInHierarchy()) StopAllRoutines();

    // Worked out only after OnCreated, which may itself have disabled the component.
    const bool running = mEnabled && !mEnding && mNode->ActiveInHierarchy();
    if (running == mRunning) return;
    // Also set before the hooks: a nested call then sees the new state and does not repeat them.
    mRunning = running;
    if (running) {
        ComponentDriver::Get().Add(*this);
        runtime::Guarded([this] { OnEnabled(); });
    } else {
        ComponentDriver::Get().Remove(*this);
        runtime::Guarded([this] { OnDisabled(); });
    }
}

void Component::AnnounceDestruction() {
    // The exchange lets only the first call through. As mEnding is now set, Synchronize finds the
    // component not running, so OnDisabled comes before OnDestroyed.
    if (std::exchange(mEnding, true) || !mCreated) return;
    Synchronize();
    runtime::Guarded([this] { OnDestroyed(); });
}

void Component::Retire() {
    mEnding = true;
    StopAllRoutines();
    CancelInvocations();
    Bury();
}

}  // namespace engine
