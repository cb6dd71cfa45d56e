/*
 * Reads skeletons from JSON, plays their animations on numbered tracks and draws the result as one
 * mesh of sprite quads. Each frame moves the tracks on and marks the vertices dirty; BuildMesh()
 * then starts from the rest pose, lets the tracks write over it and places the parts from parents
 * to children. Two rules that Parse() enforces carry the drawing: a parent comes before its
 * children, and all sprites share one texture. The tracks point to animations inside the data, so
 * they are cleared whenever the data is set.
 */
#include "engine/animation/skeleton.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/asset_kinds.h"
#include "engine/loop/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "runtime/errors.h"
#include "runtime/json.h"
#include "runtime/log.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

using runtime::FormatError;
using runtime::Json;

/// More tracks than this are a mistake of the caller, not a wish.
constexpr int kMostTracks = 16;

// Null gives no sprite: the part draws nothing but still carries its children. In an animation's
// sprite keys, null hides the part from that time on.
std::shared_ptr<Sprite> ReadSprite(const Json& json) {
    if (json.is_null()) return nullptr;
    const auto reference = json.get<std::string>();
    auto sprite = FindAsset<Sprite>(reference);
    if (!sprite) throw FormatError(fmt::format("The sprite {} is missing.", reference));
    return sprite;
}

/// Keys as in clips: [time, value], straight between them.
AnimationCurve ReadCurve(const Json& json) {
    std::vector<Keyframe> keys;
    for (const Json& key : json) {
        const auto numbers = key.get<std::vector<float>>();
        if (numbers.size() != 2 || !std::isfinite(numbers[0]) || !std::isfinite(numbers[1])) {
            throw FormatError("A key of a skeleton is [time, value].");
        }
        keys.push_back({numbers[0], numbers[1]});
    }
    if (keys.empty()) throw FormatError("A curve has keys.");
    // Both ends of a span get its slope, which makes the curve between them straight: keys [0, 10]
    // and [2, 20] give 5. Keys at the same time get a slope of 0 rather than a division by zero.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i].time;
        const float slope = span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

// Callers pass null for a missing entry, so missing and null both give the fallback.
Vector2 ReadPair(const Json& json, Vector2 fallback) {
    if (json.is_null()) return fallback;
    const auto numbers = json.get<std::vector<float>>();
    if (numbers.size() != 2) throw FormatError("A point of a skeleton has two numbers.");
    return {numbers[0], numbers[1]};
}

std::vector<SkeletonData::Part> ReadParts(const Json& json) {
    std::vector<SkeletonData::Part> parts;
    for (const Json& entry : json) {
        SkeletonData::Part part;
        part.name = entry.at("name").get<std::string>();
        const auto parent = entry.value("parent", "");
        if (!parent.empty()) {
            // Only the parts read so far are searched, so a parent's index is always below its
            // child's and no cycle can arise. BuildMesh() depends on this to place all parts in
            // one pass. Of parts with the same name, the first is found.
            const auto found = std::ranges::find(parts, parent, &SkeletonData::Part::name);
            if (found == parts.end()) throw FormatError(fmt::format("The parent {} comes after its child.", parent));
            part.parent = static_cast<int>(found - parts.begin());
        }
        part.position = ReadPair(entry.value("position", Json()), {});
        part.rotation = entry.value("rotation", 0.0F);
        part.scale = ReadPair(entry.value("scale", Json()), Vector2(1));
        part.sprite = ReadSprite(entry.value("sprite", Json()));
        parts.push_back(std::move(part));
    }
    return parts;
}

// Names of parts become indices into `parts`, so the animation fits only a skeleton with this same
// list.
SkeletonData::Animation ReadAnimation(const Json& json, const std::vector<SkeletonData::Part>& parts) {
    SkeletonData::Animation animation;
    animation.name = json.at("name").get<std::string>();
    float end = 0;
    // Kept in a local because items() only refers to the object; a temporary would be gone before
    // the loop runs.
    const Json keyed = json.value("parts", Json::object());
    for (const auto& [name, entry] : keyed.items()) {
        const auto found = std::ranges::find(parts, name, &SkeletonData::Part::name);
        if (found == parts.end())
            throw FormatError(fmt::format("The animation {} keys no part {}.", animation.name, name));
        SkeletonData::PartKeys keys;
        keys.part = static_cast<int>(found - parts.begin());
        // A channel without an entry stays empty, and Apply() then leaves that value of the part
        // alone. Each curve read moves `end` to its last key if that is later.
        const auto curve = [&](const char* key, std::optional<AnimationCurve>& into) {
            if (!entry.contains(key)) return;
            into = ReadCurve(entry.at(key));
            end = std::max(end, into->EndTime());
        };
        curve("x", keys.x);
        curve("y", keys.y);
        curve("rotation", keys.rotation);
        curve("scaleX", keys.scaleX);
        curve("scaleY", keys.scaleY);
        curve("alpha", keys.alpha);
        for (const Json& change : entry.value("sprite", Json::array())) {
            keys.sprites.emplace_back(change.at(0).get<float>(), ReadSprite(change.at(1)));
            end = std::max(end, keys.sprites.back().first);
        }
        animation.parts.push_back(std::move(keys));
    }
    // A written duration wins over the last key's time. With the last key at 1.5 and a duration of
    // 2, a loop begins its next lap at 2.
    animation.duration = json.value("duration", end);
    return animation;
}

/// A skeleton is drawn in one call, with one texture.
void CheckOneTexture(const std::vector<SkeletonData::Part>& parts,
                     const std::vector<SkeletonData::Animation>& animations) {
    const Texture* texture = nullptr;
    // The first sprite found sets the texture for the rest, including sprites that only an
    // animation shows. Textures are compared by address, so equal images in two textures do not
    // pass.
    const auto check = [&](const std::shared_ptr<Sprite>& sprite) {
        if (!sprite) return;
        if (!texture) texture = sprite->GetTexture().get();
        if (sprite->GetTexture().get() != texture)
            throw FormatError("The sprites of a skeleton come from one texture.");
    };
    for (const auto& part : parts) check(part.sprite);
    for (const auto& animation : animations) {
        for (const auto& keys : animation.parts) {
            for (const auto& [time, sprite] : keys.sprites) check(sprite);
        }
    }
}

// The placement relative to the parent, turned about the z axis only, so that parts stay in the
// plane.
Matrix4 PlacementOf(const SkeletonPose::Part& part) {
    return Compose({part.position, 0}, AngleAxis(part.rotation, {0, 0, 1}), {part.scale, 1});
}

}  // namespace

