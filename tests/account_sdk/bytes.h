#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "account_sdk/bridge/marshal.h"

namespace support {

/// The first `size` bytes of a block, to hold against bytes written by hand.
[[nodiscard]] inline std::vector<std::uint8_t> BytesOf(const void* block, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(block);
    return {first, first + size};
}

/// The address in the slot at `offset` of a block.
[[nodiscard]] inline void* SlotOf(const void* block, std::size_t offset) {
    void* slot;
    std::memcpy(&slot, static_cast<const std::uint8_t*>(block) + offset, sizeof slot);
    return slot;
}

/// A block holding `bytes`, from the bridge heap, as the native side would hand it over.
[[nodiscard]] inline void* BlockOf(const std::vector<std::uint8_t>& bytes) {
    void* block = nullptr;
    Ostra::Foundation::Utilities::BridgeAllocator::Allocate(static_cast<std::int32_t>(bytes.size()), &block);
    std::memcpy(block, bytes.data(), bytes.size());
    return block;
}

/// Stores `pointer` in the slot at `offset` of `block`.
inline void PutSlot(void* block, std::size_t offset, void* pointer) {
    std::memcpy(static_cast<std::uint8_t*>(block) + offset, &pointer, sizeof pointer);
}

using Ostra::Foundation::Utilities::BridgeAllocator;

}  // namespace support
