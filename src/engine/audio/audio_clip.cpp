#include "engine/audio/audio_clip.h"

#include <cmath>
#include <cstdlib>

#include <AL/al.h>
#include <fmt/format.h>
#include <stb/stb_vorbis.h>

#include "engine/audio/audio_device.h"
#include "runtime/errors.h"

namespace engine {
namespace {

using runtime::FormatError;

/// Far more than any sound of the game; it keeps a forged header from asking for gigabytes.
constexpr std::uint64_t kMostSamples = std::uint64_t{1} << 28;

std::int16_t FromFloat(float value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767.0F));
}

struct WaveFormat {
    std::uint16_t encoding = 0;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
};

constexpr std::uint16_t kIntegers = 1;
constexpr std::uint16_t kFloats = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

WaveFormat ReadWaveFormat(runtime::ByteReader chunk) {
    WaveFormat format;
    format.encoding = chunk.Read<std::uint16_t>();
    format.channels = chunk.Read<std::uint16_t>();
    format.frequency = static_cast<int>(std::min<std::uint32_t>(chunk.Read<std::uint32_t>(), 1'000'000));
    chunk.Skip(6);  // byte rate and block size follow from the rest
    format.bits = chunk.Read<std::uint16_t>();
    if (format.encoding == kExtensible && chunk.Remaining() >= 10) {
        chunk.Skip(8);  // extension size, valid bits and channel mask
        format.encoding = chunk.Read<std::uint16_t>();
    }
    return format;
}

std::vector<std::int16_t> ConvertWaveSamples(const WaveFormat& format, runtime::ByteView data) {
    const int width = format.bits / 8;
    const bool known = (format.encoding == kIntegers && (width == 1 || width == 2 || width == 3)) ||
                       (format.encoding == kFloats && width == 4);
    if (!known || format.bits % 8 != 0) {
        throw FormatError(
            fmt::format("A wave of {}-bit samples in encoding {} cannot be read.", format.bits, format.encoding));
    }
    const std::size_t count = data.size() / static_cast<std::size_t>(width);
    if (count > kMostSamples) throw FormatError("The wave is too long.");

    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto* at = data.data() + i * static_cast<std::size_t>(width);
        if (format.encoding == kFloats) {
            float value = 0;
            std::memcpy(&value, at, sizeof(value));
            samples[i] = FromFloat(value);
        } else if (width == 1) {
            samples[i] = static_cast<std::int16_t>((at[0] - 128) * 256);
        } else {
            // The top two bytes of a little-endian sample of any width are its 16-bit form.
            samples[i] = static_cast<std::int16_t>(at[width - 2] | (at[width - 1] << 8));
        }
    }
    return samples;
}

std::shared_ptr<AudioClip> DecodeWave(std::string name, runtime::ByteView bytes) {
    runtime::ByteReader reader(bytes);
    reader.Skip(12);
    std::optional<WaveFormat> format;
    while (reader.Remaining() >= 8) {
        const auto id = reader.ReadText(4);
        const auto size = reader.Read<std::uint32_t>();
        // A writer that stopped early leaves a data chunk that claims more than there is; take what is there.
        const auto body = reader.ReadBytes(id == "data" ? std::min<std::uint64_t>(size, reader.Remaining()) : size);
        if (id == "fmt ") format = ReadWaveFormat(runtime::ByteReader(body));
        if (id == "data") {
            if (!format) throw FormatError("The wave has its samples before its format.");
            if (format->channels < 1 || format->channels > 2) {
                throw FormatError(fmt::format("A wave of {} channels cannot be played.", format->channels));
            }
            if (format->frequency <= 0) throw FormatError("The wave has no sample rate.");
            auto samples = ConvertWaveSamples(*format, body);
            samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(format->channels));
            return std::make_shared<AudioClip>(std::move(name), format->channels, format->frequency,
                                               std::move(samples));
        }
        if (size % 2 != 0 && !reader.AtEnd()) reader.Skip(1);
    }
    throw FormatError("The wave has no samples.");
}

std::shared_ptr<AudioClip> DecodeVorbis(std::string name, runtime::ByteView bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw FormatError("The Ogg stream is too long.");
    }
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (!stream) throw FormatError(fmt::format("The Ogg stream cannot be read (error {}).", error));
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> closer(stream, stb_vorbis_close);

    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    if (info.channels < 1 || info.channels > 2) {
        throw FormatError(fmt::format("An Ogg stream of {} channels cannot be played.", info.channels));
    }
    std::vector<std::int16_t> samples;
    std::array<std::int16_t, 4096> block{};
    for (;;) {
        const int frames = stb_vorbis_get_samples_short_interleaved(stream, info.channels, block.data(),
                                                                    static_cast<int>(block.size()));
        if (frames <= 0) break;
        samples.insert(samples.end(), block.begin(), block.begin() + frames * info.channels);
        if (samples.size() > kMostSamples) throw FormatError("The Ogg stream is too long.");
    }
    if (samples.empty()) throw FormatError("The Ogg stream holds no sound.");
    return std::make_shared<AudioClip>(std::move(name), info.channels, static_cast<int>(info.sample_rate),
                                       std::move(samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : Object(std::move(name)), mChannels(channels), mFrequency(frequency), mSamples(std::move(samples)) {
    if (channels < 1 || channels > 2) throw runtime::ArgumentError("A clip has one or two channels.");
    if (frequency <= 0) throw runtime::ArgumentError("A clip needs a positive frequency.");
    if (mSamples.size() % static_cast<std::size_t>(channels) != 0) {
        throw runtime::ArgumentError("A clip holds whole frames.");
    }
}

AudioClip::~AudioClip() {
    if (mBuffer != 0) detail::ReleaseBuffer(mBuffer);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, runtime::ByteView bytes) {
    const auto magic = runtime::AsText(bytes.first(std::min<std::size_t>(bytes.size(), 12)));
    if (magic.size() == 12 && magic.starts_with("RIFF") && magic.ends_with("WAVE")) {
        return DecodeWave(std::move(name), bytes);
    }
    if (magic.starts_with("OggS")) return DecodeVorbis(std::move(name), bytes);
    throw FormatError("A sound is a RIFF wave or an Ogg Vorbis stream.");
}

unsigned AudioClip::Buffer() const {
    if (mBuffer != 0 || !detail::HasSoundContext()) return mBuffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, mChannels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, mSamples.data(),
                 static_cast<ALsizei>(mSamples.size() * sizeof(std::int16_t)), mFrequency);
    mBuffer = buffer;
    return mBuffer;
}

}  // namespace engine
