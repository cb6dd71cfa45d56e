#pragma once

#include <string_view>

#include "publisher_sdk/developer_stats/config.h"
#include "runtime/value.h"

namespace QuillStats::BIUtils {

/// One line to standard output, whether or not the debug log is on. Never throws.
void WriteLine(std::string_view line);

void WriteDebugLine(std::string_view info);

/// The debug log. The parts are joined only if it is on. Any thread may call.
template <class... Parts>
void DLog(const Parts&... info) {
    if (Config::isDebug) WriteDebugLine((runtime::Value(info).ToString() + ...));
}

}  // namespace QuillStats::BIUtils
