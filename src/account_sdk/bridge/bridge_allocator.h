#pragma once

#include <cstdint>

namespace Ostra::Foundation::Utilities {

/// The heap of bridge blocks, which the native libraries share once Setup has run: either side may free what the other
/// allocated. Safe on any thread, since the native libraries call it on theirs.
class BridgeAllocator {
public:
    /// Takes `numberOfBytes` from the process heap into `block` and returns the count. Out of memory, and for a request
    /// of 0 or fewer bytes, it returns 0 and a null block; writers treat anything but a positive result as failure.
    static std::int32_t Allocate(std::int32_t numberOfBytes, void** block) noexcept;

    /// Returns a block to the heap. A null block is ignored.
    static void Deallocate(void* block) noexcept;

    /// Hands both functions to the native foundation library.
    static void Setup();

    /// Always -1: the heap keeps no count of allocations.
    static std::int32_t GetNumberOfAllocations() { return -1; }

    /// Blocks allocated and not yet returned, by either side: what tests and diagnostics watch for leaks.
    [[nodiscard]] static std::int64_t LiveBlocks() noexcept;
};

}  // namespace Ostra::Foundation::Utilities
