#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iterator>

#include "bridge_blocks/families.h"
#include "bridge_blocks/seeds.h"

namespace {

using namespace bridge_blocks;

static_assert(std::size(kFamilyNames) == Families::kCount);

template <class... Family>
void WriteFamilies(const std::filesystem::path& folder, Types<Family...> /*families*/) {
    auto family = static_cast<std::uint8_t>(Bridged::kCount);
    (WriteFamilySeeds<Family>(folder, family++), ...);
}

}  // namespace

/// Writes the identity seeds of the bridge_blocks fuzz target, which seed_family.h chooses, into the folder it is
/// given.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bridge_blocks_seeds FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        WriteFamilies(argv[1], Families());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
