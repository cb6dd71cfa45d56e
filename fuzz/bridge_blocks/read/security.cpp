/*
 * Makes the security family's reader, including its table of ReadBack functions.
 */
#include "bridge_blocks/families/security.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::SecurityMessages>(runtime::ByteView input);
