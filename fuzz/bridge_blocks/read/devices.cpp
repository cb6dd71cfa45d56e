/*
 * Gives the linker ReadFamily for device messages, which read.h only declares.
 */
#include "bridge_blocks/families/devices.h"

#include "bridge_blocks/read_family.h"

template void bridge_blocks::ReadFamily<bridge_blocks::DeviceMessages>(runtime::ByteView input);
