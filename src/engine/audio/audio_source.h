#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace engine {

/// How a sound fades between the minimum and the maximum distance: as minimum / distance, or in a straight line to
/// silence at the maximum.
enum class RolloffMode { Logarithmic, Linear };

/// Plays clips at its node. Its settings apply from the next frame on; disabling it stops it. Main thread only.
///
/// The spatial blend goes from 0, heard the same everywhere and from the middle, to 1, faded by the distance to the
/// listener and placed to its left or right.
class AudioSource : public Component {
public:
    static void Describe(runtime::TypeBuilder<AudioSource>& type);

    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return mClip; }

    /// Stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Starts the clip from its beginning, or again; nothing without one.
    void Play();

    /// Play after `seconds` of real time; it counts as playing from now on.
    void PlayDelayed(float seconds);

    /// Plays `clip` to its end beside whatever else plays, with this source's settings times `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    /// Pause holds the clip and the one-shots where they are, and a delay where it stands.
    void Pause();
    void UnPause();

    /// Also ends the one-shots.
    void Stop();

    [[nodiscard]] bool IsPlaying() const;

    /// Where the clip is, in seconds from its start.
    [[nodiscard]] float Time() const;
    void SetTime(float seconds);

    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    RolloffMode rolloffMode = RolloffMode::Logarithmic;

    /// Kept for the callers that set them; the mix has neither pitch shift by speed nor a spread of channels.
    float dopplerLevel = 1;
    float spread = 0;

    /// What the source would give to one of its voices now: volume, mute and fading by distance, from 0 to 1.
    [[nodiscard]] float Loudness() const;

    /// For the sound device.
    static void UpdateAll();
    static void ReleaseAll();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Voice {
        unsigned name = 0;
        std::shared_ptr<AudioClip> clip;
        float scale = 1;
    };

    void Update();
    void Apply(const Voice& voice, const struct Hearing& hearing) const;
    [[nodiscard]] bool Start(Voice& voice);
    static void Release(Voice& voice);

    std::shared_ptr<AudioClip> mClip;
    Voice mMain;
    std::vector<Voice> mShots;
    float mDelay = 0;
    std::int64_t mScheduledFrame = 0;
    bool mScheduled = false;
    bool mPaused = false;
};

/// Where sounds are heard from: the first enabled one. Without one, sounds are heard from the origin of the world.
class AudioListener : public Component {
public:
    [[nodiscard]] static AudioListener* Current();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
