#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>

namespace zorn::asset {

/// Paces a worker so that it moves no more than its share of bytes in each one-second window.
/// One per worker; not shared between threads.
class Throttle {
public:
    using Clock = std::chrono::steady_clock;

    explicit Throttle(Clock::time_point now = Clock::now()) : mWindowStart(now) {}

    /// Counts `bytes` against the window and returns how long to pause before asking again; zero while under `share`,
    /// and for a share that is not positive, which is no limit.
    [[nodiscard]] std::chrono::milliseconds Spend(std::int64_t bytes, std::int64_t share, Clock::time_point now);

    /// Spends and sleeps, in steps short enough that a stop or a new share is soon seen.
    void Pace(std::int64_t bytes, const std::function<std::int64_t()>& share, const std::stop_token& stop);

private:
    Clock::time_point mWindowStart;
    std::int64_t mSpent = 0;
};

}  // namespace zorn::asset
