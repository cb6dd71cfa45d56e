#include "engine/loop/loop.h"

#include <array>
#include <atomic>
#include <deque>
#include <thread>
#include <vector>

#include "engine/loop/dispatcher.h"
#include "engine/loop/routine.h"
#include "engine/loop/time.h"
#include "engine/scene/component_driver.h"
#include "engine/scene/scene.h"
#include "runtime/immortal.h"
#include "runtime/log.h"
#include "runtime/main_thread.h"

namespace engine {
namespace {
using detail::ComponentDriver;

/// In a deque, so that adding one does not move the one that is running.
using Actions = std::deque<std::function<void()>>;

struct Loop {
    std::array<Actions, static_cast<std::size_t>(Phase::Render) + 1> systems;
    Actions loadHooks;
    Actions pauseActions;
    Actions shutdownActions;
    double nextFrameDue = 0;
    bool paused = false;
    bool focused = true;
};

constinit std::atomic<bool> gQuitRequested = false;
constinit std::atomic<int> gExitCode = 0;

Loop& TheLoop() { return runtime::Immortal<Loop>(); }

void RunAll(const Actions& actions) {
    for (std::size_t i = 0; i < actions.size(); ++i) runtime::Guarded(actions[i]);
}

void RunSystems(Phase phase) { RunAll(TheLoop().systems[static_cast<std::size_t>(phase)]); }

void DropEverythingPending() {
    detail::DiscardRoutines();
    runtime::DiscardPostedActions();
    detail::CollectDestroyed();
}

}  // namespace

void AddSystem(Phase phase, std::function<void()> system) {
    TheLoop().systems[static_cast<std::size_t>(phase)].push_back(std::move(system));
}

void RunFrame() {
    Time::BeginFrame();
    RunSystems(Phase::Input);
    runtime::RunPostedActions();
    ComponentDriver::Get().RunFrameHooks();
    detail::StepRoutines();
    RunSystems(Phase::Animation);
    ComponentDriver::Get().RunLateFrameHooks();
    RunSystems(Phase::Layout);
    RunSystems(Phase::Render);
    detail::StepEndOfFrameRoutines();
    detail::CollectDestroyed();
}

void PaceFrame() {
    if (Time::TargetFrameRate() <= 0) return;
    // Counted from when the last frame was due, so that oversleeping does not add up; a late frame is not made up for.
    auto& due = TheLoop().nextFrameDue;
    const double now = Time::RealTime();
    due = std::max(due + 1.0 / Time::TargetFrameRate(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
}

void AddLoadHook(std::function<void()> hook) { TheLoop().loadHooks.push_back(std::move(hook)); }

void RunLoadHooks() {
    for (auto& hooks = TheLoop().loadHooks; !hooks.empty(); hooks.pop_front()) runtime::Guarded(hooks.front());
}

bool IsPaused() { return TheLoop().paused; }

void SetPaused(bool paused) {
    if (std::exchange(TheLoop().paused, paused) == paused) return;
    ComponentDriver::AnnouncePause(paused);
    if (paused) RunAll(TheLoop().pauseActions);
}

void AtPause(std::function<void()> action) { TheLoop().pauseActions.push_back(std::move(action)); }

void SetFocused(bool focused) {
    if (std::exchange(TheLoop().focused, focused) != focused) ComponentDriver::AnnounceFocus(focused);
}

void RequestQuit(int exitCode) {
    if (exitCode != 0) gExitCode = exitCode;
    gQuitRequested = true;
}

bool QuitRequested() { return gQuitRequested; }
int ExitCode() { return gExitCode; }

void AtShutdown(std::function<void()> action) { TheLoop().shutdownActions.push_back(std::move(action)); }

void Shutdown() {
    ComponentDriver::AnnounceQuit();
    Dispatcher::JoinWorkers();
    for (const auto& scene : Scene::All()) DestroyNow(scene);
    DropEverythingPending();

    for (auto& actions = TheLoop().shutdownActions; !actions.empty();) {
        const auto action = std::move(actions.back());
        actions.pop_back();
        runtime::Guarded(action);
    }
    DropEverythingPending();
}

}  // namespace engine
