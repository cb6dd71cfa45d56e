#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "boot/services/time/vision_timer.h"
#include "core/device/sound_player.h"
#include "core/loading/asset_loader_request.h"
#include "engine/audio/audio_source.h"
#include "engine/math/vectors.h"
#include "engine/scene/node.h"

namespace Game {

/// Plays the game's sounds: one-shots, in 2D or at a place in the world, and long plays (music and long sounds,
/// looping or delayed) keyed by their audio id. A clip is the asset "Audios/" + id, held in RefCacheManager under the
/// id. Each sound runs on a pooled audio source under the persistent node "AudioManager", which also carries the
/// listener; a scheduled VisionTimer event gives the source back when the sound is over.
///
/// The sound and music switches and volumes are kept in the system preferences and apply to every sound of their
/// kind, outside sources registered here included. The static operations are the gameplay's; they forward to the one
/// instance. Main thread only.
class AudioManager {
public:
    enum class PlayType : std::int32_t { Normal = 0, Streaming = 1, PackageStreaming = 2 };
    enum class GameAudioType : std::int32_t { Music = 0, Sound = 1 };

    /// Called with the clip when the cache finally drops it.
    using DestroyCallback = std::function<void(std::shared_ptr<engine::Object>)>;

    static constexpr std::string_view SOUND_SWITCH_KEY = "soundEnabled";
    static constexpr std::string_view MUSIC_SWITCH_KEY = "musicEnabled";
    static constexpr std::string_view SOUND_VOLUME_KEY = "soundVolume";
    static constexpr std::string_view MUSIC_VOLUME_KEY = "musicVolume";

    /// Set by the first preload that finds its clip.
    static inline bool m_bPreloadResourceComplete = false;

    /// The one audio source of a sound, and the recycle event that ends it.
    class AudioRecyleHandle : public VisionTimer::Handle {
    public:
        float volume = 1;
        engine::Ref<engine::AudioSource> source;

        /// The clip on the source; `holdsReference` tells whether the handle owes the cache a release for it.
        std::shared_ptr<engine::AudioClip> asset;
        bool holdsReference = false;

        /// The key in the map of one-shots, or the audio id of a long play.
        std::int32_t audioId = 0;
        std::string longPlayId;
        GameAudioType audioType = GameAudioType::Music;
    };

    /// The root node, made if need be.
    [[nodiscard]] static engine::Node& audioManager() { return Instance().Root(); }

    static void PlayOnce(const std::string& audioId) { Instance().DoPlayOnce(audioId, false, {}); }
    static void PlayOnce3D(const std::string& audioId, const engine::Vector3& position) {
        Instance().DoPlayOnce(audioId, true, position);
    }
    static void PlayLong(const std::string& audioId, PlayType type, float delay = 0, bool loop = true,
                         GameAudioType audioType = GameAudioType::Music) {
        Instance().DoPlayMusic(audioId, type, delay, loop, audioType, {});
    }

    /// Loads the track and parks it, ready, on a source; a later PlayLong of the id starts it.
    static void DoPreLoadMusic(const std::string& audioId, PlayType type, float delay = 0, bool loop = true,
                               GameAudioType audioType = GameAudioType::Music) {
        Instance().DoPreloadMusic(audioId, type, delay, loop, audioType, {});
    }

    static void Pause(const std::string& audioId) { Instance().DoPause(audioId); }
    static void Resume(const std::string& audioId) { Instance().DoResume(audioId); }

    /// Ends the long play of the id, or its start that still waits for the clip.
    static void Stop(const std::string& audioId) { Instance().DoStop(audioId); }
    [[nodiscard]] static bool IsPlaying(const std::string& audioId) { return Instance().DoIsPlaying(audioId); }
    static void Tick() { Instance().DoTick(); }

    /// Stops every sound and forgets every source; the next sound gets a new one.
    static void ClearAll() { Instance().DoClearAll(); }

    static void ClearExternalAudioSource();
    static void RegisterExternalAudioSource(engine::Ref<engine::AudioSource> source, GameAudioType audioType);

    [[nodiscard]] static bool GetSoundEnabled() { return Instance()._soundEnabled; }
    static void SetSoundEnabled(bool value, bool save = true) {
        Instance().SetEnabled(GameAudioType::Sound, value, save);
    }
    [[nodiscard]] static bool GetMusicEnabled() { return Instance()._musicEnabled; }
    static void SetMusicEnabled(bool value, bool save = true) {
        Instance().SetEnabled(GameAudioType::Music, value, save);
    }
    [[nodiscard]] static float GetSoundVolume() { return Instance()._soundVolume; }
    static void SetSoundVolume(float volume, bool save = true) {
        Instance().SetVolume(GameAudioType::Sound, volume, save);
    }
    [[nodiscard]] static float GetMusicVolume() { return Instance()._musicVolume; }
    static void SetMusicVolume(float volume, bool save = true) {
        Instance().SetVolume(GameAudioType::Music, volume, save);
    }

