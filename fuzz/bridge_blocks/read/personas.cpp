/*
 * Compiles the persona readers here, since read.h holds only a declaration.
 */
#include "bridge_blocks/families/personas.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::PersonaMessages>(runtime::ByteView input);
