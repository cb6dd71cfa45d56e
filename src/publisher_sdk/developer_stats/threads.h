#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace QuillStats {

/// Sleeps for `time`, or until `stop` is requested. Returns whether the thread should go on.
inline bool Pause(std::chrono::milliseconds time, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

/// Asks the thread to stop and waits for it; harmless if it has been stopped before.
inline void StopAndJoin(std::jthread& thread) {
    thread.request_stop();
    if (thread.joinable()) thread.join();
}

}  // namespace QuillStats
