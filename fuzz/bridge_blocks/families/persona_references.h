#pragma once

#include "bridge_blocks.h"
#include "identity/model/persona_references.h"

namespace bridge_blocks {

/// The persona reference messages, in the order of their table.
using PersonaReferenceMessages = Family<void IDENTITY_PERSONA_REFERENCE_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
