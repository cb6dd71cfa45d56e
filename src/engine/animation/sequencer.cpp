/*
 * Reads sequences from JSON and plays them on a node and the nodes below it. Parsing is all or
 * nothing, and a custom track kind must be registered before a file that names it is parsed.
 * Playback moves mTime on each frame, poses the nodes for the new moment and then delivers the
 * signals passed on the way, so receivers see the new pose. Behaviours of custom clips and
 * receivers of signals may replace the sequence or destroy the sequencer, so the loops that call
 * them hold the sequence in a local pointer and check IsAlive() after each turn.
 */
#include "engine/animation/sequencer.h"

#include <fmt/format.h>

#include "engine/assets/asset_kinds.h"
#include "engine/loop/time.h"
#include "engine/scene/component_driver.h"
#include "engine/scene/node.h"
#include "runtime/errors.h"
#include "runtime/json.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

using runtime::FormatError;
using runtime::Json;

// Made on first use and never deleted, so it can be used during static initialisation and until
// the program's exit.
std::map<std::string, Sequence::ClipReader, std::less<>>& CustomKinds() {
    static auto* const kinds = new std::map<std::string, Sequence::ClipReader, std::less<>>();
    return *kinds;
}

// The built-in names are tested first, so a reader registered under one of them is not reached.
Sequence::TrackKind ReadKind(const std::string& kind) {
    if (kind == "animation") return Sequence::TrackKind::Animation;
    if (kind == "activation") return Sequence::TrackKind::Activation;
    if (kind == "signal") return Sequence::TrackKind::Signal;
    if (CustomKinds().contains(kind)) return Sequence::TrackKind::Custom;
    throw FormatError(fmt::format("There is no kind of track \"{}\".", kind));
}

Sequence::Track ReadTrack(const Json& json) {
    Sequence::Track track;
    track.kind = ReadKind(json.value("kind", "animation"));
    if (track.kind == Sequence::TrackKind::Custom) track.customKind = json.at("kind").get<std::string>();
    track.path = json.value("path", "");
    for (const Json& entry : json.value("clips", Json::array())) {
        Sequence::Clip clip;
        clip.start = entry.value("start", 0.0F);
        clip.duration = entry.at("duration").get<float>();
        clip.clipIn = entry.value("clipIn", 0.0F);
        clip.speed = entry.value("speed", 1.0F);
        // A reference is looked up on tracks of all kinds, but only animation tracks must have
        // one. Evaluate() relies on this when it uses the animation without a null check.
        if (entry.contains("clip")) {
            const auto reference = entry.at("clip").get<std::string>();
            clip.animation = FindAsset<AnimationClip>(reference);
            if (!clip.animation) throw FormatError(fmt::format("The clip {} is missing.", reference));
        } else if (track.kind == Sequence::TrackKind::Animation) {
            throw FormatError("A clip of an animation track names its animation.");
        }
        if (track.kind == Sequence::TrackKind::Custom) {
            // The reader gets the whole clip object, timing included. The lookup succeeds because
            // ReadKind() has just found this kind.
            clip.custom = CustomKinds().find(track.customKind)->second(entry.dump());
            if (!clip.custom) throw FormatError("A clip of a custom track has no content.");
        }
        if (clip.duration < 0 || clip.start < 0) throw FormatError("A clip's times are numbers from 0 up.");
        track.clips.push_back(std::move(clip));
    }
    for (const Json& entry : json.value("signals", Json::array())) {
        track.signals.push_back(
            {entry.at("time").get<float>(), entry.at("function").get<std::string>(), entry.value("text", "")});
    }
    return track;
}

}  // namespace

// A clip from 2 that lasts 3 and a signal at 6 give a duration of 6; without clips and signals it
// is 0.
Sequence::Sequence(std::string name, std::vector<Track> tracks) : Object(std::move(name)), mTracks(std::move(tracks)) {
    for (const Track& track : mTracks) {
        for (const Clip& clip : track.clips) mDuration = std::max(mDuration, clip.start + clip.duration);
        for (const auto& signal : track.signals) mDuration = std::max(mDuration, signal.time);
    }
}

std::shared_ptr<Sequence> Sequence::Parse(std::string name, std::string_view json) {
    try {
        const Json root = runtime::ParseJson(json);
        std::vector<Track> tracks;
        for (const Json& track : root.at("tracks")) tracks.push_back(ReadTrack(track));
        return std::make_shared<Sequence>(std::move(name), std::move(tracks));
    } catch (const Json::exception& error) {
        throw FormatError(fmt::format("The sequence cannot be read: {}", error.what()));
    }
}

void Sequence::RegisterTrackKind(std::string kind, ClipReader reader) {
    CustomKinds()[std::move(kind)] = std::move(reader);
}

void Sequencer::Describe(runtime::TypeBuilder<Sequencer>& type) {
    type.Base<Component>()
        .Field("sequence", &Sequencer::sequence)
        .Field("playOnAwake", &Sequencer::playOnAwake)
        .Field("wrap", &Sequencer::wrap);
}

// Only a paused play is resumed, without posing anew; a running one starts over.
void Sequencer::Play() {
    if (mPlaying && mPaused) {
        mPaused = false;
        return;
    }
    mPlaying = true;
    mPaused = false;
    mTime = 0;
    Evaluate();
    // Signal() leaves out its lower bound, so the range begins just below 0 to catch signals at 0.
    Signal(-1e-6F, 0);
}

