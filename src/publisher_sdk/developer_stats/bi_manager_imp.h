#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "publisher_sdk/common/arguments.h"

/// What BIManager forwards to. No failure reaches the caller: it goes to the debug log. Any thread may call, except
/// that initBi is for the main thread.
namespace QuillStats::BIMangerImp {

/// Only the first call counts, even if it fails.
void initBi(const std::string& prod, const std::string& channel, bool isDebug, const std::string& url);

/// Takes over "uid", "openId", "deviceId", "version", "unionid" and "platform", and unless they are empty,
/// "connection", "networkstatus" and "country".
void updateGameBiInfo(const Brae::TextMap& eventMap);

/// These ignore the empty text.
void updateGameUid(const std::string& value);
void updateGameUnionid(const std::string& value);

/// Appends the event's record to the log, if the library has been started and the lists allow it.
void SendMsg(const std::string& action, const Brae::OptionalMap& extMap = {});

/// Records a failure of the library itself as the event "BITryError".
void SendTryMsg(std::string_view errType, std::string_view msg);

/// SendTryMsg, after the debug line `prefix` and `msg`.
void ReportFailure(std::string_view prefix, std::string_view errType, std::string_view msg);

/// Whether the allow and block lists let the event be recorded.
[[nodiscard]] bool CheckBlackOrWhiteSwitch(std::string_view action);

/// The nearest whole millisecond since 1970.
[[nodiscard]] std::int64_t GetTimeStamp();

}  // namespace QuillStats::BIMangerImp
