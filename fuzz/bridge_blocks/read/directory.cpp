/*
 * Compiles the directory family's readers apart from those of other families.
 */
#include "bridge_blocks/families/directory.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::DirectoryMessages>(runtime::ByteView input);
