#include "support/frames.h"

#include <cmath>
#include <thread>

#include "engine/loop/loop.h"
#include "runtime/immortal.h"

namespace support {
using namespace std::chrono;

runtime::DateTime ManualClock::UtcNow() const {
    return sys_days(2024y / January / 1) + floor<runtime::Ticks>(Elapsed());
}

ManualClock& TestClock() { return runtime::Immortal<ManualClock>(); }

void StepFrames(int count, double secondsEach) {
    for (int frame = 0; frame < count; ++frame) {
        TestClock().Advance(duration<double>(secondsEach));
        engine::RunFrame();
    }
}

void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool StepUntil(const std::function<bool()>& done, int limit) {
    for (; limit > 0 && !done(); --limit) StepFrames();
    return done();
}

bool RunUntil(const std::function<bool()>& done, seconds limit) {
    const auto start = steady_clock::now();
    for (auto last = start; !done();) {
        if (last - start > limit) return false;
        // Leaves the processor to the threads that are being waited for.
        std::this_thread::sleep_for(200us);
        const auto now = steady_clock::now();
        StepFrames(1, duration<double>(now - std::exchange(last, now)).count());
    }
    return true;
}

}  // namespace support
