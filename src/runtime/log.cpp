#include "runtime/log.h"

#include <array>
#include <cstdio>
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

struct CurrentSink {
    std::mutex mutex;
    LogSink sink = WriteToStandardError;
};

}  // namespace

void Log(LogLevel level, std::string_view message) {
    auto& current = Immortal<CurrentSink>();
    std::unique_lock lock(current.mutex);
    const auto sink = current.sink;
    lock.unlock();
    if (sink) sink(level, message);
}

LogSink SetLogSink(LogSink sink) {
    auto& current = Immortal<CurrentSink>();
    const std::scoped_lock lock(current.mutex);
    return std::exchange(current.sink, std::move(sink));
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
