#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

/// A seeded generator that gives the same numbers on every device, and the process's clocks.
namespace Zorn::Core {

/// Xorshift over 128 bits of state. One per thread.
class RandGenerator {
public:
    explicit RandGenerator(std::uint32_t seed = 0) { SetSeed(seed); }

    /// The seed until the first draw; every draw moves it.
    [[nodiscard]] std::uint32_t GetSeed() const { return x; }

    /// From 0 to 1, both included.
    float Range01() { return GetFloat(); }

    /// `max` near a small draw and `min` at 1; the bounds may come in either order.
    float Range(float min, float max);

    /// In [min, max) when min < max, in (max, min] when min > max; `min` without a draw when they are equal.
    std::int32_t Range(std::int32_t min, std::int32_t max);

private:
    std::uint32_t Get();
    float GetFloat() { return GetFloatFromInt(Get()); }
    void SetSeed(std::uint32_t seed);
    [[maybe_unused]] float GetSignedFloat() { return GetFloat() * 2.0f - 1.0f; }
    static float GetFloatFromInt(std::uint32_t value);
    [[maybe_unused]] static std::uint32_t GetByteFromInt(std::uint32_t value) { return value >> 15; }

    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;
    std::uint32_t w = 0;
};

/// One stopwatch of real time for the process, which the boot resets. Main thread.
class RealTimer {
public:
    static void Reset();
    /// Since the last Reset; 0 before the first.
    [[nodiscard]] static std::int64_t elapsedMilliseconds();
    [[nodiscard]] static double elapsedSeconds();

private:
    static inline std::optional<std::chrono::nanoseconds> _watcher;
};

/// The device's wall clock since 1970-01-01 00:00:00 UTC, as the engine's clock tells it. Any thread.
class TimeAssist {
public:
    [[nodiscard]] static std::int64_t ClientNow();
    [[nodiscard]] static std::int64_t ClientNowSeconds() { return ClientNow() / 1000; }
    [[nodiscard]] static std::int64_t Now() { return ClientNow(); }
};

}  // namespace Zorn::Core
