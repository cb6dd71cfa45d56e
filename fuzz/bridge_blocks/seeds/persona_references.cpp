/*
 * Provides the persona reference seed writer that WriteFamilies calls by declaration.
 */
#include "bridge_blocks/families/persona_references.h"

#include "bridge_blocks/seed_family.h"

template void bridge_blocks::WriteFamilySeeds<bridge_blocks::PersonaReferenceMessages>(
    const std::filesystem::path& folder, std::uint8_t family);
