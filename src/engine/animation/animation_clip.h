#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/object.h"

namespace runtime {
class Member;
class Type;
}  // namespace runtime

namespace engine {

class Node;

/// What a clip does at its end: stops, starts over, turns back, or stays on its last pose while it still plays.
enum class ClipWrap { Once, Loop, PingPong, ClampForever };

/// A call that a clip makes to the components of its node when playback passes `time`: their OnMessage, with the
/// function's name as the operation.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

/// A number that a clip drives on a component: a registered field or writable property of the node's first component
/// of `type` or a type derived from it.
struct FieldCurve {
    const runtime::Type* type = nullptr;
    const runtime::Member* member = nullptr;
    AnimationCurve curve;
};

/// What a clip moves on one node, found by its path below the animated node ("" for that node): any of the nine
/// numbers of its local position, Euler angles and scale, whether it is active, and numbers of its components.
struct ClipTrack {
    std::string path;
    std::array<std::optional<AnimationCurve>, 3> position;
    std::array<std::optional<AnimationCurve>, 3> rotation;
    std::array<std::optional<AnimationCurve>, 3> scale;
    std::optional<AnimationCurve> active;
    std::vector<FieldCurve> fields;
};

/// Keyed movement of a hierarchy, shared by everything that plays it. docs/formats/animation.md describes its file.
/// Main thread only.
class AnimationClip : public Object {
public:
    AnimationClip(std::string name, float length, std::vector<ClipTrack> tracks, ClipWrap wrap = ClipWrap::Once);

    /// Throws FormatError with the reason.
    [[nodiscard]] static std::shared_ptr<AnimationClip> Parse(std::string name, std::string_view json);

    [[nodiscard]] float Length() const { return mLength; }
    [[nodiscard]] ClipWrap Wrap() const { return mWrap; }
    void SetWrap(ClipWrap wrap) { mWrap = wrap; }
    [[nodiscard]] bool IsLooping() const { return mWrap == ClipWrap::Loop || mWrap == ClipWrap::PingPong; }
    [[nodiscard]] const std::vector<ClipTrack>& Tracks() const { return mTracks; }

    /// In order of time. Adding one changes the clip for all who play it.
    [[nodiscard]] const std::vector<AnimationEvent>& Events() const { return mEvents; }
    void AddEvent(AnimationEvent event);
    [[nodiscard]] bool HasEvent(std::string_view functionName) const;

    /// Poses the nodes below `root` as at `time`, which is taken as it stands; with `weight` below 1, only that share
    /// of the way from their present pose.
    void Sample(Node& root, float time, float weight = 1) const;

    /// The place in the clip that `time` of playing comes to, by its wrap.
    [[nodiscard]] float WrapTime(float time) const;

    /// Calls the events of `root` that lie after `from` and up to `to`, in times of playing, counting every lap of a
    /// looping clip.
    void FireEvents(Node& root, float from, float to) const;

private:
    float mLength;
    ClipWrap mWrap;
    std::vector<ClipTrack> mTracks;
    std::vector<AnimationEvent> mEvents;
};

/// The hash by which an animator names its states and layers: a CRC-32 of the UTF-8 name.
[[nodiscard]] std::int32_t StringToHash(std::string_view name);

}  // namespace engine
