/*
 * Drives OpenAL sources from the settings of AudioSource components. Each component has a main
 * voice for its clip and a list of one-shot voices. The play calls schedule or start a voice;
 * Update, which UpdateAll runs for the active list, starts a main voice that is due, drops
 * finished one-shots and passes on gain, pitch and position, worked out in the listener's space.
 * Enabling a component enters it in that list, and disabling it releases its voices and takes it
 * out.
 */
#include "engine/audio/audio_source.h"

#include <AL/al.h>

#include "engine/audio/audio_device.h"
#include "engine/loop/time.h"
#include "engine/render/active_list.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace engine {

/// The listener's view of one source, worked out once a frame.
struct Hearing {
    Vector3 place;  ///< In the listener's space.
    float loudness = 0;
};

namespace {

/// What is left of a delay that counts as none, so that the rounding of frame times does not cost a frame.
constexpr float kSoon = 1e-4F;

// With minDistance 2 and maxDistance 10, a distance of 4 gives 2 / 4 = 0.5 in logarithmic mode and
// 1 - 2 / 8 = 0.75 in linear mode. Logarithmic mode ignores maxDistance.
float Fade(const AudioSource& source, float distance) {
    // The floor keeps nearest positive, so that a minDistance of 0 or less does not give a zero or
    // negative gain.
    const float nearest = std::max(source.minDistance, 1e-4F);
    if (distance <= nearest) return 1;
    if (source.rolloffMode == RolloffMode::Logarithmic) return nearest / distance;
    const float range = source.maxDistance - nearest;
    // A maximum at or below the minimum means silence past the minimum, and no division by zero.
    return range <= 0 ? 0 : std::clamp(1 - (distance - nearest) / range, 0.0F, 1.0F);
}

Matrix4 ListenerSpace() {
    const auto* listener = AudioListener::Current();
    if (!listener) return Matrix4(1);
    const Node& node = listener->GetNode();
    // A scale of 1 stands in for the node's own, so a scaled listener does not stretch distances.
    return InverseAffine(Compose(node.Position(), node.Rotation(), Vector3(1)));
}

}  // namespace

void AudioSource::Describe(runtime::TypeBuilder<AudioSource>& type) {
    // The clip goes through SetClip, so that setting it by reflection also stops what plays; the
    // plain fields need no such step.
    type.Base<Component>()
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("spread", &AudioSource::spread);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == mClip) return;
    Stop();
    mClip = std::move(clip);
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!mClip || !IsActiveAndEnabled() || !detail::HasSoundContext()) return;
    if (mMain.name != 0) alSourceStop(mMain.name);
    // Update calls Start only for a main voice without a name, so a voice bound to another clip
    // must be released here, or the old buffer would play again.
    if (mMain.clip != mClip) Release(mMain);
    mMain.clip = mClip;
    mPaused = false;
    mScheduled = true;
    mDelay = std::max(seconds, 0.0F);
    mScheduledFrame = Time::FrameCount();
    // Without a delay the voice starts within this call and does not wait for the next UpdateAll.
    if (mDelay == 0) Update();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    Voice& shot = mShots.emplace_back(Voice{0, std::move(clip), volumeScale});
    // A voice that fails to start is dropped, so every voice left in mShots has a source name; the
    // loops over mShots use the names unchecked.
    if (!Start(shot)) {
        mShots.pop_back();
        return;
    }
    Update();
    if (mPaused) alSourcePause(shot.name);
}

void AudioSource::Pause() {
    if (mPaused) return;
    mPaused = true;
    if (mMain.name != 0) alSourcePause(mMain.name);
    for (const Voice& shot : mShots) alSourcePause(shot.name);
}

void AudioSource::UnPause() {
    if (!std::exchange(mPaused, false)) return;
    const auto resume = [](const Voice& voice) {
        ALint state = 0;
        alGetSourcei(voice.name, AL_SOURCE_STATE, &state);
        // Playing a stopped source would start it again from the beginning, so only paused ones go
        // on.
        if (state == AL_PAUSED) alSourcePlay(voice.name);
    };
    // A scheduled main voice is left to Update, which starts it when its delay is over.
    if (mMain.name != 0 && !mScheduled) resume(mMain);
    for (const Voice& shot : mShots) resume(shot);
}

// The main voice keeps its source for the next Play, while the one-shots lose theirs. Clearing
// mPaused lets a later one-shot sound.
void AudioSource::Stop() {
    mScheduled = false;
    mPaused = false;
    if (mMain.name != 0) alSourceStop(mMain.name);
    for (Voice& shot : mShots) Release(shot);
    mShots.clear();
}

