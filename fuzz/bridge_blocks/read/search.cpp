/*
 * Instantiates ReadFamily for search messages, whose address the target's table takes.
 */
#include "bridge_blocks/families/search.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::SearchMessages>(runtime::ByteView input);
