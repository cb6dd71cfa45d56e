#pragma once

#include "bridge_blocks.h"
#include "identity/model/external_references.h"

namespace bridge_blocks {

/// The external reference messages, in the order of their table.
using ExternalReferenceMessages = Family<void IDENTITY_EXTERNAL_REFERENCE_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
