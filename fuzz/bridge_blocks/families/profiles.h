#pragma once

#include "bridge_blocks.h"
#include "identity/model/profiles.h"

namespace bridge_blocks {

/// The profile messages, in the order of their table.
using ProfileMessages = Family<void IDENTITY_PROFILE_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
