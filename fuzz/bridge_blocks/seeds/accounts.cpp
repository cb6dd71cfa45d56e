/*
 * Instantiates the account family's seed writer, which bridge_blocks_seeds calls through the
 * declaration in seeds.h.
 */
#include "bridge_blocks/families/accounts.h"

#include "bridge_blocks/seed_family.h"

template void bridge_blocks::WriteFamilySeeds<bridge_blocks::AccountMessages>(const std::filesystem::path& folder,
                                                                              std::uint8_t family);
