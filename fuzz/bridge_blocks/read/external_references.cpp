/*
 * Instantiates ReadFamily for external references, pulling in each message's ReadBack.
 */
#include "bridge_blocks/families/external_references.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::ExternalReferenceMessages>(runtime::ByteView input);
