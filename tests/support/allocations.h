#pragma once

#include <cstddef>

namespace support {

/// How often this thread has called `new` so far.
[[nodiscard]] std::size_t AllocationCount();

/// How often `action` calls `new` on this thread.
template <class Action>
[[nodiscard]] std::size_t AllocationsOf(Action&& action) {
    const auto before = AllocationCount();
    action();
    return AllocationCount() - before;
}

}  // namespace support
