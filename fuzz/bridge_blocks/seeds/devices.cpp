/*
 * Compiles the device seed writer, with its choice of messages made at compile time.
 */
#include "bridge_blocks/families/devices.h"

#include "bridge_blocks/seed_family.h"

template void bridge_blocks::WriteFamilySeeds<bridge_blocks::DeviceMessages>(const std::filesystem::path& folder,
                                                                             std::uint8_t family);
