/*
 * Instantiates the consent family's reader, which the fuzz target links against.
 */
#include "bridge_blocks/families/consent.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::ConsentMessages>(runtime::ByteView input);