bool AudioSource::IsPlaying() const {
    if (mPaused) return false;
    // A running delay counts as playing; one-shots are not looked at.
    if (mScheduled) return true;
    if (mMain.name == 0) return false;
    ALint state = 0;
    alGetSourcei(mMain.name, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float AudioSource::Time() const {
    if (mMain.name == 0 || mScheduled) return 0;
    ALfloat seconds = 0;
    alGetSourcef(mMain.name, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSource::SetTime(float seconds) {
    if (mMain.name == 0 || !mMain.clip) return;
    alSourcef(mMain.name, AL_SEC_OFFSET, std::clamp(seconds, 0.0F, mMain.clip->Length()));
}

float AudioSource::Loudness() const {
    if (mute) return 0;
    const Vector3 place = MultiplyPoint(ListenerSpace(), GetNode().Position());
    const float blend = std::clamp(spatialBlend, 0.0F, 1.0F);
    // With volume 0.8, blend 0.5 and a fade of 0.25 this gives 0.8 * (0.5 + 0.125) = 0.5.
    return std::max(volume, 0.0F) * ((1 - blend) + blend * Fade(*this, glm::length(place)));
}

void AudioSource::UpdateAll() {
    ActiveList<AudioSource>::ForEach([](AudioSource& source) { source.Update(); });
}

void AudioSource::ReleaseAll() {
    ActiveList<AudioSource>::ForEach([](AudioSource& source) {
        source.Stop();
        Release(source.mMain);
    });
}

void AudioSource::OnEnabled() { ActiveList<AudioSource>::Add(*this); }

void AudioSource::OnDisabled() {
    Stop();
    Release(mMain);
    ActiveList<AudioSource>::Remove(*this);
}

void AudioSource::Update() {
    if (mScheduled && !mPaused) {
        // This frame mixes the time since the last one, so the sound starts once that time lies beyond the delay;
        // the frame that asked for the delay mixes only what came before.
        if (mDelay <= kSoon && (mMain.name != 0 || Start(mMain))) {
            mScheduled = false;
            alSourceRewind(mMain.name);
            alSourcePlay(mMain.name);
        } else if (Time::FrameCount() != mScheduledFrame) {
            // With one Update a frame, frames of 0.02 s and a delay of 0.05 s asked for in frame
            // 10, frames 11 to 13 leave 0.03, 0.01 and -0.01, and frame 14 starts the sound.
            mDelay -= Time::UnscaledDelta();
        }
    }
    std::erase_if(mShots, [](Voice& shot) {
        ALint state = 0;
        alGetSourcei(shot.name, AL_SOURCE_STATE, &state);
        // A paused one-shot is not AL_STOPPED, so it stays in the list.
        if (state != AL_STOPPED) return false;
        Release(shot);
        return true;
    });
    if (mMain.name == 0 && mShots.empty()) return;

    const float blend = std::clamp(spatialBlend, 0.0F, 1.0F);
    const Vector3 place = MultiplyPoint(ListenerSpace(), GetNode().Position());
    // Scaling the place by the blend draws the sound to the middle, where it sits at 0. Loudness
    // fades by the unscaled distance, so this does not change the gain.
    const Hearing hearing{place * blend, Loudness()};
    if (mMain.name != 0) {
        Apply(mMain, hearing);
        // Only the main voice loops; a looping one-shot would never stop and never leave mShots.
        alSourcei(mMain.name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    for (const Voice& shot : mShots) Apply(shot, hearing);
}

void AudioSource::Apply(const Voice& voice, const Hearing& hearing) const {
    alSourcef(voice.name, AL_GAIN, hearing.loudness * std::max(voice.scale, 0.0F));
    alSourcef(voice.name, AL_PITCH, std::clamp(pitch, 0.01F, 4.0F));
    // The library's space is right-handed: its forward is our backward.
    alSource3f(voice.name, AL_POSITION, hearing.place.x, hearing.place.y, -hearing.place.z);
}

bool AudioSource::Start(Voice& voice) {
    if (!detail::HasSoundContext() || !voice.clip) return false;
    if (voice.name == 0) {
        ALuint name = 0;
        alGenSources(1, &name);
        if (alGetError() != AL_NO_ERROR || name == 0) return false;
        voice.name = name;
        // Positions arrive in the listener's space already, so the library must not apply a
        // listener of its own.
        alSourcei(voice.name, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    alSourcei(voice.name, AL_BUFFER, static_cast<ALint>(voice.clip->Buffer()));
    // One-shots sound at once; the main voice is only prepared, and Update plays it.
    if (&voice != &mMain) alSourcePlay(voice.name);
    return true;
}

// The source is deleted before the clip is let go, because the clip's destructor may delete the
// buffer, and OpenAL refuses that while a source uses it.
void AudioSource::Release(Voice& voice) {
    if (voice.name != 0 && detail::HasSoundContext()) {
        alSourceStop(voice.name);
        alDeleteSources(1, &voice.name);
    }
    voice.name = 0;
    voice.clip.reset();
}

AudioListener* AudioListener::Current() {
    return ActiveList<AudioListener>::Find([](const AudioListener&) { return true; });
}

void AudioListener::OnEnabled() { ActiveList<AudioListener>::Add(*this); }
void AudioListener::OnDisabled() { ActiveList<AudioListener>::Remove(*this); }

}  // namespace engine
