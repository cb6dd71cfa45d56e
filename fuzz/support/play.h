#pragma once

#include <string>

#include "runtime/bytes.h"

/// What became of one input. A reader turns bytes down by throwing a runtime::Error or by logging an error and going
/// on without them; either makes the input refused, and `reason` says the first such word.
struct Verdict {
    bool refused = false;
    std::string reason;
};

/// For a target whose step turns down most inputs for reasons that say nothing of them (a gzip file that holds no
/// table, bytes that were never encrypted): what was logged until now does not make the present input refused.
void DisregardLoggedErrors();

/// Feeds `input` to the target with the log silenced. Anything but a runtime::Error that the target throws passes
/// through: that is a finding.
Verdict Play(runtime::ByteView input);
