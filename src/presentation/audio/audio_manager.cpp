/*
 * Plays one-shot sounds and long tracks through pooled audio sources under one root node that is
 * kept across scenes. A play call gets its clip from the clip cache or the asset loader, takes a
 * handle from RequestHandle and enters it in `_activeOnceMap` or `_activeLongMap`. A timer, or
 * DoStop for a long track, later removes it, drops the clip and returns the handle to
 * `_freeHandleList`. A handle must sit in only one of these three containers, or two sounds would
 * share a source. Switches and volumes also reach outside sources that were registered.
 */
#include "presentation/audio/audio_manager.h"

#include <utility>

#include "boot/services/caches/ref_cache_manager.h"
#include "boot/services/settings/prefs_utils.h"
#include "boot/services/time/timer_counter_manager.h"
#include "core/loading/asset_loader.h"
#include "engine/loop/time.h"
#include "engine/scene/scene.h"
#include "runtime/log.h"

namespace Game {
namespace {

constexpr float kOnceClipLife = 300;
constexpr float kLongClipLife = 10;

/// A one-shot whose clip arrives this late is out of step with what caused it.
constexpr float kLatestOneShot = 0.5F;

/// The streaming poll's countdown runs until then: in effect, for the life of the process.
constexpr std::int32_t kPollUntil = 1'988'121'600;

std::string ClipPath(const std::string& audioId) { return "Audios/" + audioId; }

// Null when the cached object is missing or is not an audio clip; callers take null as the sign to
// load it.
std::shared_ptr<engine::AudioClip> CachedClip(const std::string& audioId) {
    return std::dynamic_pointer_cast<engine::AudioClip>(
        RefCacheManager::instance().RetrieveCache(AnvilObjectType::Aduio, audioId));
}

std::shared_ptr<engine::AudioClip> ClipOf(const Zorn::Core::AssetAsyncLoaderRequest& request) {
    return std::dynamic_pointer_cast<engine::AudioClip>(request.Asset());
}

}  // namespace

// Allocated once and never deleted, so the `this` held by timers and load callbacks stays valid
// until the process ends.
AudioManager& AudioManager::Instance() {
    static AudioManager* const instance = new AudioManager();
    return *instance;
}

AudioManager::AudioManager() { InitAudioManager(); }

engine::Node& AudioManager::Root() {
    InitAudioManager();
    return *_audioManger;
}

// Does nothing while the root node exists, so callers may call it freely before they use the root.
// Building the root anew also reads the settings again, which replaces values that were set
// without saving. A setting that was never stored reads as 1: switched on, at full volume.
void AudioManager::InitAudioManager() {
    if (_audioManger) return;
    _soundEnabled = SystemPrefsUtils::GetInt(SOUND_SWITCH_KEY, 1) == 1;
    _musicEnabled = SystemPrefsUtils::GetInt(MUSIC_SWITCH_KEY, 1) == 1;
    _soundVolume = SystemPrefsUtils::GetFloat(SOUND_VOLUME_KEY, 1.0F);
    _musicVolume = SystemPrefsUtils::GetFloat(MUSIC_VOLUME_KEY, 1.0F);

    _audioManger = engine::Node::Create("AudioManager");
    _audioManger->SetPosition({});
    _audioManger->AddComponent<engine::AudioListener>();
    engine::KeepAcrossScenes(*_audioManger);

    TimerCounterManager::Instance().AddTimerCounter(
        "AudioManager", kPollUntil, [](std::int32_t /*secondsLeft*/, const std::string& /*owner*/) { Tick(); },
        TimerType::Second, _audioManger);
    Zorn::Core::SoundPlayer::Instance = std::make_shared<ZornSoundPlayer>();
}

// Reuses the oldest free handle or builds a new source. The handle returned is in no container, so
// the caller must enter it in one of the active maps. A reused handle still carries its last
// `audioId`, volume, blend and position, and the caller sets those that matter to it.
AudioManager::HandlePointer AudioManager::RequestHandle() {
    HandlePointer handle;
    // A source destroyed with its root, or by someone else, is no use any more.
    while (!_freeHandleList.empty() && !_freeHandleList.front()->source) _freeHandleList.pop_front();
    if (_freeHandleList.empty()) {
        InitAudioManager();
        const auto node = engine::Node::Create("AudioSource", _audioManger);
        node->SetLocalPosition({});
        const auto source = node->AddComponent<engine::AudioSource>();
        source->loop = false;
        source->dopplerLevel = 0;
        source->spread = 180;
        source->minDistance = _minDistance;
        source->maxDistance = _maxDistance;
        source->rolloffMode = engine::RolloffMode::Linear;
        handle = std::make_shared<AudioRecyleHandle>();
        handle->source = source;
    } else {
        handle = std::move(_freeHandleList.front());
        _freeHandleList.pop_front();
    }
    handle->SetPaused(false);
    return handle;
}

// The timer holds the handle weakly, so a pending event does not keep a dropped handle alive. The
// handle's address is the key by which VisionTimer::Cancel finds the event again.
void AudioManager::ScheduleRecycle(const HandlePointer& handle, float seconds) {
    const std::weak_ptr<AudioRecyleHandle> weak = handle;
    VisionTimer::In(
        VisionTimer::Seconds(seconds),
        [this, weak] {
            if (const auto held = weak.lock()) OnRecyleAudio(held);
        },
        handle.get());
}

void AudioManager::ReleaseClip(AudioRecyleHandle& handle) {
    // Only what this handle took: a prepared track sits on its source without a reference of its own.
    if (handle.asset && handle.holdsReference) RefCacheManager::instance().ReleaseCache(handle.asset);
    handle.asset = nullptr;
    handle.holdsReference = false;
}

void AudioManager::Silence(AudioRecyleHandle& handle) {
    ReleaseClip(handle);
    if (handle.source) {
        handle.source->SetClip(nullptr);
        handle.source->loop = false;
    }
}

// Runs when a handle's time is up. `handle` must not refer to a pointer stored in one of the maps,
// as the erase would destroy it. There is no check that the handle is still active, so whoever
// frees a handle earlier has to cancel its timer, or it would enter the free list twice.
void AudioManager::OnRecyleAudio(const HandlePointer& handle) {
    // An entry is erased only if it still points to this handle. `audioId` counts only while
    // `longPlayId` is empty: a handle that played one-shot 7 and was then reused for a track still
    // has 7 in it.
    if (const auto once = _activeOnceMap.find(handle->audioId);
        handle->longPlayId.empty() && once != _activeOnceMap.end() && once->second == handle) {
        _activeOnceMap.erase(once);
    }
    if (const auto found = _activeLongMap.find(handle->longPlayId);
        !handle->longPlayId.empty() && found != _activeLongMap.end() && found->second == handle) {
        _activeLongMap.erase(found);
    }
    Silence(*handle);
    // Cleared only now, since the lookup in `_activeLongMap` needs it.
    handle->longPlayId.clear();
    _freeHandleList.push_back(handle);
}

void AudioManager::DoPlayOnce(const std::string& audioId, bool is3D, const engine::Vector3& position) {
    if (audioId.empty()) return;
    if (auto clip = CachedClip(audioId)) {
        PlayClip(std::move(clip), is3D, position);
        return;
    }
    // While a clip is loading, further requests for it are dropped, so three quick calls give one
    // sound.
    if (m_AudioRequest.contains(audioId)) return;
    const float askedAt = engine::Time::Now();
    const auto request =
        Zorn::Core::AssetLoader::Installed().LoadAssetAsync(ClipPath(audioId), Zorn::Core::ResourceType::AudioClip);
    if (!request) return;
    // Entered before the callback is added, so that the callback can erase it even if it runs at
    // once. Left behind, the entry would block this sound until its clip was cached.
    m_AudioRequest[audioId] = request;
    request->AddCompletionCallback(
        [this, audioId, is3D, position, askedAt](const Zorn::Core::AssetAsyncLoaderRequest::Pointer& done) {
            const auto clip = ClipOf(*done);
            if (clip) RefCacheManager::instance().SaveCache(clip, audioId, kOnceClipLife, nullptr);
            m_AudioRequest.erase(audioId);
            // A clip asked for at 10.0 and ready at 10.4 is played; at 10.6 it is only cached,
            // ready for the next call.
            if (clip && engine::Time::Now() - askedAt < kLatestOneShot) PlayClip(clip, is3D, position);
        });
}

void AudioManager::PlayClip(std::shared_ptr<engine::AudioClip> clip, bool is3D, const engine::Vector3& position) {
    const auto handle = RequestHandle();
    // One-shots are keyed by a running number and not by name, so the same sound can overlap
    // itself.
    handle->audioId = _onceAudioCounter++;
    handle->longPlayId.clear();
    handle->asset = clip;
    // ReleaseClip gives a cache reference back for this handle when it is recycled.
    handle->holdsReference = true;
    auto& source = *handle->source;
    if (is3D) {
        source.GetNode().SetPosition(position);
        source.spatialBlend = 1;
    } else {
        source.spatialBlend = 0;
    }
    source.volume = handle->volume * _soundVolume;
    source.loop = false;
    source.SetClip(clip);
    source.Play();
    handle->audioType = GameAudioType::Sound;
    source.mute = !_soundEnabled;
    _activeOnceMap[handle->audioId] = handle;
    // One frame is added so that the source is not cut before the clip's end: a clip of 2 s at
    // 0.02 s a frame is recycled after 2.02 s.
    ScheduleRecycle(handle, clip->Length() + engine::Time::Delta());
}

// A track that already has a source skips the loader and restarts at once. Otherwise the start
// waits for the load, and a second call for the same track meanwhile is dropped, with its
// arguments. If the loader gives no request, or one already completed, the start goes straight on.
void AudioManager::DoPlayMusic(const std::string& audioId, PlayType type, float delay, bool loop,
                               GameAudioType audioType, DestroyCallback destroyCallback) {
    if (!_activeLongMap.contains(audioId)) {
        const auto request =
            Zorn::Core::AssetLoader::Installed().LoadAssetAsync(ClipPath(audioId), Zorn::Core::ResourceType::AudioClip);
        if (request && !request->IsCompleted()) {
            if (m_loadingSet.contains(audioId)) return;
            // The number tells this start from a later one of the same track. If start 5 is
            // stopped and the track is asked for again as start 6, the callback of 5 finds 6 in
            // the set and leaves it alone.
            const auto start = ++mLastStart;
            m_loadingSet[audioId] = start;
            request->AddCompletionCallback([=, this, destroyCallback = std::move(destroyCallback)](
                                               const Zorn::Core::AssetAsyncLoaderRequest::Pointer& done) {
                // Stop or ClearAll since the request, or a newer request, takes this start's place.
                const auto pending = m_loadingSet.find(audioId);
                if (pending == m_loadingSet.end() || pending->second != start) return;
                m_loadingSet.erase(pending);
                if (ClipOf(*done)) _doPlayMusic(audioId, type, delay, loop, audioType, destroyCallback);
            });
            return;
        }
    }
    _doPlayMusic(audioId, type, delay, loop, audioType, destroyCallback);
}

// Starts or restarts a track. A track that has a source keeps its handle, clip and `audioType`;
// the arguments then decide only the loop and the delay. `destroyCallback` is used only when the
// clip is newly put in the cache here.
void AudioManager::_doPlayMusic(const std::string& audioId, PlayType type, float delay, bool loop,
                                GameAudioType audioType, const DestroyCallback& destroyCallback) {
    auto handle = FindLongPlay(audioId);
    if (!handle) {
        auto clip = CachedClip(audioId);
        if (!clip) {
            // This type is never loaded here; without a source or a cached clip nothing plays.
            if (type == PlayType::PackageStreaming) return;
            const auto loaded =
                Zorn::Core::AssetLoader::Installed().LoadAsset(ClipPath(audioId), Zorn::Core::ResourceType::AudioClip);
            clip = loaded ? loaded->ConvertTo<engine::AudioClip>() : nullptr;
            if (!clip) return;
            RefCacheManager::instance().SaveCache(clip, audioId, kLongClipLife, destroyCallback);
        }
        handle = RequestHandle();
        handle->longPlayId = audioId;
        handle->asset = clip;
        handle->holdsReference = true;
        handle->source->SetClip(clip);
        handle->audioType = audioType;
        _activeLongMap[audioId] = handle;
    }

    // A restart follows the new loop flag and delay: an old recycle event would cut a track that now loops.
    VisionTimer::Cancel(handle.get());
    handle->SetPaused(false);
    const auto& clip = handle->source->Clip();
    // A clip of 30 s started with a delay of 2 s is recycled after 32 s. A looping track gets no
    // timer and keeps its source until DoStop or DoClearAll.
    if (!loop && clip && clip->Length() > 0) ScheduleRecycle(handle, clip->Length() + delay);

    auto& source = *handle->source;
    // The source may last have played a one-shot in the world.
    source.spatialBlend = 0;
    source.mute = !IsEnabled(handle->audioType);
    source.loop = loop;
    source.volume = handle->volume * VolumeOf(handle->audioType);
    if (delay > 0) {
        source.PlayDelayed(delay);
    } else {
        source.Play();
    }
}

// Loads the clip and parks it on an idle source as a looping music track, so that a later
// DoPlayMusic finds it in `_activeLongMap` and starts without loading. The unnamed parameters have
// no effect. After a failed load the completion flag stays as it was.
void AudioManager::DoPreloadMusic(const std::string& audioId, PlayType type, float /*delay*/, bool /*loop*/,
                                  GameAudioType /*audioType*/, DestroyCallback /*destroyCallback*/) {
    const auto request =
        Zorn::Core::AssetLoader::Installed().LoadAssetAsync(ClipPath(audioId), Zorn::Core::ResourceType::AudioClip);
    if (!request) return;
    request->AddCompletionCallback([this, audioId, type](const Zorn::Core::AssetAsyncLoaderRequest::Pointer& done) {
        const auto clip = ClipOf(*done);
        if (!clip) return;
        DoCacheAudio(audioId, clip, type, 0, true, GameAudioType::Music, nullptr);
        m_bPreloadResourceComplete = true;
    });
}

void AudioManager::DoCacheAudio(const std::string& audioId, std::shared_ptr<engine::AudioClip> CacheAudio,
                                PlayType /*type*/, float delay, bool loop, GameAudioType audioType,
                                const DestroyCallback& /*destroyCallback*/) {
    if (!CacheAudio) {
        runtime::LogError("The Audio of Need cache is No init!:" + audioId);
        return;
    }
    // A track that already has a source keeps it; a second, idle source would never be played or recycled.
    if (_activeLongMap.contains(audioId)) return;
    const auto handle = RequestHandle();
    handle->longPlayId = audioId;
    handle->asset = CacheAudio;
    handle->holdsReference = false;
    auto& source = *handle->source;
    source.SetClip(CacheAudio);
    source.spatialBlend = 0;
    handle->audioType = audioType;
    source.mute = !IsEnabled(audioType);
    // The time runs although nothing plays yet: an idle track that does not loop gives its source
    // back after clip length plus delay. Starting it cancels this timer and sets a new one.
    if (!loop && CacheAudio->Length() > 0) ScheduleRecycle(handle, CacheAudio->Length() + delay);
    source.loop = loop;
    source.volume = handle->volume * _musicVolume;
    _activeLongMap[audioId] = handle;
}

// Returns a shared pointer of its own, so the handle outlives its removal from the map, which
// DoStop relies on.
AudioManager::HandlePointer AudioManager::FindLongPlay(const std::string& audioId) const {
    const auto found = _activeLongMap.find(audioId);
    return found == _activeLongMap.end() ? nullptr : found->second;
}

void AudioManager::DoPause(const std::string& audioId) {
    const auto handle = FindLongPlay(audioId);
    if (!handle) return;
    handle->SetPaused(true);
    handle->source->Pause();
}

void AudioManager::DoResume(const std::string& audioId) {
    const auto handle = FindLongPlay(audioId);
    if (!handle) return;
    handle->SetPaused(false);
    handle->source->UnPause();
}

void AudioManager::DoStop(const std::string& audioId) {
    // Comes before the lookup, because a track still loading has no handle yet. Without its entry
    // the load callback will not start it.
    m_loadingSet.erase(audioId);
    const auto handle = FindLongPlay(audioId);
    if (!handle) return;
    // An event left running would recycle the handle a second time, perhaps while it already plays
    // something else.
    VisionTimer::Cancel(handle.get());
    handle->source->Stop();
    _activeLongMap.erase(audioId);
    Silence(*handle);
    handle->longPlayId.clear();
    _freeHandleList.push_back(handle);
}

bool AudioManager::DoIsPlaying(const std::string& audioId) const {
    const auto handle = FindLongPlay(audioId);
    return handle && handle->source && handle->source->IsPlaying();
}

void AudioManager::DoTick() {
    // Nothing is streamed here: package clips have no location to stream from, so there is nothing to poll.
}

// Destroys the sources instead of pooling them; the root stays, and RequestHandle builds new ones
// under it. Pending track starts are forgotten first, so their loads end without playing. Each
// container is emptied before its handles are walked, so code called from the loop cannot disturb
// the iteration.
void AudioManager::DoClearAll() {
    m_loadingSet.clear();
    const auto forget = [this](const HandlePointer& handle) {
        VisionTimer::Cancel(handle.get());
        if (handle->source) handle->source->Stop();
        Silence(*handle);
        // Nothing would ever use this source again.
        if (handle->source) engine::DestroyNow(&handle->source->GetNode());
    };
    for (const auto& handle : std::exchange(_freeHandleList, {})) forget(handle);
    for (const auto& [key, handle] : std::exchange(_activeOnceMap, {})) forget(handle);
    for (const auto& [key, handle] : std::exchange(_activeLongMap, {})) forget(handle);
}

// Every kind other than Music follows the sound switch; VolumeOf divides the kinds in the same
// way.
bool AudioManager::IsEnabled(GameAudioType kind) const {
    return kind == GameAudioType::Music ? _musicEnabled : _soundEnabled;
}

float AudioManager::VolumeOf(GameAudioType kind) const {
    return kind == GameAudioType::Music ? _musicVolume : _soundVolume;
}

// A value equal to the current one returns early and is not saved either. Sources are muted, not
// stopped, so their recycle timers run on and a track is heard again from wherever it has got to.
void AudioManager::SetEnabled(GameAudioType kind, bool value, bool save) {
    auto& current = kind == GameAudioType::Music ? _musicEnabled : _soundEnabled;
    if (current == value) return;
    current = value;
    if (save) {
        SystemPrefsUtils::SetInt(kind == GameAudioType::Music ? MUSIC_SWITCH_KEY : SOUND_SWITCH_KEY, value ? 1 : 0);
        SystemPrefsUtils::Save();
    }
    auto& outside = kind == GameAudioType::Music ? _externalMusicAudioSources : _externalSoundAudioSources;
    // Destroyed outside sources are dropped here, as the next loop uses each one without a check.
    std::erase_if(outside, [](const engine::Ref<engine::AudioSource>& source) { return !source; });
    for (const auto& source : outside) source->mute = !value;
    for (const auto& [key, handle] : _activeOnceMap) {
        if (handle->audioType == kind && handle->source) handle->source->mute = !value;
    }
    for (const auto& [key, handle] : _activeLongMap) {
        if (handle->audioType == kind && handle->source) handle->source->mute = !value;
    }
}

void AudioManager::SetVolume(GameAudioType kind, float volume, bool save) {
    auto& current = kind == GameAudioType::Music ? _musicVolume : _soundVolume;
    if (current == volume) return;
    current = volume;
    if (save) {
        SystemPrefsUtils::SetFloat(kind == GameAudioType::Music ? MUSIC_VOLUME_KEY : SOUND_VOLUME_KEY, volume);
        SystemPrefsUtils::Save();
    }
    auto& outside = kind == GameAudioType::Music ? _externalMusicAudioSources : _externalSoundAudioSources;
    std::erase_if(outside, [](const engine::Ref<engine::AudioSource>& source) { return !source; });
    // Outside sources get the plain volume, pooled ones have it scaled by their handle: at 0.8, a
    // handle volume of 0.5 gives 0.4.
    for (const auto& source : outside) source->volume = volume;
    for (const auto& [key, handle] : _activeOnceMap) {
        if (handle->audioType == kind && handle->source) handle->source->volume = handle->volume * volume;
    }
    for (const auto& [key, handle] : _activeLongMap) {
        if (handle->audioType == kind && handle->source) handle->source->volume = handle->volume * volume;
    }
}

// `tempHide` is set only if music was on, so TempOpenMusic never switches on music that was off
// before. Hiding twice changes nothing more, and one TempOpenMusic undoes it.
void AudioManager::TempHideMusic() {
    if (!Instance()._musicEnabled) return;
    tempHide = true;
    SetMusicEnabled(false, false);
}

void AudioManager::TempOpenMusic() {
    if (!tempHide) return;
    tempHide = false;
    SetMusicEnabled(true, false);
}

// The sources are only forgotten: they keep their last mute and volume and no longer follow the
// settings.
void AudioManager::ClearExternalAudioSource() {
    auto& self = Instance();
    self._externalSoundAudioSources.clear();
    self._externalMusicAudioSources.clear();
}

void AudioManager::RegisterExternalAudioSource(engine::Ref<engine::AudioSource> source, GameAudioType audioType) {
    if (!source) return;
    auto& self = Instance();
    // Zero counts as music and any other value as sound. The mute state is applied at once, but
    // the volume stays the source's own until the next SetVolume that changes it.
    const auto kind = static_cast<std::int32_t>(audioType) != 0 ? GameAudioType::Sound : GameAudioType::Music;
    source->mute = !self.IsEnabled(kind);
    (kind == GameAudioType::Sound ? self._externalSoundAudioSources : self._externalMusicAudioSources)
        .push_back(source);
}

// Takes effect for sources built from now on; those already playing or waiting in the free list
// keep their distances.
void AudioManager::SetAudioSourceMinMaxDistance(float minDistance, float maxDistance) {
    auto& self = Instance();
    self._minDistance = minDistance;
    self._maxDistance = maxDistance;
}

}  // namespace Game
