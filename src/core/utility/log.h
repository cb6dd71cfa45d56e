#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "runtime/format.h"
#include "runtime/log.h"

namespace Zorn::Core::Utility {

/// Debug-only output is off.
[[nodiscard]] constexpr bool IsDebug() { return false; }

/// The log of the framework and the game. Any thread may write. A text that comes with arguments is a composite format
/// (see runtime::Format); one that comes alone is written as it is.
namespace Log {

constexpr std::string_view DEBUG_LOG = "DEBUG_LOG";
constexpr std::string_view COLOR_RED = "A83131";
constexpr std::string_view COLOR_ORANGE = "DE4D08";
constexpr std::string_view COLOR_YELLOW = "D5CB6C";
constexpr std::string_view COLOR_GREEN = "33B1B0";
constexpr std::string_view COLOR_BLUE = "2762BD";
constexpr std::string_view COLOR_PURPLE = "865FC5";

template <class... Args>
[[nodiscard]] std::string Compose(std::string_view format, const Args&... args) {
    return sizeof...(args) == 0 ? std::string(format) : runtime::Format(format, args...);
}

template <class... Args>
void Print(std::string_view format, const Args&... args) {
    runtime::LogInfo(Compose(format, args...));
}

template <class... Args>
void PrintWarning(std::string_view format, const Args&... args) {
    runtime::LogWarning(Compose(format, args...));
}

inline void PrintError(const runtime::Value& message) { runtime::LogError(message.ToString()); }

template <class First, class... Rest>
void PrintError(std::string_view format, const First& first, const Rest&... args) {
    runtime::LogError(runtime::Format(format, first, args...));
}

/// With the stack of the caller, and the name of `context` if there is one.
void PrintException(const std::exception& exception, engine::Ref<engine::Object> context = {});

/// Writes the caller's stack as a warning.
void StackInfo();

/// Coloured and on-screen output shows in debug builds only. The text is still built, so a bad format is noticed.
template <class... Args>
void PrintColor(std::string_view color, std::string_view format, const Args&... args) {
    const auto text = runtime::Format("<color={0}>{1}</color>", color, Compose(format, args...));
    if (IsDebug()) Print(text);
}

inline void PrintColorGUI(std::string_view color, std::string_view content) { PrintColor(color, content); }

/// Takes a content, a format with its arguments, or a colour before those.
template <class... Args>
void PrintGUI(std::string_view /*first*/, const Args&... /*rest*/) {}

}  // namespace Log
}  // namespace Zorn::Core::Utility
