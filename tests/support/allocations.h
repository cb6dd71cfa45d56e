#pragma once

#include <cstddef>

namespace support {

/// How often this thread has called `new` so far.
[[nodiscard]] std::size_t AllocationCount();

/// The bytes of the blocks of `new` that are not deleted yet, on all threads. A C library's own allocations, such as a
/// graphics driver's caches, are not among them.
[[nodiscard]] std::size_t LiveHeapBytes();

/// How often `action` calls `new` on this thread.
template <class Action>
[[nodiscard]] std::size_t AllocationsOf(Action&& action) {
    const auto before = AllocationCount();
    action();
    return AllocationCount() - before;
}

}  // namespace support
