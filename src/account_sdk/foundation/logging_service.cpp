/*
 * Forwards each logging call to the native service under this object's handle. calls::Invoke
 * serves the calls without a result, calls::Get names the managed type that a result is turned
 * into, and calls::CallBack registers a listener. Levels, file names and switches are not cached,
 * so each getter asks the native side again.
 */
#include "account_sdk/foundation/logging_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::foundation {

namespace calls = Ostra::Foundation::Utilities::calls;
using Text = ILoggingService::Text;
using Level = ILoggingService::LogLevel;

ILoggingService::~ILoggingService() { Finalise(native::ostra_foundation_ILoggingService_destroy); }

void ILoggingService::writeMessage(const Text& packageName, LogLevel level, const Text& title, const Text& message) {
    // The level sits between the package name and the title, so the three texts are not adjacent;
    // title and message can be swapped unnoticed.
    calls::Invoke(native::ostra_foundation_ILoggingService_writeMessage, m_handle, packageName, level, title, message);
}

void ILoggingService::setThresholdLogLevel(LogLevel threshold) {
    // The native side has no overloads: suffix _0 is the form without a package name, _1 the form
    // with one. The getters below pair up the same way.
    calls::Invoke(native::ostra_foundation_ILoggingService_setThresholdLogLevel_0, m_handle, threshold);
}

void ILoggingService::setThresholdLogLevel(const Text& packageName, LogLevel threshold) {
    calls::Invoke(native::ostra_foundation_ILoggingService_setThresholdLogLevel_1, m_handle, packageName, threshold);
}

Level ILoggingService::getThresholdLogLevel() {
    return calls::Get<Level>(native::ostra_foundation_ILoggingService_getThresholdLogLevel_0, m_handle);
}

Level ILoggingService::getThresholdLogLevel(const Text& packageName) {
    return calls::Get<Level>(native::ostra_foundation_ILoggingService_getThresholdLogLevel_1, m_handle, packageName);
}

bool ILoggingService::isConsoleLoggingEnabled() {
    return calls::Get<bool>(native::ostra_foundation_ILoggingService_isConsoleLoggingEnabled, m_handle);
}

void ILoggingService::enableConsoleLogging(bool enable) {
    calls::Invoke(native::ostra_foundation_ILoggingService_enableConsoleLogging, m_handle, enable);
}

void ILoggingService::enableFileLogging(bool enable) {
    calls::Invoke(native::ostra_foundation_ILoggingService_enableFileLogging, m_handle, enable);
}

void ILoggingService::setLogFileName(const Text& name) {
    calls::Invoke(native::ostra_foundation_ILoggingService_setLogFileName, m_handle, name);
}

Text ILoggingService::getLogFileName() {
    return calls::Get<Text>(native::ostra_foundation_ILoggingService_getLogFileName, m_handle);
}

void ILoggingService::deleteLogFiles(const Text& nameToDelete, const Text& newName) {
    // Both names are of the same type, so their order is all that tells the file to delete from
    // the new name.
    calls::Invoke(native::ostra_foundation_ILoggingService_deleteLogFiles, m_handle, nameToDelete, newName);
}

Text ILoggingService::getLogFilePath() {
    return calls::Get<Text>(native::ostra_foundation_ILoggingService_getLogFilePath, m_handle);
}

void ILoggingService::addLoggingCallback(
    const Ostra::Foundation::Utilities::Callback<std::optional<LogMessage>>& callback, LoggingCallbackMode mode) {
    // The native function takes the handle before the callback and the mode after it, hence two
    // separate tuples. std::tie holds references, which is enough for the length of this call.
    calls::CallBack(native::ostra_foundation_ILoggingService_addLoggingCallback, std::tie(m_handle), callback,
                    std::tie(mode));
}

std::shared_ptr<ILoggingService> LoggingService::getService(const std::shared_ptr<IHub>& hub) {
    return calls::Get<std::shared_ptr<ILoggingService>>(native::ostra_foundation_LoggingService_getService, hub);
}

void LoggingService::logFailure(const std::optional<std::string>& title, const std::optional<std::string>& message) {
    // Static and without a handle, so a failure can be logged before any service object has been
    // obtained.
    calls::Invoke(native::ostra_foundation_LoggingService_logFailure, title, message);
}

}  // namespace ostra::foundation
