#pragma once

#include <string>
#include <vector>

#include "runtime/value.h"

/// What the stand-ins were asked to do, for tests to read. Any thread may call.
namespace standins {

struct Call {
    /// The stand-in and the operation: "analytics.logEvent".
    std::string name;
    runtime::ValueList arguments;
    /// Whether the caller had a local frame of the plug-in bridge open.
    bool inFrame = false;
};

/// Only the latest calls are kept, so that a long run does not grow.
void RecordCall(std::string name, runtime::ValueList arguments = {});

/// The calls since the last take, oldest first.
[[nodiscard]] std::vector<Call> TakeCalls();

}  // namespace standins