// Checks nothing itself: whoever builds the data without Parse() has to keep the order of parents
// and the single texture.
SkeletonData::SkeletonData(std::string name, std::vector<Part> parts, std::vector<Animation> animations)
    : Object(std::move(name)), mParts(std::move(parts)), mAnimations(std::move(animations)) {}

// The parts are read first, as the animations look them up by name. Errors of the JSON library are
// turned into FormatError, while a FormatError from the readers passes through unchanged.
std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string name, std::string_view json) {
    try {
        const Json root = runtime::ParseJson(json);
        auto parts = ReadParts(root.at("parts"));
        std::vector<Animation> animations;
        for (const Json& entry : root.value("animations", Json::array())) {
            animations.push_back(ReadAnimation(entry, parts));
        }
        CheckOneTexture(parts, animations);
        return std::make_shared<SkeletonData>(std::move(name), std::move(parts), std::move(animations));
    } catch (const Json::exception& error) {
        throw FormatError(fmt::format("The skeleton cannot be read: {}", error.what()));
    }
}

// The result points into this object and is valid only as long as it lives. It is null for an
// unknown name.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(mAnimations, name, &Animation::name);
    return found == mAnimations.end() ? nullptr : &*found;
}

// The entries of the tracks point into the old data, so they must go with it.
void SkeletonAnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    mData = std::move(data);
    mTracks.clear();
}

// Switches at once, without blending, and drops what was queued. An unknown name, missing data or
// a track outside 0 to 15 returns false and changes nothing.
bool SkeletonAnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const auto* animation = mData ? mData->FindAnimation(name) : nullptr;
    if (!animation || track < 0 || track >= kMostTracks) return false;
    Track& at = TrackAt(track);
    at.current = Entry{animation, loop, 0, 0};
    at.queue.clear();
    return true;
}

