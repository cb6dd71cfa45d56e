#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/errors.h"

/// The process's one log. Any thread may write to it.
namespace runtime {

enum class LogLevel { Info, Warning, Error, Exception };

void Log(LogLevel level, std::string_view message);

inline void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }
inline void LogException(const std::exception& error) { Log(LogLevel::Exception, Describe(error)); }
inline void LogException(const std::exception_ptr& error) { Log(LogLevel::Exception, Describe(error)); }

/// Receives each entry, on the thread that wrote it.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the sink, which at first writes to standard error, and returns the previous one once no other thread is
/// still in it: what that sink refers to may go as soon as this returns.
LogSink SetLogSink(LogSink sink);

/// Runs `action` where no error may pass: a hook, a thread, a destructor, a C entry point.
/// Logs what it throws, and returns whether it ran through.
template <class Action>
bool Guarded(Action&& action) noexcept {
    try {
        action();
        return true;
    } catch (...) {
        LogException(std::current_exception());
        return false;
    }
}

/// The caller's stack, one frame to a line.
[[nodiscard]] std::string StackTrace();

}  // namespace runtime
