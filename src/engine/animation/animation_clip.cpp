/*
 * Turns a clip's JSON into tracks of curves, poses a hierarchy from them, and calls the events
 * that playback passes. Parsing checks names, numbers and component members up front, so that
 * sampling can use the stored type and member pointers directly. Playing time runs on without
 * limit: a caller folds it with WrapTime before Sample, but hands the unfolded times to
 * FireEvents, which needs them to count laps.
 */
#include "engine/animation/animation_clip.h"

#include <cmath>
#include <span>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/scene/component.h"
#include "engine/scene/component_driver.h"
#include "engine/scene/node.h"
#include "runtime/errors.h"
#include "runtime/json.h"
#include "runtime/types.h"
#include "runtime/value.h"

namespace engine {
namespace {

using runtime::FormatError;
using runtime::Json;

/// More laps than this in one step are not worth calling events for.
constexpr int kMostLaps = 64;
/// The first lap that an int cannot number.
constexpr float kCountedLaps = 0x1p31F;

/// Keys are [time, value] or [time, value, in tangent, out tangent]. A key without tangents runs straight to its
/// neighbours.
AnimationCurve ReadCurve(const Json& json) {
    if (!json.is_array() || json.empty()) throw FormatError("A curve is a list of keys.");
    std::vector<Keyframe> keys;
    std::vector<bool> straight;
    for (const Json& key : json) {
        const auto numbers = key.get<std::vector<float>>();
        if (numbers.size() != 2 && numbers.size() != 4) throw FormatError("A key has two or four numbers.");
        // Only a tangent may be infinite, to hold a value.
        const auto tangents = std::span(numbers).subspan(2);
        if (!std::isfinite(numbers[0]) || !std::isfinite(numbers[1]) ||
            !std::ranges::all_of(tangents, [](float n) { return std::isfinite(n) || n == INFINITY; })) {
            throw FormatError("A key holds a number that is not one.");
        }
        keys.push_back(
            {numbers[0], numbers[1], numbers.size() == 4 ? numbers[2] : 0, numbers.size() == 4 ? numbers[3] : 0});
        straight.push_back(numbers.size() == 2);
    }
    // A second pass, since a slope needs the following key too. Keys [0, 0] and [2, 4] give slope
    // 2, which becomes the first key's out tangent and the second's in tangent. Tangents given in
    // the file are left alone, and the outer sides of the first and last key stay 0.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!straight[i]) continue;
        const auto slope = [&](std::size_t a, std::size_t b) {
            const float span = keys[b].time - keys[a].time;
            // Two keys at the same time would divide by zero, so they count as flat.
            return span > 0 ? (keys[b].value - keys[a].value) / span : 0.0F;
        };
        keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0;
        keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0;
    }
    return AnimationCurve(std::move(keys));
}

// Resolves the names once, at parsing, so that a misspelt component or field fails here and not
// during playback.
FieldCurve ReadField(const Json& json) {
    const auto typeName = json.at("component").get<std::string>();
    const auto* type = runtime::FindType(typeName);
    if (!type || !type->IsA(typeid(Component))) throw FormatError(fmt::format("There is no component {}.", typeName));
    const auto name = json.at("field").get<std::string>();
    // Static members are left out because the value is set on a component; a member without a
    // setter is refused, as SampleField has to write it.
    const auto* member = type->FindData(name, {.staticMembers = false});
    if (!member || !member->set) throw FormatError(fmt::format("A clip cannot set {}.{}.", typeName, name));
    return {type, member, ReadCurve(json.at("keys"))};
}

ClipTrack ReadTrack(const Json& json) {
    ClipTrack track;
    track.path = json.value("path", "");
    constexpr std::array<char, 3> kAxes{'x', 'y', 'z'};
    for (const auto& [key, value] : json.items()) {
        if (key == "path") continue;
        if (key == "fields") {
            for (const Json& field : value) track.fields.push_back(ReadField(field));
            continue;
        }
        if (key == "active") {
            track.active = ReadCurve(value);
            continue;
        }
        // For "position.x" the dot is at 8 and the size is 10, so exactly one letter follows and
        // the axis index is 0. "position" and "position.xy" get no axis and are refused below.
        const auto dot = key.find('.');
        const auto axis =
            dot == std::string::npos || dot + 2 != key.size() ? kAxes.end() : std::ranges::find(kAxes, key.back());
        const auto property = key.substr(0, dot);
        auto* curves = property == "position"   ? &track.position
                       : property == "rotation" ? &track.rotation
                       : property == "scale"    ? &track.scale
                                                : nullptr;
        if (!curves || axis == kAxes.end()) throw FormatError(fmt::format("A clip cannot move \"{}\".", key));
        (*curves)[static_cast<std::size_t>(axis - kAxes.begin())] = ReadCurve(value);
    }
    return track;
}

// The names are matched exactly, so "loop" is refused.
ClipWrap ReadWrap(const std::string& name) {
    if (name == "Once") return ClipWrap::Once;
    if (name == "Loop") return ClipWrap::Loop;
    if (name == "PingPong") return ClipWrap::PingPong;
    if (name == "ClampForever") return ClipWrap::ClampForever;
    throw FormatError(fmt::format("There is no wrap \"{}\".", name));
}

/// Applies the curves that are there, and keeps the other numbers of `values`.
bool SampleInto(const std::array<std::optional<AnimationCurve>, 3>& curves, float time, Vector3& values) {
    // The result tells the caller whether any curve wrote a number, so that an untouched placement
    // need not be set.
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if (!curves[static_cast<std::size_t>(i)]) continue;
        values[i] = curves[static_cast<std::size_t>(i)]->Evaluate(time);
        any = true;
    }
    return any;
}

