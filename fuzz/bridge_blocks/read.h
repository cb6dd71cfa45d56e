#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

#include "bridge_blocks.h"

/// How the bridge_blocks fuzz target reads a block tree of one type. The readers of the identity families are
/// compiled one family per file, in read/, since together they are the largest part of the target's build.
namespace bridge_blocks {

using Reader = void (*)(runtime::ByteView);

/// Reads a block tree of T as the binding does, writes what it read again, and checks that every block was freed.
template <class T>
void ReadBack(runtime::ByteView input) {
    using Ostra::Foundation::Utilities::BridgeAllocator;
    using Ostra::Foundation::Utilities::MarshalUtility;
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

/// Reads the message of the family `Messages` that the first byte picks, from the rest. Defined in read_family.h, and
/// made in read/ for each family.
template <class Messages>
void ReadFamily(runtime::ByteView input);

}  // namespace bridge_blocks
