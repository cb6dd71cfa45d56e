#pragma once

#include "bridge_blocks.h"
#include "identity/model/directory.h"

namespace bridge_blocks {

/// The directory messages, in the order of their table.
using DirectoryMessages = Family<void IDENTITY_DIRECTORY_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
