#pragma once

#include <memory>
#include <string_view>

/// The sound-playing contract, so that framework UI code can play sounds without knowing the audio service.
namespace Zorn::Core {

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    virtual void Initialize() = 0;
    virtual void PlaySingle(std::string_view rAudioName) = 0;
    virtual void PlaySingle(std::string_view rAudioName, bool bIsOverride) = 0;
    virtual void PlayMulti(std::string_view rAudioName) = 0;
};

/// Holds the installed player: null until the audio service installs one, and callers skip their sounds until then.
/// Main thread only.
class SoundPlayer {
public:
    static inline std::shared_ptr<ISoundPlayer> Instance;
};

}  // namespace Zorn::Core
