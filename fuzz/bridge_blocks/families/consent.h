#pragma once

#include "bridge_blocks.h"
#include "identity/model/consent.h"

namespace bridge_blocks {

/// The consent messages, in the order of their table.
using ConsentMessages = Family<void IDENTITY_CONSENT_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
