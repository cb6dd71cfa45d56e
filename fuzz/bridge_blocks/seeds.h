#pragma once

#include <cstdint>
#include <filesystem>

/// The seeds of the bridge_blocks fuzz target that hold identity messages, written by bridge_blocks_seeds.
namespace bridge_blocks {

/// The families' names, which start their seeds' names, in the order of Families.
inline constexpr const char* kFamilyNames[] = {"accounts",
                                               "personas",
                                               "search",
                                               "statuses",
                                               "profiles",
                                               "consent",
                                               "directory",
                                               "persona_references",
                                               "external_references",
                                               "platforms",
                                               "progressive_registration",
                                               "security",
                                               "devices"};

/// Writes into `folder` the seeds of the family `Messages`, which the first byte `family` picks. Defined in
/// seed_family.h, and made in seeds/ for each family, one per file, so that the families compile in parallel.
template <class Messages>
void WriteFamilySeeds(const std::filesystem::path& folder, std::uint8_t family);

}  // namespace bridge_blocks
