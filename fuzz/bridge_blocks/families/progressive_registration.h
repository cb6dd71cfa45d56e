#pragma once

#include "bridge_blocks.h"
#include "identity/model/progressive_registration.h"

namespace bridge_blocks {

/// The progressive registration messages, in the order of their table.
using ProgressiveRegistrationMessages = Family<void IDENTITY_PROGRESSIVE_REGISTRATION_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
