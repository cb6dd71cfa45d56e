#pragma once

#include <string_view>

#include "runtime/format.h"
#include "runtime/log.h"

namespace zorn::asset {

/// The content system's lines in the log. Formats have "{0}" placeholders.
class Logger {
public:
    /// Whether information is written; warnings and errors always are.
    static inline bool Loggable = true;

    template <class... Args>
    static void I(std::string_view format, const Args&... args) {
        if (Loggable) runtime::LogInfo(runtime::Format(format, args...));
    }

    template <class... Args>
    static void W(std::string_view format, const Args&... args) {
        runtime::LogWarning(runtime::Format(format, args...));
    }

    template <class... Args>
    static void E(std::string_view format, const Args&... args) {
        runtime::LogError(runtime::Format(format, args...));
    }
};

}  // namespace zorn::asset
