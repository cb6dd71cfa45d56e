#pragma once

#include <chrono>
#include <cstdint>

namespace support {

/// Whether a sanitizer runs this test.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

/// A bound on the wall time of a run, given as a user of a release build may wait for it. The sanitized builds are
/// unoptimised and check every access, which makes a whole client run several times slower, so there it is longer.
/// Not for a moment at which something is stopped on purpose: that is drawn from a run of the same build.
template <class Rep, class Period>
[[nodiscard]] constexpr auto TimeLimit(std::chrono::duration<Rep, Period> release) {
    constexpr int kSlowdown = kSanitized ? 6 : 1;
    return release * kSlowdown;
}

/// A bound on a run's peak memory, given as a release build holds it. The address sanitizer's shadow memory and its
/// quarantine of freed blocks add some times what the program holds, so there it is larger.
[[nodiscard]] constexpr std::int64_t MemoryLimit(std::int64_t release) { return release * (kSanitized ? 3 : 1); }

}  // namespace support
