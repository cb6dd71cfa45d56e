#pragma once

#include "bridge_blocks.h"
#include "identity/model/search.h"

namespace bridge_blocks {

/// The search messages, in the order of their table.
using SearchMessages = Family<void IDENTITY_SEARCH_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
