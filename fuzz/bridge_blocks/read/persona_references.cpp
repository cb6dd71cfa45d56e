/*
 * Supplies the persona reference reader that the target's table points to.
 */
#include "bridge_blocks/families/persona_references.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::PersonaReferenceMessages>(runtime::ByteView input);
