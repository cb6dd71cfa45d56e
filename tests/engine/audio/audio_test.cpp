/*
 * Plays generated tones through audio sources, steps the loop and measures the loudness of what
 * was mixed; the last tests decode sound files, most of them assembled by hand. Level and EarLevel
 * see only the mix of the latest frame, so a test must step after each change before it measures.
 * Loudness is mostly compared as a ratio of two measurements, which cancels whatever constant gain
 * the mixer applies.
 */
#include <cmath>
#include <numbers>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "runtime/errors.h"
#include "support/frames.h"
#include "tone_ogg.h"

namespace engine {
namespace {

using support::StepFrames;

/// A 441 Hz sine, a hundred samples to a period, so that every frame of 20 ms holds whole periods.
std::shared_ptr<AudioClip> Tone(float seconds, float amplitude = 0.5F) {
    // One channel, so the number of samples is simply the duration times the mixing rate.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * audio::kMixFrequency));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * static_cast<double>(i % 100) / 100;
        // An amplitude of 0.5 peaks at 16384; above 1 the value would no longer fit into 16 bits.
        samples[i] = static_cast<std::int16_t>(std::lround(std::sin(phase) * amplitude * 32767));
    }
    return std::make_shared<AudioClip>("Tone", 1, audio::kMixFrequency, std::move(samples));
}

/// The root mean square of both ears over what the last frame mixed.
float Level() {
    const auto mix = audio::LastMix();
    double sum = 0;
    for (const float sample : mix) sum += static_cast<double>(sample) * sample;
    // An empty mix counts as silence and avoids a division by zero.
    return mix.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
}

// A source on its own node, not yet playing. Its clip of two seconds outlasts the short
// measurements, so they never run into its end.
Ref<AudioSource> Speaker(const Vector3& place = {}) {
    const auto source = Node::Create("Speaker")->AddComponent<AudioSource>();
    source->GetNode().SetPosition(place);
    source->SetClip(Tone(2));
    return source;
}

/// The level of a steady source, measured in its second frame so that it has settled.
float SteadyLevel(const Ref<AudioSource>& source) {
    source->Play();
    StepFrames(2);
    const float level = Level();
    // Stopping and stepping once more clears the mix, so the next measurement does not begin with
    // remains of this one.
    source->Stop();
    StepFrames(1);
    return level;
}

TEST(AudioSource, VolumeAndMuteScaleWhatIsHeard) {
    Node::Create("Ears")->AddComponent<AudioListener>();
    const auto source = Speaker();
    const float full = SteadyLevel(source);
    EXPECT_GT(full, 0.1F);

    source->volume = 0.5F;
    EXPECT_NEAR(SteadyLevel(source) / full, 0.5F, 0.02F);
    source->volume = 1;
    source->mute = true;
    EXPECT_LT(SteadyLevel(source), 1e-4F);
}

TEST(AudioSource, FadesInAStraightLineBetweenTheDistances) {
    Node::Create("Ears")->AddComponent<AudioListener>();
    const auto source = Speaker();
    // The reference for the ratios below, taken while the source is not yet spatial.
    const float near = SteadyLevel(source);
    source->spatialBlend = 1;
    source->rolloffMode = RolloffMode::Linear;
    source->minDistance = 1;
    source->maxDistance = 11;

    struct Case {
        Vector3 place;
        float blend;
        float expected;
    };
    // The gain falls as (11 - distance) / (11 - 1): 0.5 at 6, 0.25 at 8.5, full inside the minimum
    // and 0 beyond the maximum. The blend mixes this with the plain sound, so at 20 a blend of 0.5
    // leaves half. Every place lies on the z axis, so neither ear is favoured.
    for (const auto& [place, blend, expected] :
         {Case{{0, 0, 0.5F}, 1, 1}, Case{{0, 0, 6}, 1, 0.5F}, Case{{0, 0, 8.5F}, 1, 0.25F}, Case{{0, 0, 20}, 1, 0},
          Case{{0, 0, 20}, 0, 1}, Case{{0, 0, 20}, 0.5F, 0.5F}}) {
        SCOPED_TRACE(testing::Message() << place.z << " at blend " << blend);
        source->GetNode().SetPosition(place);
        source->spatialBlend = blend;
        EXPECT_NEAR(SteadyLevel(source) / near, expected, 0.03F);
    }
}

/// The level of one ear, 0 for the left and 1 for the right, over what the last frame mixed.
float EarLevel(int ear) {
    const auto mix = audio::LastMix();
    double sum = 0;
    // The mix alternates left and right samples, so one ear is every second value from its own
    // index on: the right one reads 1, 3, 5.
    for (std::size_t i = static_cast<std::size_t>(ear); i < mix.size(); i += 2)
        sum += static_cast<double>(mix[i]) * mix[i];
    const std::size_t frames = mix.size() / 2;
    return frames == 0 ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(frames)));
}

