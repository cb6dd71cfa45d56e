#pragma once

#include <span>

/// The sound device, opened on first use. Main thread only.
///
/// Without a window the mix goes to a loopback device, which mixes exactly the frame's time in samples at the end of
/// every frame, so that a test can read what would be heard. With a window it goes to the speakers; if they cannot be
/// opened, the client runs on, silent, through the loopback device.
namespace engine::audio {

constexpr int kMixFrequency = 44100;

/// Asks for the speakers when the device opens. Opening a window calls it.
void UseSpeakers();

/// Tells the sound library that this process mixes to the loopback device only, so that it starts none of its outputs.
/// It goes through the environment, which another thread may be reading: call it first in main, before any thread.
/// The tests' runner sets the same variable for them.
void KeepToLoopback();

/// Without speakers: the stereo frames, left and right interleaved, that the last frame mixed; empty otherwise.
[[nodiscard]] std::span<const float> LastMix();

/// Without speakers: mixes `frames` more frames at once, and gives them as LastMix does.
std::span<const float> Mix(int frames);

}  // namespace engine::audio

namespace engine::detail {

/// Opens the device if need be; false if there is no sound at all.
[[nodiscard]] bool HasSoundContext();
void ReleaseBuffer(unsigned buffer);

}  // namespace engine::detail
