/*
 * Compiles the status family's seed writer; the caller passes the family byte that starts each
 * seed.
 */
#include "bridge_blocks/families/statuses.h"

#include "bridge_blocks/seed_family.h"

template void bridge_blocks::WriteFamilySeeds<bridge_blocks::StatusMessages>(const std::filesystem::path& folder,
                                                                             std::uint8_t family);