bool SkeletonAnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const auto* animation = mData ? mData->FindAnimation(name) : nullptr;
    if (!animation || track < 0 || track >= kMostTracks) return false;
    Track& at = TrackAt(track);
    const Entry entry{animation, loop, std::max(delay, 0.0F), 0};
    // On an idle track the delay becomes a negative time: with a delay of 0.5 the entry starts at
    // -0.5, and Apply() passes over it until it reaches 0.
    if (!at.current) {
        at.current = entry;
        at.current->time = -entry.delay;
        return true;
    }
    // The handover belongs to the front of the queue, on the clock of the current entry. Entries
    // further back get theirs in Update(), once the one before them begins.
    if (at.queue.empty()) {
        // What plays now may be laps into a loop, or held on its last pose: the next one follows from the end of the
        // lap under way, and never from a moment already past.
        const Entry& now = *at.current;
        const float duration = now.animation->duration;
        // A loop of length 2 at time 4.5 ends its lap at 6. At time 0 the rounding gives 0, and
        // the maximum makes it 2. An animation of length 2 without a loop, held until 3, hands
        // over at 3.
        const float end = now.loop && duration > 0 ? std::max(duration, std::ceil(now.time / duration) * duration)
                                                   : std::max(duration, now.time);
        at.handover = end + entry.delay;
    }
    at.queue.push_back(entry);
    return true;
}

// The pointer leads into the track's storage, so it should not be kept while tracks are set, added
// or updated. An entry still waiting out its delay is returned too.
const SkeletonAnimationState::Entry* SkeletonAnimationState::Current(int track) const {
    if (track < 0 || track >= std::ssize(mTracks)) return nullptr;
    const auto& current = mTracks[static_cast<std::size_t>(track)].current;
    return current ? &*current : nullptr;
}

// Callers check the range first, as a negative index is not caught here. Tracks skipped over when
// growing stay empty, and Update() and Apply() pass over them.
SkeletonAnimationState::Track& SkeletonAnimationState::TrackAt(int track) {
    if (track >= std::ssize(mTracks)) mTracks.resize(static_cast<std::size_t>(track) + 1);
    return mTracks[static_cast<std::size_t>(track)];
}

void SkeletonAnimationState::Update(float seconds) {
    for (Track& track : mTracks) {
        if (!track.current) continue;
        track.current->time += seconds;
        // One long step may pass several entries, and each takes over the time left. If the
        // current one hands over at 1 and stands at 1.7, the next begins at 0.7; if that has
        // length 0.5 and the third no delay, the third begins at 0.2.
        while (!track.queue.empty()) {
            const float over = track.current->time - track.handover;
            if (over < 0) break;
            track.current = track.queue.front();
            track.current->time = over;
            track.queue.pop_front();
            // One that has just begun ends with its length, or its first lap.
            if (!track.queue.empty()) track.handover = track.current->animation->duration + track.queue.front().delay;
        }
    }
}

// Tracks are applied from 0 up, so a higher one replaces what a lower one wrote to the same
// channel, without mixing. Values that no track keys stay as the caller set them.
void SkeletonAnimationState::Apply(SkeletonPose& pose) const {
    for (const Track& track : mTracks) {
        if (!track.current || track.current->time < 0) continue;
        const auto& animation = *track.current->animation;
        const float duration = animation.duration;
        // Entry times grow without wrapping, so the lap is taken off here: 4.5 in a loop of length
        // 2 gives 0.5, while without a loop it stays at 2. A length of 0 is caught first, because
        // fmod by 0 is not a number.
        const float time = duration <= 0         ? 0
                           : track.current->loop ? std::fmod(track.current->time, duration)
                                                 : std::min(track.current->time, duration);
        for (const auto& keys : animation.parts) {
            if (keys.part < 0 || keys.part >= std::ssize(pose.parts)) continue;
            auto& part = pose.parts[static_cast<std::size_t>(keys.part)];
            if (keys.x) part.position.x = keys.x->Evaluate(time);
            if (keys.y) part.position.y = keys.y->Evaluate(time);
            if (keys.rotation) part.rotation = keys.rotation->Evaluate(time);
            if (keys.scaleX) part.scale.x = keys.scaleX->Evaluate(time);
            if (keys.scaleY) part.scale.y = keys.scaleY->Evaluate(time);
            if (keys.alpha) part.alpha = keys.alpha->Evaluate(time);
            // The last entry in the list whose time has come wins, so changes are expected in
            // order of time. Before the first one the part keeps the sprite it had.
            for (const auto& [from, sprite] : keys.sprites) {
                if (from <= time) part.sprite = sprite;
            }
        }
    }
}

