#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "bridge_blocks.h"
#include "support/target.h"

namespace {

using namespace bridge_blocks;
using Ostra::Foundation::Utilities::BridgeAllocator;
using Ostra::Foundation::Utilities::MarshalUtility;
using Reader = void (*)(runtime::ByteView);

/// Reads a block tree of T as the binding does, writes what it read again, and checks that every block was freed.
template <class T>
void ReadBack(runtime::ByteView input) {
    const auto live = BridgeAllocator::LiveBlocks();
    NativeSide native(input);
    void* block = native.Block<T>();
    T value{};
    (void)MarshalUtility::ReadFromBridge(block, value);
    if (BridgeAllocator::LiveBlocks() != live) throw std::logic_error("A read left blocks behind.");
    MarshalUtility::Discard<T>(MarshalUtility::Serialize(value));
    if (BridgeAllocator::LiveBlocks() != live) throw std::logic_error("A write and discard left blocks behind.");
}

template <class... T>
constexpr std::array<Reader, sizeof...(T)> ReadersOf(Types<T...> /*types*/) {
    return {ReadBack<T>...};
}

/// The family's message that the first byte picks, from the rest.
template <class Messages>
void ReadFamily(runtime::ByteView input) {
    static constexpr auto kReaders = ReadersOf(Messages());
    if (input.empty()) return;
    kReaders[input[0] % kReaders.size()](input.subspan(1));
}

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
