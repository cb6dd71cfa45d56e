/*
 * Instantiates the seed writer for external references, apart from other families.
 */
#include "bridge_blocks/families/external_references.h"

#include "bridge_blocks/seed_family.h"

template void bridge_blocks::WriteFamilySeeds<bridge_blocks::ExternalReferenceMessages>(
    const std::filesystem::path& folder, std::uint8_t family);