void Sequencer::Pause() {
    if (!mPlaying) return;
    mPaused = true;
    PauseCustomClips();
}

// The state is reset before the callback, so onStopped may call Play(). The nodes keep their last
// pose.
void Sequencer::Stop() {
    const bool was = std::exchange(mPlaying, false);
    mPaused = false;
    mTime = 0;
    PauseCustomClips();
    if (was && onStopped) onStopped();
}

void Sequencer::SetTime(float seconds) {
    mTime = std::clamp(seconds, 0.0F, Duration());
    Evaluate();
}

void Sequencer::Evaluate() {
    if (!sequence) return;
    for (const auto& track : sequence->Tracks()) {
        const Ref<Node> node =
            track.path.empty() ? Ref<Node>(&GetNode(), GetNode().Life()) : GetNode().Find(track.path);
        if (!node) continue;
        switch (track.kind) {
            case Sequence::TrackKind::Animation:
                for (const auto& clip : track.clips) {
                    // Both ends count, so the last pose is still sampled at the end. Where clips
                    // touch or overlap, the later one in the list is sampled last.
                    if (mTime < clip.start || mTime > clip.start + clip.duration) continue;
                    // With clipIn 0.5, start 2 and speed 2, the moment 3 samples the animation at
                    // 2.5.
                    const float local = clip.clipIn + (mTime - clip.start) * clip.speed;
                    clip.animation->Sample(*node, clip.animation->WrapTime(local));
                }
                break;
            case Sequence::TrackKind::Activation:
                // The end is left out, unlike in animation clips: a clip from 1 to 2 has its node
                // inactive at 2.
                node->SetActive(std::ranges::any_of(track.clips, [&](const auto& clip) {
                    return mTime >= clip.start && mTime < clip.start + clip.duration;
                }));
                break;
            case Sequence::TrackKind::Signal:
            case Sequence::TrackKind::Custom: break;
        }
    }
    EvaluateCustomClips();
}

void Sequencer::EvaluateCustomClips() {
    // The map's keys are addresses of clips, which mCustomFor keeps alive. Old behaviours hear
    // OnPause() before they are destroyed.
    if (mCustomFor != sequence) {
        PauseCustomClips();
        mCustom.clear();
        mCustomFor = sequence;
    }
    const auto keep = sequence;
    for (const auto& track : keep->Tracks()) {
        if (track.kind != Sequence::TrackKind::Custom) continue;
        const Ref<Node> node =
            track.path.empty() ? Ref<Node>(&GetNode(), GetNode().Life()) : GetNode().Find(track.path);
        for (const auto& clip : track.clips) {
            auto& playing = mCustom[&clip];
            if (!playing.behaviour) playing.behaviour = clip.custom->CreateBehaviour();
            const bool inSpan = mTime >= clip.start && mTime <= clip.start + clip.duration;
            if (inSpan) {
                // Set before the call, so that a behaviour that stops the sequencer from
                // ProcessFrame() still gets its OnPause().
                playing.inSpan = true;
                playing.behaviour->ProcessFrame(node.Get());
            } else if (std::exchange(playing.inSpan, false)) {
                playing.behaviour->OnPause();
            }
            if (!IsAlive()) return;
        }
    }
}

void Sequencer::PauseCustomClips() {
    for (auto& [clip, playing] : mCustom) {
        if (std::exchange(playing.inSpan, false) && playing.behaviour) playing.behaviour->OnPause();
    }
}

void Sequencer::OnStarted() {
    if (playOnAwake && sequence) Play();
}

void Sequencer::OnFrame() {
    if (!IsPlaying() || !sequence) return;
    const float from = mTime;
    const float end = Duration();
    mTime += Time::Delta();
    if (mTime < end) {
        Evaluate();
        Signal(from, mTime);
        return;
    }
    switch (wrap) {
        // The old lap is finished before the new one begins. With an end of 2, a step from 1.9 to
        // 2.2 signals up to 2, then poses 0.2 and signals from 0 to there. Further whole laps
        // within one step are skipped.
        case SequenceWrap::Loop: {
            const float next = mTime;
            mTime = end;
            Evaluate();
            Signal(from, end);
            mTime = end > 0 ? std::fmod(next - end, end) : 0;
            Evaluate();
            Signal(-1e-6F, mTime);
            break;
        }
        // Later frames come back to the same end, where the range from end to end is empty, so the
        // last signals are not repeated.
        case SequenceWrap::Hold:
            mTime = end;
            Evaluate();
            Signal(from, end);
            break;
        case SequenceWrap::None:
            mTime = end;
            Evaluate();
            Signal(from, end);
            if (IsPlaying()) Stop();
            break;
    }
}

// Takes times after `from` up to and including `to`, so a signal on the border of two frames is
// delivered once. The order is track by track, not by time across tracks.
void Sequencer::Signal(float from, float to) {
    if (!sequence) return;
    const auto keep = sequence;
    for (const auto& track : keep->Tracks()) {
        if (track.kind != Sequence::TrackKind::Signal) continue;
        for (const auto& signal : track.signals) {
            if (signal.time <= from || signal.time > to) continue;
            const Ref<Node> node =
                track.path.empty() ? Ref<Node>(&GetNode(), GetNode().Life()) : GetNode().Find(track.path);
            if (node) detail::ComponentDriver::Deliver(*node, signal.functionName, signal.stringParameter);
            if (!IsAlive()) return;
        }
    }
}

}  // namespace engine
