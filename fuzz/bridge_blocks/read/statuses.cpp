/*
 * Compiles the status family's reader for the fuzz target to call.
 */
#include "bridge_blocks/families/statuses.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::StatusMessages>(runtime::ByteView input);
