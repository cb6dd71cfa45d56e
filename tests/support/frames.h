#pragma once

#include <atomic>
#include <chrono>
#include <functional>

#include "engine/loop/clock.h"
#include "runtime/task.h"

namespace support {

/// A clock that moves only when it is told to. It starts at the first moment of 2024.
class ManualClock final : public engine::Clock {
public:
    [[nodiscard]] std::chrono::nanoseconds Elapsed() const override { return std::chrono::nanoseconds(mElapsed); }
    [[nodiscard]] runtime::DateTime UtcNow() const override;

    void Advance(std::chrono::duration<double> step) {
        mElapsed += std::chrono::round<std::chrono::nanoseconds>(step).count();
    }

private:
    std::atomic<std::int64_t> mElapsed = 0;
};

/// The engine's clock in every test.
ManualClock& TestClock();

constexpr double kFrameSeconds = 0.02;

/// Advances the clock and runs a frame, `count` times. Scaled time takes no step beyond Time::kLongestStep.
void StepFrames(int count = 1, double secondsEach = kFrameSeconds);

/// As many ordinary frames as make up `seconds`.
void StepSeconds(double seconds);

/// Steps ordinary frames until `done`, for what depends on frames and time alone. False if `limit` frames did not do.
[[nodiscard]] bool StepUntil(const std::function<bool()>& done, int limit = 10'000);

/// Runs frames until `done`, for what depends on other threads or on sockets: the clock follows real time meanwhile.
/// False if it took longer than `limit`.
[[nodiscard]] bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60));

/// RunUntil the task has ended, then its result. Throws if it fails or never ends.
template <class T>
T Await(const runtime::Task<T>& task) {
    if (!RunUntil([&] { return task.IsDone(); })) throw runtime::InvalidOperationError("The task never ended.");
    return task.Result();
}

}  // namespace support
