#pragma once

#include <functional>

/// The frame loop and the life of the application. Main thread only, unless said otherwise.
///
/// A frame is: Input, posted actions, OnStarted and OnFrame hooks, routines and waiting tasks, Animation, OnLateFrame
/// hooks, Layout, Render, end-of-frame waits, and destruction. What any of them throws is logged, and the frame goes
/// on.
namespace engine {

enum class Phase { Input, Animation, Layout, Render };

/// Runs `system` in that phase of every frame from now on, after those added before it.
void AddSystem(Phase phase, std::function<void()> system);

void RunFrame();

/// Sleeps for what the target frame rate leaves of the present frame.
void PaceFrame();

/// A load hook runs once, before the first scene is loaded.
void AddLoadHook(std::function<void()> hook);

/// Runs the load hooks that have not run yet, in order.
void RunLoadHooks();

/// A change is passed on to the components' OnAppPause and OnAppFocus.
[[nodiscard]] bool IsPaused();
void SetPaused(bool paused);
void SetFocused(bool focused);

/// Runs `action` each time the application is paused, after the components have been told.
void AtPause(std::function<void()> action);

/// Asks the program to end after this frame. Safe on any thread and in a signal handler.
void RequestQuit(int exitCode = 0);
[[nodiscard]] bool QuitRequested();
[[nodiscard]] int ExitCode();

/// Has Shutdown run `action`, the last added first: the place to join threads and to close devices.
void AtShutdown(std::function<void()> action);

/// Calls OnAppQuit, joins the dispatcher's workers, destroys every scene, drops whatever still waits, and runs the
/// AtShutdown actions. No frame follows.
void Shutdown();

}  // namespace engine
