/*
 * Draws repeatable numbers from four words of state, and reads elapsed and wall time from the
 * engine's clock. The seed fills the state, and each float or integer range then spends one draw
 * on it, so the order of calls decides the results.
 */
#include "core/utility/random.h"

#include "engine/loop/clock.h"

namespace Zorn::Core {

void RandGenerator::SetSeed(std::uint32_t seed) {
    x = seed;
    // The + 1 keeps the state from being all zero even for seed 0 (x = 0, y = 1); xorshift would
    // never leave zero.
    y = x * 1812433253u + 1;
    z = y * 1812433253u + 1;
    w = z * 1812433253u + 1;
}

std::uint32_t RandGenerator::Get() {
    std::uint32_t t = x ^ (x << 11);
    t ^= t >> 8;
    const std::uint32_t next = w ^ (w >> 19) ^ t;
    x = y;
    y = z;
    z = w;
    w = next;
    return next;
}

float RandGenerator::GetFloatFromInt(std::uint32_t value) {
    constexpr float kScale = 1.0f / 8388607.0f;
    return float(value & 0x7FFFFF) * kScale;
}

float RandGenerator::Range(float min, float max) {
    const float c = GetFloat();
    const float low = c * min;
    const float high = (1.0f - c) * max;
    return low + high;
}

std::int32_t RandGenerator::Range(std::int32_t min, std::int32_t max) {
    // Equal bounds must leave here, or the remainder below would divide by zero.
    if (min == max) return min;
    const auto r = std::int64_t(Get());
    // The difference is taken as 32-bit wrap-around, as the bounds may be far apart.
    if (min < max) {
        const auto d = std::int64_t(std::int32_t(std::uint32_t(max) - std::uint32_t(min)));
        return std::int32_t(std::uint32_t(min) + std::uint32_t(r % d));
    }
    // Counts down from min: Range(5, 2) with a draw of 7 has d = 3, 7 % 3 = 1 and gives 4.
    const auto d = std::int64_t(std::int32_t(std::uint32_t(min) - std::uint32_t(max)));
    return std::int32_t(std::uint32_t(min) - std::uint32_t(r % d));
}

void RealTimer::Reset() { _watcher = engine::GetClock().Elapsed(); }

std::int64_t RealTimer::elapsedMilliseconds() {
    if (!_watcher) return 0;
    return std::chrono::duration_cast<std::chrono::milliseconds>(engine::GetClock().Elapsed() - *_watcher).count();
}

double RealTimer::elapsedSeconds() {
    if (!_watcher) return 0;
    return std::chrono::duration<double>(engine::GetClock().Elapsed() - *_watcher).count();
}

std::int64_t TimeAssist::ClientNow() {
    const auto sinceEpoch = engine::GetClock().UtcNow().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

}  // namespace Zorn::Core
