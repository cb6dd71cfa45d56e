#pragma once

#include "bridge_blocks.h"
#include "identity/model/statuses.h"

namespace bridge_blocks {

/// The status messages, in the order of their table.
using StatusMessages = Family<void IDENTITY_STATUS_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