    /// Switches music off for a while, without saving, and back on.
    static void TempHideMusic();
    static void TempOpenMusic();

    /// For the sources made from now on.
    static void SetAudioSourceMinMaxDistance(float minDistance, float maxDistance);

    void DoPreloadMusic(const std::string& audioId, PlayType type, float delay, bool loop, GameAudioType audioType,
                        DestroyCallback destroyCallback);

    /// For tests and tools.
    [[nodiscard]] int ActiveHandleCount() const {
        return static_cast<int>(_activeOnceMap.size() + _activeLongMap.size());
    }
    [[nodiscard]] int FreeHandleCount() const { return static_cast<int>(_freeHandleList.size()); }

    [[nodiscard]] static AudioManager& Instance();

private:
    using HandlePointer = std::shared_ptr<AudioRecyleHandle>;

    AudioManager();

    void InitAudioManager();
    [[nodiscard]] engine::Node& Root();

    void DoPlayOnce(const std::string& audioId, bool is3D, const engine::Vector3& position);
    void PlayClip(std::shared_ptr<engine::AudioClip> clip, bool is3D, const engine::Vector3& position);
    void DoPlayMusic(const std::string& audioId, PlayType type, float delay, bool loop, GameAudioType audioType,
                     DestroyCallback destroyCallback);
    void _doPlayMusic(const std::string& audioId, PlayType type, float delay, bool loop, GameAudioType audioType,
                      const DestroyCallback& destroyCallback);
    void DoCacheAudio(const std::string& audioId, std::shared_ptr<engine::AudioClip> CacheAudio, PlayType type,
                      float delay, bool loop, GameAudioType audioType, const DestroyCallback& destroyCallback);

    [[nodiscard]] HandlePointer RequestHandle();
    void OnRecyleAudio(const HandlePointer& handle);
    void ScheduleRecycle(const HandlePointer& handle, float seconds);
    void ReleaseClip(AudioRecyleHandle& handle);
    void Silence(AudioRecyleHandle& handle);
    [[nodiscard]] HandlePointer FindLongPlay(const std::string& audioId) const;

    void DoPause(const std::string& audioId);
    void DoResume(const std::string& audioId);
    void DoStop(const std::string& audioId);
    [[nodiscard]] bool DoIsPlaying(const std::string& audioId) const;
    void DoTick();
    void DoClearAll();

    void SetEnabled(GameAudioType kind, bool value, bool save);
    void SetVolume(GameAudioType kind, float volume, bool save);
    [[nodiscard]] bool IsEnabled(GameAudioType kind) const;
    [[nodiscard]] float VolumeOf(GameAudioType kind) const;

    static inline bool tempHide = false;

    std::int32_t _onceAudioCounter = 0;
    // One-shots and long plays have keys of their own, so that a counter can never meet a long play's id.
    std::unordered_map<std::int32_t, HandlePointer> _activeOnceMap;
    std::unordered_map<std::string, HandlePointer> _activeLongMap;
    std::deque<HandlePointer> _freeHandleList;
    engine::Ref<engine::Node> _audioManger;
    std::vector<engine::Ref<engine::AudioSource>> _externalSoundAudioSources;
    std::vector<engine::Ref<engine::AudioSource>> _externalMusicAudioSources;
    std::unordered_map<std::string, Zorn::Core::AssetAsyncLoaderRequest::Pointer> m_AudioRequest;
    bool _soundEnabled = true;
    bool _musicEnabled = true;
    float _soundVolume = 1;
    float _musicVolume = 1;
    float _minDistance = 0.5F;
    float _maxDistance = 2.5F;

    /// Long plays that wait for their clip, with the number of the request that may still start them.
    std::unordered_map<std::string, std::uint64_t> m_loadingSet;
    std::uint64_t mLastStart = 0;
};

/// The framework's click sounds, played as one-shots.
class ZornSoundPlayer final : public Zorn::Core::ISoundPlayer {
public:
    void Initialize() override {}
    void PlaySingle(std::string_view /*rAudioName*/) override {}
    void PlaySingle(std::string_view /*rAudioName*/, bool /*bIsOverride*/) override {}
    void PlayMulti(std::string_view rAudioName) override { AudioManager::PlayOnce(std::string(rAudioName)); }
};

}  // namespace Game
