#pragma once

#include <filesystem>

#include "support/loopback_server.h"

namespace support {

/// Makes the sample's built package this process's package, has `server` serve the sample's content, and points the
/// package's remote settings at it. `sampleContent` is the folder that the sample's build fills.
void StageSampleBoot(LoopbackServer& server, const std::filesystem::path& sampleContent);

}  // namespace support
