#pragma once

#include <cstdint>

/// An offline stand-in for the crash-reporting SDK, the native library "crashreporting".
namespace standins {

/// What its dependency checks report from now on. At first that is 0: all is available.
void SetCrashReportingStatus(std::int32_t status);

}  // namespace standins