// Drives only the first component whose actual type is, or derives from, the field's type; the
// search ends there even if its value is no number.
void SampleField(Node& node, const FieldCurve& field, float time, float weight) {
    for (const auto& held : node.Components()) {
        Component& component = *held;
        const auto* type = runtime::TypeOf(typeid(component));
        if (!type || !type->IsA(field.type->Id())) continue;
        const auto target = runtime::Value::Borrow(component);
        // What is not a number, such as a clip or a name, cannot be keyed.
        const auto now = field.member->Invoke(target);
        if (!now.IsNumber()) return;
        // Blends from the present value: from 10 towards a curve value of 20 with weight 0.25 sets
        // 12.5.
        const double from = now.To<double>();
        field.member->Set(target, from + (field.curve.Evaluate(time) - from) * weight);
        return;
    }
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, std::vector<ClipTrack> tracks, ClipWrap wrap)
    : Object(std::move(name)), mLength(std::max(length, 0.0F)), mWrap(wrap), mTracks(std::move(tracks)) {}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string name, std::string_view json) {
    try {
        const Json root = runtime::ParseJson(json);
        std::vector<ClipTrack> tracks;
        float end = 0;
        for (const Json& track : root.value("tracks", Json::array())) {
            tracks.push_back(ReadTrack(track));
            // Finds the latest key of any curve, which is the clip's length when the file gives
            // none. Events do not lengthen it.
            const auto later = [&](const std::optional<AnimationCurve>& curve) {
                if (curve) end = std::max(end, curve->EndTime());
            };
            for (const auto* curves : {&tracks.back().position, &tracks.back().rotation, &tracks.back().scale}) {
                std::ranges::for_each(*curves, later);
            }
            later(tracks.back().active);
            for (const FieldCurve& field : tracks.back().fields) later(field.curve);
        }
        const float length = root.value("length", end);
        if (!std::isfinite(length) || length < 0) throw FormatError("A clip's length is a number from 0 up.");
        auto clip = std::make_shared<AnimationClip>(std::move(name), length, std::move(tracks),
                                                    ReadWrap(root.value("wrap", "Once")));
        for (const Json& event : root.value("events", Json::array())) {
            clip->AddEvent(
                {event.at("time").get<float>(), event.at("function").get<std::string>(), event.value("text", "")});
        }
        // Errors of the JSON library, such as a missing key or a wrong type, become FormatError
        // too, so callers have one type to catch.
        return clip;
    } catch (const Json::exception& error) {
        throw FormatError(fmt::format("The clip cannot be read: {}", error.what()));
    }
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Inserting after events of equal time keeps them in the order they were added. FireEvents
    // relies on the list being sorted.
    const auto later = std::ranges::upper_bound(mEvents, event.time, {}, &AnimationEvent::time);
    mEvents.insert(later, std::move(event));
}

bool AnimationClip::HasEvent(std::string_view functionName) const {
    return std::ranges::any_of(mEvents, [&](const auto& event) { return event.functionName == functionName; });
}

