#pragma once

#include "bridge_blocks.h"
#include "identity/model/platforms.h"

namespace bridge_blocks {

/// The platform messages, in the order of their table.
using PlatformMessages = Family<void IDENTITY_PLATFORM_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
