/*
 * Turns the bytes of a sound file into interleaved 16-bit samples and gives them to OpenAL when a
 * buffer is first asked for. Decode picks the wave or the Vorbis path by the first bytes; both
 * refuse more than two channels or more than kMostSamples samples, drop an incomplete last frame
 * and build the clip through its constructor, which checks the layout again. Decoding touches no
 * sound device, so it is not bound to the main thread. Buffer uploads the samples once and keeps
 * the name, which the destructor gives back.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <AL/al.h>
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include "engine/audio/audio_device.h"
#include "runtime/errors.h"

namespace engine {
namespace {

using runtime::FormatError;

/// Far more than any sound of the game; it keeps a forged header from asking for gigabytes.
constexpr std::uint64_t kMostSamples = std::uint64_t{1} << 28;

std::int16_t FromFloat(float value) {
    // A NaN would pass through the clamp, and lround has no defined result for it. Finite values
    // are clipped and scaled: 0.5 becomes 16384 and 1.7 becomes 32767.
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767.0F));
}

// What decoding needs from a "fmt " chunk, as the file states it; DecodeWave and
// ConvertWaveSamples check the values before they use them.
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
    // The cap keeps the value inside an int: a stated rate of 4,000,000,000 becomes 1,000,000 and
    // not a negative number.
    format.frequency = static_cast<int>(std::min<std::uint32_t>(chunk.Read<std::uint32_t>(), 1'000'000));
    chunk.Skip(6);  // byte rate and block size follow from the rest
    format.bits = chunk.Read<std::uint16_t>();
    // The 10 bytes are the 8 skipped ones and the 2 of the real encoding, which opens the
    // sub-format identifier. In a shorter chunk the encoding stays kExtensible, which
    // ConvertWaveSamples refuses.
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
    // The remainder test is needed because 12-bit samples also give a width of 1. A bit count of 0
    // gives width 0, which is not known, so the division below is never by zero.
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
            // The data may start at any address, so the float is copied out, not read through a
            // cast pointer.
            std::memcpy(&value, at, sizeof(value));
            samples[i] = FromFloat(value);
        } else if (width == 1) {
            // One-byte samples are unsigned, with silence at 128: 0 becomes -32768, 128 becomes 0
            // and 255 becomes 32512.
            samples[i] = static_cast<std::int16_t>((at[0] - 128) * 256);
        } else {
            // The top two bytes of a little-endian sample of any width are its 16-bit form.
            samples[i] = static_cast<std::int16_t>(at[width - 2] | (at[width - 1] << 8));
        }
    }
    return samples;
}

// Walks the chunks in file order and returns at the first data chunk, so the format must come
// before it and nothing after it is read. Chunks with other ids are passed over.
std::shared_ptr<AudioClip> DecodeWave(std::string name, runtime::ByteView bytes) {
    runtime::ByteReader reader(bytes);
    // Decode has already matched the two tags in these bytes; the size between them is not used.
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
            // The constructor throws on a partial frame, so 5 stereo samples are cut to 4 first.
            samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(format->channels));
            return std::make_shared<AudioClip>(std::move(name), format->channels, format->frequency,
                                               std::move(samples));
        }
        // An odd chunk is followed by a padding byte that its size does not count; the last chunk
        // may lack it.
        if (size % 2 != 0 && !reader.AtEnd()) reader.Skip(1);
    }
    throw FormatError("The wave has no samples.");
}

/// The stream's bytes as the Vorbis library reads them: forward only, so that it never scans ahead for links.
struct VorbisSource {
    runtime::ByteView bytes;
    std::size_t position = 0;

    // Works like fread: copies whole items only and returns their number, with 0 at the end. With
    // 10 bytes left, a request for 3 items of 4 bytes gives 2 and moves position by 8. Since
    // position never passes the end, the subtraction cannot wrap.
    static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
        auto& source = *static_cast<VorbisSource*>(self);
        if (size == 0) return 0;
        const std::size_t wanted = std::min(count, (source.bytes.size() - source.position) / size);
        std::memcpy(into, source.bytes.data() + source.position, wanted * size);
        source.position += wanted * size;
        return wanted;
    }
};

std::shared_ptr<AudioClip> DecodeVorbis(std::string name, runtime::ByteView bytes) {
    VorbisSource source{bytes};
    OggVorbis_File file;
    // Read, seek, close, tell: without a seek the library decodes the stream as it comes, from memory it owns.
    const ov_callbacks callbacks{&VorbisSource::Read, nullptr, nullptr, nullptr};
    if (const int error = ov_open_callbacks(&source, &file, nullptr, 0, callbacks); error != 0) {
        throw FormatError(fmt::format("The Ogg stream cannot be read (error {}).", error));
    }
    // Made only once the stream is open, so that each throw below still closes the decoder. It is
    // declared after source and therefore runs while source, from which the library reads, still
    // exists.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);

    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        throw FormatError(fmt::format("An Ogg stream of {} channels cannot be played.", info ? info->channels : 0));
    }
    if (info->rate <= 0 || info->rate > std::numeric_limits<int>::max()) {
        throw FormatError("The Ogg stream gives no rate that can be played.");
    }
    const int channels = info->channels;
    const int frequency = static_cast<int>(info->rate);

    std::vector<std::int16_t> samples;
    std::array<std::int16_t, 4096> block{};
    // ov_read writes bytes; in the machine's own order they can be used from block as 16-bit
    // values without swapping.
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    for (;;) {
        int link = 0;
        const long read = ov_read(&file, reinterpret_cast<char*>(block.data()), static_cast<int>(sizeof(block)),
                                  bigEndian, 2, 1, &link);
        // A hole is a page lost in the middle: the sound goes on after it.
        if (read == OV_HOLE) continue;
        // Zero is the end of the stream. Another error ends the loop too, and what was decoded
        // before it is kept.
        if (read <= 0) break;
        // A chained stream may change its layout between links; interleaving them would garble both.
        const vorbis_info* current = ov_info(&file, link);
        if (!current || current->channels != channels || current->rate != info->rate) {
            throw FormatError("The Ogg stream changes its channels or rate part way.");
        }
        const auto count = static_cast<std::size_t>(read) / sizeof(std::int16_t);
        samples.insert(samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
        // The length is not known beforehand, so it is checked block by block; samples passes the
        // limit by at most 4096 before this throws.
        if (samples.size() > kMostSamples) throw FormatError("The Ogg stream is too long.");
    }
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    if (samples.empty()) throw FormatError("The Ogg stream holds no sound.");
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : Object(std::move(name)), mChannels(channels), mFrequency(frequency), mSamples(std::move(samples)) {
    if (channels < 1 || channels > 2) throw runtime::ArgumentError("A clip has one or two channels.");
    if (frequency <= 0) throw runtime::ArgumentError("A clip needs a positive frequency.");
    // The channel check has to come first, as 0 channels would divide by zero. The parameter is
    // already moved from, so the member is tested.
    if (mSamples.size() % static_cast<std::size_t>(channels) != 0) {
        throw runtime::ArgumentError("A clip holds whole frames.");
    }
}

AudioClip::~AudioClip() {
    if (mBuffer != 0) detail::ReleaseBuffer(mBuffer);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, runtime::ByteView bytes) {
    // A file of fewer than 12 bytes gives a shorter magic, which cannot match as a wave.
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
    // For a decoded clip kMostSamples keeps the size at 2^29 bytes or less, which fits ALsizei.
    alBufferData(buffer, mChannels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, mSamples.data(),
                 static_cast<ALsizei>(mSamples.size() * sizeof(std::int16_t)), mFrequency);
    mBuffer = buffer;
    return mBuffer;
}

}  // namespace engine
