/*
 * Compiles the progressive registration readers, one ReadBack for each message type.
 */
#include "bridge_blocks/families/progressive_registration.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::ProgressiveRegistrationMessages>(runtime::ByteView input);
