/*
 * Provides the profile family's ReadFamily as a definition for the linker.
 */
#include "bridge_blocks/families/profiles.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::ProfileMessages>(runtime::ByteView input);
