#pragma once

#include <functional>

/// The main thread is the one that started the process. Any thread may hand it work.
namespace runtime {

[[nodiscard]] bool IsMainThread();

/// Queues `action` for the next RunPostedActions, also when called on the main thread.
void PostToMainThread(std::function<void()> action);

/// Runs what had been posted when the call began, in order, logging what they throw. The frame loop calls it.
void RunPostedActions();

/// Drops what is queued without running it, at shut-down.
void DiscardPostedActions();

}  // namespace runtime