void SkeletonGraphic::Describe(runtime::TypeBuilder<SkeletonGraphic>& type) {
    type.Base<Graphic>()
        .Property("skeletonData", &SkeletonGraphic::GetSkeletonData, &SkeletonGraphic::SetSkeletonData)
        .Field("timeScale", &SkeletonGraphic::timeScale);
}

// Only the first data is shown at once. When some is already shown, new data waits for the next
// Initialize().
void SkeletonGraphic::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    mData = std::move(data);
    if (!mShown) Initialize(false);
}

// With `overwrite` the same data starts afresh, which drops all tracks; animations must then be
// set again.
void SkeletonGraphic::Initialize(bool overwrite) {
    if (mShown == mData && !overwrite) return;
    mShown = mData;
    mState.SetData(mShown);
    mPose.parts.clear();
    SetVerticesDirty();
}

// The first sprite found will do, since the sprites of a parsed skeleton share one texture.
const Texture* SkeletonGraphic::MainTexture() const {
    if (!mShown) return nullptr;
    for (const auto& part : mShown->Parts()) {
        if (part.sprite) return part.sprite->GetTexture().get();
    }
    return nullptr;
}

void SkeletonGraphic::OnCreated() {
    Graphic::OnCreated();
    Initialize(false);
}

void SkeletonGraphic::OnFrame() {
    if (!mShown) return;
    mState.Update(Time::Delta() * timeScale);
    SetVerticesDirty();
}

void SkeletonGraphic::BuildMesh(UiMesh& mesh) {
    if (!mShown) return;
    const auto& parts = mShown->Parts();
    mPose.parts.resize(parts.size());
    // The pose goes back to rest on every build; otherwise a value that an animation no longer
    // keys would keep its last state.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        mPose.parts[i] = {parts[i].position, parts[i].rotation, parts[i].scale, parts[i].color.a, parts[i].sprite};
    }
    mState.Apply(mPose);

    // The pivot's place in the rectangle, from which parts without a parent hang. A minimum of
    // -50, a size of 100 and a pivot of 0.5 give 0.
    const Vector2 origin = GetRect().LocalRect().Min() + GetRect().LocalRect().Size() * GetRect().Pivot();
    std::vector<Matrix4> world(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Matrix4 own = PlacementOf(mPose.parts[i]);
        // The parent's matrix is ready because its index is lower. It is worked out before the
        // check for a sprite, as children need it even from a part that draws nothing.
        world[i] = parts[i].parent >= 0 ? world[static_cast<std::size_t>(parts[i].parent)] * own
                                        : Compose({origin, 0}, {}, Vector3(1)) * own;
        const auto& sprite = mPose.parts[i].sprite;
        if (!sprite) continue;
        // Texels become canvas units: 64 texels stay 64 at the reference pixels per unit and
        // become 32 at twice that.
        const Vector2 size = sprite->TexelRect().Size() * (Image::kReferencePixelsPerUnit / sprite->PixelsPerUnit());
        // Puts the sprite's pivot on the part's origin, so that the part turns and scales about
        // it. A width of 64 with a pivot of 0.25 begins at -16.
        const Vector2 low = -size * sprite->Pivot();
        const Rect local{low.x, low.y, size.x, size.y};
        Color color = GetColor() * parts[i].color;
        color.a *= mPose.parts[i].alpha;
        auto corners = UiMesh::Corners(local, sprite->UvRect(), color);
        // The corners are transformed here, so parts with different placements can share one mesh.
        for (auto& corner : corners) corner.position = MultiplyPoint(world[i], corner.position);
        mesh.AddQuad(corners);
    }
}

}  // namespace engine
