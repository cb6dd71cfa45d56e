#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "runtime/bytes.h"

namespace engine {

/// A sound in memory: 16-bit samples, one or two channels interleaved. Any thread may decode one; it reaches the sound
/// device on the main thread, the first time that it is played.
class AudioClip : public Object {
public:
    /// Throws ArgumentError unless there are one or two channels, a positive frequency and whole frames.
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);
    ~AudioClip() override;

    /// A RIFF wave of 8-, 16- or 24-bit integers or 32-bit floats, or an Ogg Vorbis stream, told apart by their first
    /// bytes. Throws FormatError, with the reason, for anything else.
    [[nodiscard]] static std::shared_ptr<AudioClip> Decode(std::string name, runtime::ByteView bytes);

    [[nodiscard]] int Channels() const { return mChannels; }
    [[nodiscard]] int Frequency() const { return mFrequency; }

    /// Samples per channel.
    [[nodiscard]] int FrameCount() const { return static_cast<int>(mSamples.size()) / mChannels; }

    /// In seconds.
    [[nodiscard]] float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(mFrequency); }

    [[nodiscard]] std::span<const std::int16_t> Samples() const { return mSamples; }

    /// For the sound device: the buffer that holds the samples, made on the first call; 0 without a device.
    [[nodiscard]] unsigned Buffer() const;

private:
    int mChannels;
    int mFrequency;
    std::vector<std::int16_t> mSamples;
    mutable unsigned mBuffer = 0;
};

}  // namespace engine
