#include "engine/audio/audio_device.h"

#include <cstdlib>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_source.h"
#include "engine/loop/loop.h"
#include "engine/loop/time.h"
#include "runtime/immortal.h"
#include "runtime/log.h"

namespace engine {
namespace {

/// A frame that stalls for longer mixes no more than this, as the speakers would.
constexpr float kLongestMix = 0.25F;

class SoundDevice {
public:
    bool Open() {
        if (mTried) return mContext != nullptr;
        mTried = true;
        if (mWantsSpeakers && OpenSpeakers()) return true;
        if (OpenLoopback()) {
            if (mWantsSpeakers) runtime::LogWarning("There is no sound device; the game runs without sound.");
            return true;
        }
        runtime::LogWarning("Sound cannot be mixed; the game runs without sound.");
        return false;
    }

    void Close() {
        AudioSource::ReleaseAll();
        alcMakeContextCurrent(nullptr);
        if (mContext) alcDestroyContext(mContext);
        if (mDevice) alcCloseDevice(mDevice);
        mContext = nullptr;
        mDevice = nullptr;
    }

    void RunFrame() {
        AudioSource::UpdateAll();
        if (IsLoopback()) {
            const float seconds = std::min(Time::UnscaledDelta(), kLongestMix);
            Mix(static_cast<int>(std::lround(seconds * audio::kMixFrequency)));
        }
    }

    std::span<const float> Mix(int frames) {
        mMix.assign(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0.0F);
        if (IsLoopback() && frames > 0) mRender(mDevice, mMix.data(), frames);
        return mMix;
    }

    [[nodiscard]] bool IsLoopback() const { return mContext && mRender; }
    [[nodiscard]] bool HasContext() const { return mContext != nullptr; }
    [[nodiscard]] std::span<const float> LastMix() const { return mMix; }

    bool mWantsSpeakers = false;

private:
    bool OpenSpeakers() {
        mDevice = alcOpenDevice(nullptr);
        if (!mDevice) return false;
        return MakeContext(nullptr);
    }

    bool OpenLoopback() {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
        const auto open =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        mRender = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!open || !mRender) return false;
        mDevice = open(nullptr);
        if (!mDevice) return false;
        // One sample a frame for each ear, unfiltered, so that what a test reads follows from the sources alone.
        const std::array<ALCint, 11> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_STEREO_SOFT,
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_FLOAT_SOFT,
                                                ALC_FREQUENCY,
                                                audio::kMixFrequency,
                                                ALC_HRTF_SOFT,
                                                ALC_FALSE,
                                                0,
                                                0,
                                                0};
        if (MakeContext(attributes.data())) return true;
        mRender = nullptr;
        return false;
    }

    bool MakeContext(const ALCint* attributes) {
        mContext = alcCreateContext(mDevice, attributes);
        if (!mContext || !alcMakeContextCurrent(mContext)) {
            if (mContext) alcDestroyContext(mContext);
            alcCloseDevice(mDevice);
            mContext = nullptr;
            mDevice = nullptr;
            return false;
        }
        // Sources work out their own fading and panning; the library only places them left and right.
        alDistanceModel(AL_NONE);
        AddSystem(Phase::Render, [this] { RunFrame(); });
        AtShutdown([this] { Close(); });
        return true;
    }

    ALCdevice* mDevice = nullptr;
    ALCcontext* mContext = nullptr;
    LPALCRENDERSAMPLESSOFT mRender = nullptr;
    std::vector<float> mMix;
    bool mTried = false;
};

SoundDevice& TheDevice() { return runtime::Immortal<SoundDevice>(); }

}  // namespace

void audio::UseSpeakers() { TheDevice().mWantsSpeakers = true; }

void audio::KeepToLoopback() {
    // The library starts every output it knows on its first call, sound servers and their threads included; a
    // loopback device needs none of them. Whoever sets the variable themselves keeps their choice.
    setenv("ALSOFT_DRIVERS", "null", 0);  // NOLINT(concurrency-mt-unsafe): called before any other thread starts
}

std::span<const float> audio::LastMix() { return TheDevice().LastMix(); }

std::span<const float> audio::Mix(int frames) {
    if (!detail::HasSoundContext()) return {};
    return TheDevice().Mix(frames);
}

bool detail::HasSoundContext() { return TheDevice().Open(); }

void detail::ReleaseBuffer(unsigned buffer) {
    if (TheDevice().HasContext()) alDeleteBuffers(1, &buffer);
}

}  // namespace engine
