/*
 * Plays synthetic tones through AudioManager and measures what reaches the mixed output, along
 * with the pool of sources, the loads and the saved settings. The fixture puts clips on a fake
 * asset shelf, which delivers them after some frames, so tests step frames between a play call and
 * its check. Music and clicks use different frequencies, which lets Strength tell them apart in
 * one mix. Matchers compare that strength with the clip's amplitude times its volume, while handle
 * counts and child counts show whether a source was reused.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/device/typed_preferences.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/support/asset_shelf.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game {
namespace {

using engine::audio::kMixFrequency;
using support::StepFrames;
using Kind = AudioManager::GameAudioType;
using Type = AudioManager::PlayType;

/// A sine of `hertz`, which should divide 44100 and 50 so that every frame of 20 ms holds whole periods.
std::shared_ptr<engine::AudioClip> Tone(float seconds, float amplitude, int hertz) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kMixFrequency));
    // At 44100 samples a second, 450 Hz has a period of 98 samples and 900 Hz one of 49. A frame
    // of 882 samples thus holds exactly 9 or 18 periods, and a clip can loop without a jump.
    const auto period = static_cast<std::size_t>(kMixFrequency / hertz);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * static_cast<double>(i % period) / static_cast<double>(period);
        // The amplitude must not exceed 1, since 1 already reaches 32767, the largest 16-bit
        // sample.
        samples[i] = static_cast<std::int16_t>(std::lround(std::sin(phase) * amplitude * 32767));
    }
    return std::make_shared<engine::AudioClip>("Tone", 1, kMixFrequency, std::move(samples));
}

/// How strongly the last frame's mix holds a sine of `hertz`: its amplitude, from both ears.
float Strength(int hertz) {
    const auto mix = engine::audio::LastMix();
    double sine = 0;
    double cosine = 0;
    const auto frames = mix.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / kMixFrequency;
        // The mix interleaves left and right, so one frame is two neighbouring values.
        const double both = (mix[2 * i] + mix[2 * i + 1]) / 2;
        sine += both * std::sin(phase);
        cosine += both * std::cos(phase);
    }
    // With no mix there is nothing to divide by, so the strength is 0.
    return frames == 0 ? 0 : static_cast<float>(2 * std::hypot(sine, cosine) / static_cast<double>(frames));
}

constexpr int kMusic = 450;
constexpr int kClick = 900;

/// What a mono source of amplitude 1 gives each ear, after the device's pan.
constexpr float kHeard = 0.6F;

// Allows 10 percent either way: Heard(0.4) expects 0.4 * 0.6 = 0.24 and accepts about 0.216 to
// 0.264.
MATCHER_P(Heard, amplitude, "is heard at " + testing::PrintToString(amplitude)) {
    return std::abs(arg - amplitude * kHeard) <= 0.1F * amplitude * kHeard;
}

MATCHER(Silent, "is silent") { return arg < 0.005F; }

/// Music "bgm" (2 s of 450 Hz) and the one-shots "UI/click" (0.3 s of 900 Hz) and "hit" (0.1 s), loaded in a frame.
class Audio : public testing::Test {
protected:
    // The shelf paths carry the prefix "Audios/", while play calls name the clip without it.
    void SetUp() override {
        shelf = support::AssetShelf::Install();
        shelf->Put("Audios/bgm", Tone(2, 0.4F, kMusic));
        shelf->Put("Audios/short", Tone(0.2F, 0.4F, kMusic));
        shelf->Put("Audios/UI/click", Tone(0.3F, 0.2F, kClick));
        shelf->Put("Audios/hit", Tone(0.1F, 0.2F, kClick));
    }

    // Sources hang as children under the manager's node, so the last child is the newest source,
    // not necessarily the last one played. At least one play must have created a source before
    // this is called.
    static engine::AudioSource& SourceOfLast() {
        auto& root = AudioManager::audioManager();
        return *root.Child(root.ChildCount() - 1)->GetComponent<engine::AudioSource>();
    }

    std::shared_ptr<support::AssetShelf> shelf;
};

TEST_F(Audio, MusicAndAOneShotAreHeardUntilTheirSwitchesTurnThemOff) {
    AudioManager::PlayLong("bgm", Type::Normal);
    StepFrames(3);
    EXPECT_THAT(Strength(kMusic), Heard(0.4F));
    EXPECT_THAT(Strength(kClick), Silent());

    AudioManager::PlayOnce("UI/click");
    StepFrames(3);
    EXPECT_THAT(Strength(kClick), Heard(0.2F));
    EXPECT_THAT(Strength(kMusic), Heard(0.4F));

    // Only five frames, 0.1 s, have passed since the click was requested, and it lasts 0.3 s, so
    // the silence comes from the switch and not from the clip's end.
    AudioManager::SetSoundEnabled(false);
    StepFrames(2);
    EXPECT_THAT(Strength(kClick), Silent());
    EXPECT_THAT(Strength(kMusic), Heard(0.4F));

    AudioManager::SetMusicEnabled(false);
    StepFrames(2);
    EXPECT_THAT(Strength(kMusic), Silent());

    AudioManager::SetMusicEnabled(true);
    AudioManager::SetMusicVolume(0.5F);
    StepFrames(2);
    // The clip's amplitude of 0.4 at volume 0.5 leaves 0.2.
    EXPECT_THAT(Strength(kMusic), Heard(0.2F));
}

// The second request comes while the first is still loading; it must neither start another load
// nor double the sound.
TEST_F(Audio, TwoOneShotsOfAnUncachedClipInAFrameLoadItOnceAndPlayOnce) {
    AudioManager::PlayOnce("hit");
    AudioManager::PlayOnce("hit");
    StepFrames(2);
    EXPECT_EQ(shelf->Loads("Audios/hit"), 1);
    EXPECT_EQ(AudioManager::Instance().ActiveHandleCount(), 1);
}

// After 0.52 s the click would come too late to fit its cause, so it is not played. The clip stays
// cached, which is why the second request is active at once, without a frame in between or another
// load.
TEST_F(Audio, AOneShotThatArrivesLateIsDroppedButCachedForTheNextOne) {
    shelf->framesToLoad = 26;  // 0.52 s
    AudioManager::PlayOnce("hit");
    StepFrames(30);
    EXPECT_EQ(AudioManager::Instance().ActiveHandleCount(), 0);

    AudioManager::PlayOnce("hit");
    EXPECT_EQ(AudioManager::Instance().ActiveHandleCount(), 1);
    EXPECT_EQ(shelf->Loads("Audios/hit"), 1);
}

TEST_F(Audio, AOneShotGivesItsSourceBackWhenItEnds) {
    AudioManager::PlayOnce("hit");
    StepFrames(2);
    EXPECT_EQ(AudioManager::Instance().ActiveHandleCount(), 1);
    // The clip lasts 0.1 s, so this wait outlasts it and the source moves from the active to the
    // free handles.
    support::StepSeconds(0.2);
    EXPECT_EQ(AudioManager::Instance().ActiveHandleCount(), 0);
    EXPECT_EQ(AudioManager::Instance().FreeHandleCount(), 1);

    AudioManager::PlayOnce("hit");
    // Still one child: the second play took the free source instead of creating another.
    EXPECT_EQ(AudioManager::audioManager().ChildCount(), 1);
    // Stopping by the audio id reaches long plays only.
    AudioManager::Stop("hit");
    EXPECT_EQ(AudioManager::Instance().ActiveHandleCount(), 1);
}

TEST_F(Audio, RestartingALongPlayKeepsItsSourceAndFollowsTheNewLoopFlag) {
    AudioManager::PlayLong("short", Type::Normal, 0, false);
    StepFrames(2);
    AudioManager::PlayLong("short", Type::Normal, 0, true);
    EXPECT_EQ(AudioManager::audioManager().ChildCount(), 1);
    // The clip is 0.2 s long, so after 0.5 s it can only be playing if the new loop flag took
    // effect.
    support::StepSeconds(0.5);
    EXPECT_TRUE(AudioManager::IsPlaying("short"));
    EXPECT_TRUE(SourceOfLast().loop);
    EXPECT_THAT(Strength(kMusic), Heard(0.4F));

    AudioManager::PlayLong("short", Type::Normal, 0, false);
    // The restart without looping runs out within the wait, and the handle is given back.
    support::StepSeconds(0.5);
    EXPECT_FALSE(AudioManager::IsPlaying("short"));
    EXPECT_EQ(AudioManager::Instance().ActiveHandleCount(), 0);
}

// The play is requested but not yet started, so Stop and ClearAll must cancel the pending load.
// The three frames afterwards give the clip time to arrive, so a play that was not cancelled would
// be heard.
TEST_F(Audio, StoppingOrClearingALongPlayThatStillLoadsKeepsItFromStarting) {
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear);
        AudioManager::PlayLong("bgm", Type::Normal);
        EXPECT_FALSE(AudioManager::IsPlaying("bgm"));
        if (clear) {
            AudioManager::ClearAll();
        } else {
            AudioManager::Stop("bgm");
        }
        StepFrames(3);
        EXPECT_FALSE(AudioManager::IsPlaying("bgm"));
        EXPECT_THAT(Strength(kMusic), Silent());
    }
}

// A 3D one-shot leaves spatialBlend at 1 on its source. The long play takes the same source from
// the pool, as the single child proves, and must set the blend back to 0.
TEST_F(Audio, ALongPlayOnASourceLastUsedInTheWorldIsHeardEverywhere) {
    AudioManager::PlayOnce3D("hit", {0, 0, 2});
    StepFrames(2);
    EXPECT_EQ(SourceOfLast().spatialBlend, 1);
    support::StepSeconds(0.2);
    ASSERT_EQ(AudioManager::Instance().FreeHandleCount(), 1);

    AudioManager::PlayLong("bgm", Type::Normal);
    StepFrames(3);
    EXPECT_EQ(AudioManager::audioManager().ChildCount(), 1);
    EXPECT_EQ(SourceOfLast().spatialBlend, 0);
    EXPECT_THAT(Strength(kMusic), Heard(0.4F));
}

// The one-shot mutes its source, which then goes back to the pool. Music that takes it over must
// set mute from the music switch instead of inheriting the old flag.
TEST_F(Audio, EveryPlayTakesItsMuteFromItsOwnSwitch) {
    AudioManager::SetSoundEnabled(false, false);
    AudioManager::PlayOnce("hit");
    StepFrames(2);
    EXPECT_TRUE(SourceOfLast().mute);
    support::StepSeconds(0.2);
    AudioManager::SetSoundEnabled(true, false);

    // Sound was switched on again above without going through a playing source, so an unmuted
    // source here is the work of this play.
    AudioManager::PlayLong("bgm", Type::Normal);
    StepFrames(3);
    EXPECT_FALSE(SourceOfLast().mute);
    EXPECT_THAT(Strength(kMusic), Heard(0.4F));
}

// Preloading fetches the clip without starting it. PlayLong then plays at once, with no frame to
// wait and no second load, and stopping such a track must log no error.
TEST_F(Audio, APreloadedTrackPlaysFromItsSourceAndStopsWithoutReleasingAnything) {
    const support::CapturedLog log;
    AudioManager::DoPreLoadMusic("bgm", Type::Normal);
    StepFrames(2);
    EXPECT_TRUE(AudioManager::m_bPreloadResourceComplete);
    EXPECT_FALSE(AudioManager::IsPlaying("bgm"));

    AudioManager::PlayLong("bgm", Type::Normal);
    EXPECT_TRUE(AudioManager::IsPlaying("bgm"));
    EXPECT_EQ(shelf->Loads("Audios/bgm"), 1);
    StepFrames(2);
    EXPECT_THAT(Strength(kMusic), Heard(0.4F));

    AudioManager::Stop("bgm");
    StepFrames(2);
    EXPECT_THAT(Strength(kMusic), Silent());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Audio, SwitchesAndVolumesAreSavedOnlyWhenAskedAndWhenTheyChange) {
    auto& preferences = engine::TypedPreferences::Instance();
    // The second argument turns saving off, so the preference still yields the default of -1.
    AudioManager::SetMusicEnabled(false, false);
    EXPECT_EQ(preferences.Get<std::int32_t>("System/musicEnabled", -1), -1);
    AudioManager::SetMusicEnabled(true);
    EXPECT_EQ(preferences.Get<std::int32_t>("System/musicEnabled", -1), 1);
    AudioManager::SetSoundVolume(0.25F);
    EXPECT_EQ(preferences.Get<float>("System/soundVolume", -1), 0.25F);

    // Changing the preference behind the manager's back exposes a needless write: setting the
    // volume it already has must leave 0.75 in place.
    preferences.Set<float>("System/soundVolume", 0.75F);
    AudioManager::SetSoundVolume(0.25F);
    EXPECT_EQ(preferences.Get<float>("System/soundVolume", -1), 0.75F);
}

// Hiding is temporary: it turns the switch off but leaves the saved value at 1. Opening restores
// music only if hiding found it on, and opening without a preceding hide changes nothing.
TEST_F(Audio, MusicHiddenForAWhileComesBackOnlyIfItWasOn) {
    AudioManager::SetMusicEnabled(false);
    AudioManager::TempHideMusic();
    AudioManager::TempOpenMusic();
    EXPECT_FALSE(AudioManager::GetMusicEnabled());

    AudioManager::SetMusicEnabled(true);
    AudioManager::TempOpenMusic();
    EXPECT_TRUE(AudioManager::GetMusicEnabled());
    AudioManager::TempHideMusic();
    EXPECT_FALSE(AudioManager::GetMusicEnabled());
    EXPECT_EQ(engine::TypedPreferences::Instance().Get<std::int32_t>("System/musicEnabled", -1), 1);
    AudioManager::TempOpenMusic();
    EXPECT_TRUE(AudioManager::GetMusicEnabled());
}

TEST_F(Audio, OutsideSourcesFollowTheSwitchAndVolumeOfTheirKind) {
    const auto source = engine::Node::Create("Crowd")->AddComponent<engine::AudioSource>();
    const auto gone = engine::Node::Create("Gone")->AddComponent<engine::AudioSource>();
    AudioManager::SetSoundEnabled(false);
    AudioManager::RegisterExternalAudioSource(source, Kind::Sound);
    AudioManager::RegisterExternalAudioSource(gone, Kind::Sound);
    EXPECT_TRUE(source->mute);
    // The registered source dies while the manager still knows it, so the switch and volume
    // changes below must pass over it.
    engine::DestroyNow(&gone->GetNode());

    AudioManager::SetSoundEnabled(true);
    AudioManager::SetSoundVolume(0.3F);
    EXPECT_FALSE(source->mute);
    EXPECT_EQ(source->volume, 0.3F);
    // The source was registered as a sound, so the music volume must not touch it.
    AudioManager::SetMusicVolume(0.6F);
    EXPECT_EQ(source->volume, 0.3F);
}

// Calls audioManager() first for its effect alone, then expects the framework's player and the
// listener to be in place. Both play calls name the same clip in one frame, so it is loaded once
// and heard at 0.2, not at twice that.
TEST_F(Audio, TheFrameworksClickSoundsPlayAsOneShots) {
    (void)AudioManager::audioManager();
    ASSERT_TRUE(Zorn::Core::SoundPlayer::Instance);
    EXPECT_TRUE(AudioManager::audioManager().GetComponent<engine::AudioListener>());
    Zorn::Core::SoundPlayer::Instance->PlaySingle("UI/click");
    Zorn::Core::SoundPlayer::Instance->PlayMulti("UI/click");
    StepFrames(3);
    EXPECT_THAT(Strength(kClick), Heard(0.2F));
    EXPECT_EQ(shelf->Loads("Audios/UI/click"), 1);
}

}  // namespace
}  // namespace Game
