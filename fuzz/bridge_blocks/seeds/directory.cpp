/*
 * Supplies WriteFamilySeeds for directory messages, so that the seed program links without
 * including seed_family.h.
 */
#include "bridge_blocks/families/directory.h"

#include "bridge_blocks/seed_family.h"

template void bridge_blocks::WriteFamilySeeds<bridge_blocks::DirectoryMessages>(const std::filesystem::path& folder,
                                                                                std::uint8_t family);
