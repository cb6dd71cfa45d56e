/*
 * Instantiates the reader that dispatches among the platform messages by byte.
 */
#include "bridge_blocks/families/platforms.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::PlatformMessages>(runtime::ByteView input);
