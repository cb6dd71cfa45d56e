#include "runtime/log.h"

#include <array>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <span>
#include <utility>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include "runtime/immortal.h"
#include "runtime/type_name.h"

namespace runtime {
namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
    constexpr std::array kLabels{"info", "warning", "error", "exception"};
    const auto line = fmt::format("[{}] {}\n", kLabels[static_cast<std::size_t>(level)], message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

/// A sink as it was installed, with the calls of it under way.
struct Installed {
    LogSink sink;
    int calls = 0;
};

/// One call of a sink on this thread, inside any call that it made itself.
struct RunningCall {
    const Installed* installed;
    const RunningCall* outer;
};

thread_local const RunningCall* tRunning = nullptr;

struct CurrentSink {
    std::mutex mutex;
    std::condition_variable callEnded;
    std::shared_ptr<Installed> installed = std::make_shared<Installed>(Installed{WriteToStandardError});
};

}  // namespace

void Log(LogLevel level, std::string_view message) {
    auto& current = Immortal<CurrentSink>();
    std::shared_ptr<Installed> installed;
    {
        const std::scoped_lock lock(current.mutex);
        installed = current.installed;
        ++installed->calls;
    }
    // The sink runs without the lock, so that it may log itself; the count keeps a replacement waiting for it.
    struct Ending {
        CurrentSink& current;
        const std::shared_ptr<Installed>& installed;
        RunningCall call;
        ~Ending() {
            tRunning = call.outer;
            const std::scoped_lock lock(current.mutex);
            if (--installed->calls == 0 && installed != current.installed) current.callEnded.notify_all();
        }
    } ending{current, installed, {installed.get(), tRunning}};
    tRunning = &ending.call;
    if (installed->sink) installed->sink(level, message);
}

LogSink SetLogSink(LogSink sink) {
    auto& current = Immortal<CurrentSink>();
    std::unique_lock lock(current.mutex);
    auto previous = std::exchange(current.installed, std::make_shared<Installed>(Installed{std::move(sink)}));
    // Whatever the previous sink refers to may go once this returns. A sink that replaces itself cannot wait for
    // its own calls, only for those of other threads.
    int own = 0;
    for (const auto* call = tRunning; call; call = call->outer) own += call->installed == previous.get() ? 1 : 0;
    current.callEnded.wait(lock, [&] { return previous->calls <= own; });
    if (own > 0) return previous->sink;
    return std::move(previous->sink);
}

std::string StackTrace() {
    std::array<void*, 64> frames{};
    const auto count = static_cast<std::size_t>(backtrace(frames.data(), static_cast<int>(frames.size())));
    std::string text;
    for (void* frame : std::span(frames).first(count).subspan(count > 0 ? 1 : 0)) {
        Dl_info place{};
        const bool named = dladdr(frame, &place) != 0 && place.dli_sname != nullptr;
        text += fmt::format("  at {}\n", named ? Demangle(place.dli_sname) : fmt::format("{}", frame));
    }
    return text;
}

}  // namespace runtime
