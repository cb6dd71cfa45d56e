#pragma once

#include <functional>

/// Moves work between the main thread and a pool of workers. Any thread may call; what an action throws is logged.
namespace engine::Dispatcher {

/// Runs `job` on a worker. Jobs start in order, no more than WorkerLimit at a time.
void RunAsync(std::function<void()> job);

/// Runs `action` at the start of the next frame, or once `delay` seconds of scaled time have passed after that.
void QueueOnMainThread(std::function<void()> action, float delay = 0);

/// The device's processors, less one if it has more than four.
[[nodiscard]] int WorkerLimit();

/// For shut-down: drops the jobs that have not begun and waits for the others.
void JoinWorkers();

}  // namespace engine::Dispatcher
