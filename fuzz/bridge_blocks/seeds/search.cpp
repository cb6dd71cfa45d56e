/*
 * Gives the linker the search family's seed writer, which seeds.h declares without a body.
 */
#include "bridge_blocks/families/search.h"

#include "bridge_blocks/seed_family.h"

template void bridge_blocks::WriteFamilySeeds<bridge_blocks::SearchMessages>(const std::filesystem::path& folder,
                                                                             std::uint8_t family);