void AnimationClip::Sample(Node& root, float time, float weight) const {
    weight = std::clamp(weight, 0.0F, 1.0F);
    for (const ClipTrack& track : mTracks) {
        // A path that leads to no node is skipped, so a clip can play on a hierarchy that lacks
        // some of its nodes.
        const Ref<Node> node = track.path.empty() ? Ref<Node>(&root, root.Life()) : root.Find(track.path);
        if (!node) continue;
        Vector3 position = node->LocalPosition();
        // The present numbers are read first, so an axis without a curve keeps its value.
        Vector3 angles = node->LocalEulerAngles();
        Vector3 scale = node->LocalScale();
        const Vector3 startPosition = position;
        const Vector3 startScale = scale;
        const Quaternion startRotation = node->LocalRotation();
        const bool moves = SampleInto(track.position, time, position);
        const bool turns = SampleInto(track.rotation, time, angles);
        const bool grows = SampleInto(track.scale, time, scale);
        if (moves || turns || grows) {
            // Without a rotation curve the original quaternion goes back as it was, with no detour
            // through Euler angles.
            node->SetLocalPlacement(Lerp(startPosition, position, weight),
                                    turns ? Slerp(startRotation, Euler(angles), weight) : startRotation,
                                    Lerp(startScale, scale, weight));
        }
        for (const FieldCurve& field : track.fields) SampleField(*node, field, time, weight);
        // On and off cannot be blended, so the clip decides only from half weight up, and a curve
        // value of 0.5 or more means active.
        if (track.active && weight >= 0.5F) node->SetActive(track.active->Evaluate(time) >= 0.5F);
    }
}

float AnimationClip::WrapTime(float time) const {
    // Also keeps fmod from dividing by zero.
    if (mLength <= 0) return 0;
    switch (mWrap) {
        // With length 2, time 5 gives 1 and time 2 gives 0, so the end pose is already the start
        // of the next lap.
        case ClipWrap::Loop: return std::fmod(std::max(time, 0.0F), mLength);
        case ClipWrap::PingPong: {
            // A full cycle is there and back. With length 2, time 3 is past the turn and gives 4 -
            // 3 = 1.
            const float lap = std::fmod(std::max(time, 0.0F), 2 * mLength);
            return lap <= mLength ? lap : 2 * mLength - lap;
        }
        default: return std::clamp(time, 0.0F, mLength);
    }
}

void AnimationClip::FireEvents(Node& root, float from, float to) const {
    // The range excludes `from` and includes `to`, so steps that follow on from each other call an
    // event once. Time that stands still or runs backwards calls nothing.
    if (mEvents.empty() || !(to > from)) return;
    const Ref<Node> node(&root, root.Life());
    const auto fire = [&](const AnimationEvent& event) {
        // Tested before each call, since an earlier event may have destroyed the node.
        if (node) detail::ComponentDriver::Deliver(*node, event.functionName, event.stringParameter);
    };
    if (!IsLooping() || mLength <= 0) {
        // Copied, since an event may add events.
        for (const AnimationEvent& event : std::vector(mEvents)) {
            // Cut at the length: with length 2, a step from 1.9 to 2.05 calls an event at 2, and
            // the next step, from 2.05, does not repeat it.
            if (event.time > from && event.time <= std::min(to, mLength)) fire(event);
        }
        return;
    }
    const float firstLap = std::floor(std::max(from, 0.0F) / mLength);
    // After a very long step, laps beyond the cap are dropped with their events.
    const float lastLap = std::min(std::floor(to / mLength), firstLap + kMostLaps);
    // A clip far shorter than the time reached, as a file may make one, has laps beyond what an int counts.
    if (!(lastLap >= 0 && lastLap < kCountedLaps)) return;
    const int first = static_cast<int>(firstLap);
    const int last = static_cast<int>(lastLap);
    for (int lap = first; lap <= last; ++lap) {
        const float start = static_cast<float>(lap) * mLength;
        const bool backwards = mWrap == ClipWrap::PingPong && lap % 2 == 1;
        auto events = std::vector(mEvents);
        // Keeps the calls in order of playing time, as the last event comes first on the way back.
        if (backwards) std::ranges::reverse(events);
        for (const AnimationEvent& event : events) {
            // With length 2, an event at 0.5 in the backward lap 1 falls at 2 + 1.5 = 3.5, which
            // WrapTime folds to 0.5 again.
            const float at = start + (backwards ? mLength - event.time : event.time);
            if (at > from && at <= to) fire(event);
        }
    }
}

std::int32_t StringToHash(std::string_view name) {
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    // The same 32 bits read as signed, so hashes from 0x80000000 up are negative: "123456789"
    // gives 0xCBF43926, which is -873187034.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}

}  // namespace engine
