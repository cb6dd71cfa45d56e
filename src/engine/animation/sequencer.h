#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace engine {

/// What a clip of a custom track does while a sequencer plays it; one for each clip and sequencer.
class SequenceClipBehaviour {
public:
    virtual ~SequenceClipBehaviour() = default;

    /// In each evaluated moment within the clip's span, with the track's node (null if the path leads nowhere).
    virtual void ProcessFrame(Node* /*bound*/) {}

    /// When the moment leaves the span, or the sequencer stops or pauses while the clip plays.
    virtual void OnPause() {}
};

/// The content of a clip of a custom track, which layers above the engine define.
class SequenceClipAsset {
public:
    virtual ~SequenceClipAsset() = default;

    /// How the clip is shown in listings.
    [[nodiscard]] virtual std::string DisplayName() const { return {}; }

    [[nodiscard]] virtual std::unique_ptr<SequenceClipBehaviour> CreateBehaviour() const = 0;
};

/// Tracks of timed clips, each track bound to a node by its path below the sequencer's node. An animation track plays
/// its clips in their time spans, an activation track keeps its node active exactly within them, and a signal track
/// calls OnMessage on its node's components at its times. docs/formats/animation.md describes its file.
class Sequence : public Object {
public:
    enum class TrackKind { Animation, Activation, Signal, Custom };

    /// Reads the content of one clip of a custom track from the text of its JSON object; throws FormatError.
    using ClipReader = std::function<std::shared_ptr<const SequenceClipAsset>(std::string_view clip)>;

    struct Clip {
        float start = 0;
        float duration = 0;
        std::shared_ptr<AnimationClip> animation;
        float clipIn = 0;  ///< Where in the animation the span begins.
        float speed = 1;
        /// Of a custom track.
        std::shared_ptr<const SequenceClipAsset> custom;
    };

    struct Track {
        TrackKind kind = TrackKind::Animation;
        std::string path;
        std::vector<Clip> clips;
        std::vector<AnimationEvent> signals;
        /// The kind's name, for a custom track.
        std::string customKind;
    };

    Sequence(std::string name, std::vector<Track> tracks);

    /// Throws FormatError with the reason; animations are asset references, looked up with FindAsset.
    [[nodiscard]] static std::shared_ptr<Sequence> Parse(std::string name, std::string_view json);

    /// Lets files name `kind` as the kind of a track, whose clips `reader` reads. Replaces an earlier reader.
    static void RegisterTrackKind(std::string kind, ClipReader reader);

    [[nodiscard]] const std::vector<Track>& Tracks() const { return mTracks; }

    /// The end of its last clip or signal.
    [[nodiscard]] float Duration() const { return mDuration; }

private:
    std::vector<Track> mTracks;
    float mDuration = 0;
};

/// What a sequencer does at the end: stops, starts over, or stays on the last moment while it still plays.
enum class SequenceWrap { None, Loop, Hold };

/// Plays a sequence on its node in scaled time. Main thread only.
class Sequencer : public Component {
public:
    static void Describe(runtime::TypeBuilder<Sequencer>& type);

    std::shared_ptr<Sequence> sequence;
    bool playOnAwake = true;
    SequenceWrap wrap = SequenceWrap::None;

    /// After a play that has run to its end, or has been stopped.
    std::function<void()> onStopped;

    /// From the start, or on from a pause.
    void Play();
    void Pause();

    /// Back to the start; it poses nothing more.
    void Stop();

    [[nodiscard]] bool IsPlaying() const { return mPlaying && !mPaused; }
    [[nodiscard]] float Time() const { return mTime; }

    /// Jumps, without calling the signals between.
    void SetTime(float seconds);
    [[nodiscard]] float Duration() const { return sequence ? sequence->Duration() : 0; }

    /// Poses the bound nodes as at Time().
    void Evaluate();

protected:
    void OnStarted() override;

private:
    void OnFrame() override;
    void Signal(float from, float to);

    void EvaluateCustomClips();

    /// Tells the custom clips that play that they no longer do.
    void PauseCustomClips();

    struct Playing {
        std::unique_ptr<SequenceClipBehaviour> behaviour;
        bool inSpan = false;
    };

    float mTime = 0;
    bool mPlaying = false;
    bool mPaused = false;
    /// By clip, made when it is first evaluated; for the sequence that they were made for.
    std::map<const Sequence::Clip*, Playing> mCustom;
    std::shared_ptr<Sequence> mCustomFor;
};

}  // namespace engine
