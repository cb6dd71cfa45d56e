/*
 * Compiles ReadFamily for the account messages, with a ReadBack for each.
 */
#include "bridge_blocks/families/accounts.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::AccountMessages>(runtime::ByteView input);
