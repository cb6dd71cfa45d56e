/*
 * Compiles the platform family's seed writer, including the filling, thinning and read-back check
 * it uses.
 */
#include "bridge_blocks/families/platforms.h"

#include "bridge_blocks/seed_family.h"

template void bridge_blocks::WriteFamilySeeds<bridge_blocks::PlatformMessages>(const std::filesystem::path& folder,
                                                                               std::uint8_t family);
