#pragma once

#include "bridge_blocks.h"
#include "identity/model/personas.h"

namespace bridge_blocks {

/// The persona messages, in the order of their table.
using PersonaMessages = Family<void IDENTITY_PERSONA_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