TEST(AudioSource, IsHeardFromItsSideOfTheListenerAsFarAsItIsSpatial) {
    Node& ears = *Node::Create("Ears");
    ears.AddComponent<AudioListener>();
    const auto source = Speaker({5, 0, 0});
    source->rolloffMode = RolloffMode::Linear;
    source->maxDistance = 100;

    // The level of the right ear over that of the left: above 1 the sound comes from the right.
    const auto ratio = [&] {
        source->Play();
        StepFrames(2);
        const float right = EarLevel(1) / EarLevel(0);
        source->Stop();
        StepFrames(1);
        return right;
    };
    // Not spatial yet, so the place five units to the right makes no difference.
    EXPECT_NEAR(ratio(), 1, 0.01F);
    source->spatialBlend = 1;
    EXPECT_GT(ratio(), 2);
    // Turned about, the listener hears it on the left.
    ears.SetRotation(Euler({0, 180, 0}));
    EXPECT_LT(ratio(), 0.5F);
}

TEST(AudioSource, PlaysToTheEndOnceOrOverAgain) {
    const auto source = Speaker();
    source->SetClip(Tone(0.1F));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // A tone of 0.1 s fills five frames of 20 ms; the sixth finds it over.
    StepFrames(6);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Level(), 1e-4F);

    source->loop = true;
    source->Play();
    // Twelve frames are 0.24 s, so the tone has started over twice and still sounds.
    StepFrames(12);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(Level(), 0.1F);
}

TEST(AudioSource, ADelayedPlayIsSilentUntilItsTime) {
    const auto source = Speaker();
    source->PlayDelayed(0.1F);
    // A source waiting for its delay already counts as playing.
    EXPECT_TRUE(source->IsPlaying());
    // Five frames of 20 ms use up the 0.1 s of delay; the tone is heard in the sixth.
    StepFrames(5);
    EXPECT_LT(Level(), 1e-4F);
    StepFrames(1);
    EXPECT_GT(Level(), 0.1F);
}

TEST(AudioSource, PauseHoldsThePlaceAndTheDelay) {
    const auto source = Speaker();
    source->Play();
    StepFrames(5);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    const float place = source->Time();
    EXPECT_NEAR(place, 0.1F, 0.01F);
    StepFrames(5);
    EXPECT_LT(Level(), 1e-4F);
    EXPECT_FLOAT_EQ(source->Time(), place);
    source->UnPause();
    StepFrames(1);
    EXPECT_GT(Level(), 0.1F);
    // The tone goes on from the held place, so one frame adds 0.02 s to it.
    EXPECT_NEAR(source->Time(), place + 0.02F, 0.01F);

    source->SetTime(1.5F);
    EXPECT_NEAR(source->Time(), 1.5F, 0.01F);

    source->PlayDelayed(0.1F);
    source->Pause();
    // Ten frames are 0.2 s, twice the delay, and must not count while paused. After UnPause four
    // frames (0.08 s) are still silent, and two more pass the 0.1 s.
    StepFrames(10);
    source->UnPause();
    StepFrames(4);
    EXPECT_LT(Level(), 1e-4F);
    StepFrames(2);
    EXPECT_GT(Level(), 0.1F);
}

TEST(AudioSource, OneShotsSoundBesideTheClipAndEndWithStop) {
    const auto source = Speaker();
    source->SetClip(nullptr);
    source->PlayOneShot(Tone(1));
    // Both tones start in the same frame and so run in step: their amplitudes add up to 1 + 0.5 =
    // 1.5 times a single tone.
    source->PlayOneShot(Tone(1), 0.5F);
    StepFrames(2);
    const float both = Level();
    // IsPlaying speaks for the clip alone; one-shots do not count.
    EXPECT_FALSE(source->IsPlaying());

    const auto alone = Speaker();
    alone->Play();
    StepFrames(2);
    // The one-shots last a second and would still sound here. Without Stop they would be part of
    // the level measured for the lone source.
    source->Stop();
    EXPECT_NEAR(both / SteadyLevel(alone), 1.5F, 0.05F);
}

TEST(AudioSource, DisablingStopsIt) {
    const auto source = Speaker();
    source->Play();
    source->SetEnabled(false);
    // Takes effect at once, before a frame is stepped.
    EXPECT_FALSE(source->IsPlaying());
    StepFrames(1);
    EXPECT_LT(Level(), 1e-4F);
}

