#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/foundation/hub.h"
#include "account_sdk/foundation/timestamp.h"

namespace ostra::foundation {

/// The platform's log: writing to it, thresholds per package, log files, and a listener for its messages.
/// From the hub or LoggingService::getService. Any thread; secrets do not belong in its messages.
class ILoggingService : public HandleObject {
public:
    enum class LogLevel : std::uint8_t {
        ALL = 0,
        kAll = 0,
        VERBOSE = 1,
        kVerbose = 1,
        DBG = 2,
        kDebug = 2,
        DEBUG = 2,
        INFO = 4,
        kInfo = 4,
        WARN = 8,
        kWarn = 8,
        ERR = 16,
        kError = 16,
        FATAL = 32,
        kFatal = 32,
        NONE = 255,
        kNone = 255,
    };

    /// When the native side delivers to a logging callback: while the hub pumps, or as each message is written (on
    /// the writing thread).
    enum class LoggingCallbackMode : std::uint8_t { OnInvokeCallbacks = 0, Immediate = 1 };

    struct LogMessage : Ostra::Foundation::Utilities::Record<LogMessage> {
        LogLevel level = LogLevel::ALL;
        std::optional<std::string> title;
        std::optional<std::string> message;
        std::optional<Timestamp> timestamp;

        static constexpr auto Fields() {
            return std::tuple(&LogMessage::level, &LogMessage::title, &LogMessage::message, &LogMessage::timestamp);
        }
        bool operator==(const LogMessage&) const = default;
    };

    using Text = std::optional<std::string>;

    using HandleObject::HandleObject;
    ~ILoggingService() override;

    void writeMessage(const Text& packageName, LogLevel level, const Text& title, const Text& message);
    void setThresholdLogLevel(LogLevel threshold);
    void setThresholdLogLevel(const Text& packageName, LogLevel threshold);
    [[nodiscard]] LogLevel getThresholdLogLevel();
    [[nodiscard]] LogLevel getThresholdLogLevel(const Text& packageName);
    [[nodiscard]] bool isConsoleLoggingEnabled();
    void enableConsoleLogging(bool enable);
    void enableFileLogging(bool enable);
    void setLogFileName(const Text& name);
    [[nodiscard]] Text getLogFileName();
    void deleteLogFiles(const Text& nameToDelete, const Text& newName);
    [[nodiscard]] Text getLogFilePath();

    /// Registers a listener for good; throws InvalidOperationError for a callback without an action.
    void addLoggingCallback(const Ostra::Foundation::Utilities::Callback<std::optional<LogMessage>>& callback,
                            LoggingCallbackMode mode);
};

class LoggingService {
public:
    [[nodiscard]] static std::shared_ptr<ILoggingService> getService(const std::shared_ptr<IHub>& hub);
    static void logFailure(const std::optional<std::string>& title, const std::optional<std::string>& message);
};

}  // namespace ostra::foundation
