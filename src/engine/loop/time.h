#pragma once

#include <cstdint>

#include "engine/loop/clock.h"

/// Time in seconds. The frame's values stay the same throughout a frame and belong to the main thread.
namespace engine::Time {

/// The longest step that scaled time takes, so that a stall does not throw the game forward.
constexpr float kLongestStep = 1.0F / 3;

/// Scaled game time at the start of this frame, and its step from the last.
[[nodiscard]] float Now();
[[nodiscard]] double PreciseNow();
[[nodiscard]] float Delta();

/// The same without the scale and without the limit.
[[nodiscard]] float UnscaledDelta();

/// The frames begun so far.
[[nodiscard]] std::int64_t FrameCount();

/// It applies from the next frame on; 0 stops scaled time, and less counts as 0.
[[nodiscard]] float Scale();
void SetScale(float scale);

/// Frames a second; 0 or less for as many as there can be.
[[nodiscard]] int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Since the start of the program, read from the clock at each call, on any thread.
[[nodiscard]] double RealTime();
[[nodiscard]] inline runtime::DateTime UtcNow() { return GetClock().UtcNow(); }

/// For the frame loop.
void BeginFrame();

}  // namespace engine::Time
