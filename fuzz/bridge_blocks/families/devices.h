#pragma once

#include "bridge_blocks.h"
#include "identity/model/devices.h"

namespace bridge_blocks {

/// The device messages, in the order of their table.
using DeviceMessages = Family<void IDENTITY_DEVICE_MESSAGES(BRIDGE_BLOCKS_MESSAGE)>;

}  // namespace bridge_blocks