/// A wave file of `samples` as `bits`-bit values in `encoding`, with `channels` channels.
runtime::Bytes Wave(std::uint16_t encoding, std::uint16_t channels, std::uint16_t bits, runtime::ByteView samples) {
    // The size after "RIFF" counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data header make 36, plus the samples. The width of each field comes from the type
    // passed to Write, so another parameter type would shift all that follows.
    runtime::ByteWriter writer;
    writer.WriteText("RIFF").Write<std::uint32_t>(36 + samples.size()).WriteText("WAVE");
    writer.WriteText("fmt ").Write<std::uint32_t>(16).Write(encoding).Write(channels).Write<std::uint32_t>(8000);
    // Bytes per second, then bytes per frame: 16 bits in stereo give 32000 and 4.
    writer.Write<std::uint32_t>(8000U * channels * bits / 8).Write<std::uint16_t>(channels * bits / 8).Write(bits);
    writer.WriteText("data").Write<std::uint32_t>(samples.size()).WriteBytes(samples);
    return writer.Take();
}

TEST(AudioClip, ReadsTheEncodingsOfWaves) {
    const float half = 0.5F;
    std::array<std::uint8_t, 4> floatBytes{};
    // Copies the bytes as the host orders them, which matches the file format on a little-endian
    // machine.
    std::memcpy(floatBytes.data(), &half, 4);
    struct Case {
        const char* name;
        runtime::Bytes file;
        int channels;
        std::vector<std::int16_t> samples;
    };
    // All encodings end up as 16 bits. Eight-bit values are unsigned around 128, so 255 becomes
    // 127 * 256 = 32512; 24 bits lose their lowest byte, here 0x99; the float 0.5 becomes 0.5 *
    // 32768 = 16384.
    const std::vector<Case> cases{
        {"8 bits", Wave(1, 1, 8, std::vector<std::uint8_t>{128, 255, 0}), 1, {0, 32512, -32768}},
        {"16 bits in stereo", Wave(1, 2, 16, std::vector<std::uint8_t>{0x34, 0x12, 0xFF, 0xFF}), 2, {0x1234, -1}},
        {"24 bits", Wave(1, 1, 24, std::vector<std::uint8_t>{0x99, 0x34, 0x12}), 1, {0x1234}},
        {"floats", Wave(3, 1, 32, floatBytes), 1, {16384}},
    };
    for (const auto& [name, file, channels, samples] : cases) {
        SCOPED_TRACE(name);
        const auto clip = AudioClip::Decode("Clip", file);
        EXPECT_EQ(clip->Channels(), channels);
        EXPECT_EQ(clip->Frequency(), 8000);
        EXPECT_THAT(clip->Samples(), testing::ElementsAreArray(samples));
    }
    // 32000 bytes at 4 per stereo frame are 8000 frames, one second at 8000 Hz. Counting single
    // samples would give two.
    EXPECT_FLOAT_EQ(AudioClip::Decode("Clip", Wave(1, 2, 16, std::vector<std::uint8_t>(32000)))->Length(), 1);
}

TEST(AudioClip, DecodesOggVorbis) {
    const auto clip = AudioClip::Decode("Tone", kToneOgg);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_NEAR(clip->Length(), 0.1F, 0.005F);
    const auto samples = clip->Samples();
    // std::abs works on the sample widened to int, so even -32768 has a valid result.
    const auto peak = std::ranges::max(samples | std::views::transform([](std::int16_t s) { return std::abs(s); }));
    // Vorbis is lossy, so the peak and the length can only be compared roughly.
    EXPECT_NEAR(peak, 16000, 2500);
}

TEST(AudioClip, RefusesWhatItCannotPlay) {
    auto cut = Wave(1, 1, 16, std::vector<std::uint8_t>(8));
    // Twelve bytes of file header and eight of chunk header leave 10 of the 16 format bytes.
    cut.resize(30);
    const std::vector<std::pair<const char*, runtime::Bytes>> cases{
        {"no header", runtime::ToBytes("MThd")},
        {"a header cut short", runtime::ToBytes("RIFF|}")},
        {"six channels", Wave(1, 6, 16, std::vector<std::uint8_t>(12))},
        {"12 bits", Wave(1, 1, 12, std::vector<std::uint8_t>(4))},
        {"cut in its format", cut},
        {"a broken Ogg stream", runtime::ToBytes("OggS and then nothing that makes sense")},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        // Decode reports unusable data by throwing, so a caller gets no clip to check for null.
        EXPECT_THROW((void)AudioClip::Decode("Clip", file), runtime::FormatError);
    }
}

}  // namespace
}  // namespace engine
