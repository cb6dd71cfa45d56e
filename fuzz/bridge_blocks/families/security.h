#pragma once

#include "bridge_blocks.h"
#include "identity/model/security.h"

namespace bridge_blocks {

/// The security messages, in the order of their table.
using SecurityMessages = Family<void IDENTITY_SECURITY_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
