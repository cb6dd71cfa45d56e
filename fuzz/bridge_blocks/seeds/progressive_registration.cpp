/*
 * Instantiates WriteFamilySeeds for progressive registration, where its message choices are
 * evaluated.
 */
#include "bridge_blocks/families/progressive_registration.h"

#include "bridge_blocks/seed_family.h"

template void bridge_blocks::WriteFamilySeeds<bridge_blocks::ProgressiveRegistrationMessages>(
    const std::filesystem::path& folder, std::uint8_t family);
