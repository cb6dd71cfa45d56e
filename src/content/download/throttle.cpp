/*
 * Counts bytes in one-second windows and, once a window's share is used up, sleeps in short steps
 * until pacing allows more or a stop is requested.
 */
#include "content/download/throttle.h"

#include <algorithm>
#include <thread>

namespace zorn::asset {

using namespace std::chrono_literals;

std::chrono::milliseconds Throttle::Spend(std::int64_t bytes, std::int64_t share, Clock::time_point now) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(mWindowStart + 1s - now);
    if (left <= 0ms) {
        *this = Throttle(now);
        return 0ms;
    }
    mSpent += bytes;
    // With the share used up, 400 ms left give a pause of 33 ms, and 10 ms left give 10.
    return share > 0 && mSpent >= share ? std::min(left, 33ms) : 0ms;
}

void Throttle::Pace(std::int64_t bytes, const std::function<std::int64_t()>& share, const std::stop_token& stop) {
    auto pause = Spend(bytes, share(), Clock::now());
    // Later rounds spend 0 bytes, so that a piece is counted once however long it waits.
    for (; pause > 0ms && !stop.stop_requested(); pause = Spend(0, share(), Clock::now())) {
        std::this_thread::sleep_for(pause);
    }
}

}  // namespace zorn::asset
