#include <algorithm>
#include <array>
#include <cstddef>

#include "bridge_blocks/families.h"
#include "bridge_blocks/read.h"
#include "support/target.h"

namespace {

using namespace bridge_blocks;

template <class... Family>
constexpr auto Readers(Types<Family...> /*families*/) {
    constexpr auto bridged = ReadersOf(Bridged());
    std::array<Reader, bridged.size() + sizeof...(Family)> readers{};
    std::copy(bridged.begin(), bridged.end(), readers.begin());
    std::size_t at = bridged.size();
    ((readers[at++] = ReadFamily<Family>), ...);
    return readers;
}

}  // namespace

// The first byte picks the type: one of the bridge's own, or a family of identity messages, whose message the
// second byte picks, so that every message's reader is reached. The rest makes the blocks.
void Fuzz(runtime::ByteView input) {
    static constexpr auto kReaders = Readers(Families());
    if (input.empty()) return;
    kReaders[input[0] % kReaders.size()](input.subspan(1));
}
