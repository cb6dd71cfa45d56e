#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace engine {

/// A small 2D skeleton: sprite parts in a hierarchy, in drawing order, and named animations that key them.
/// Shared by every graphic that shows it. docs/formats/animation.md describes its file. Main thread only.
class SkeletonData : public Object {
public:
    struct Part {
        std::string name;
        int parent = -1;  ///< An earlier part, or -1.
        Vector2 position;
        float rotation = 0;  ///< Degrees, anticlockwise.
        Vector2 scale{1};
        std::shared_ptr<Sprite> sprite;
        Color color = kWhite;
    };

    /// The curves of one part; those left out keep the part's own value.
    struct PartKeys {
        int part = 0;
        std::optional<AnimationCurve> x, y, rotation, scaleX, scaleY, alpha;

        /// From each time on, the part shows this sprite; none hides it.
        std::vector<std::pair<float, std::shared_ptr<Sprite>>> sprites;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<PartKeys> parts;
    };

    SkeletonData(std::string name, std::vector<Part> parts, std::vector<Animation> animations);

    /// Throws FormatError with the reason; sprites are asset references, looked up with FindAsset.
    [[nodiscard]] static std::shared_ptr<SkeletonData> Parse(std::string name, std::string_view json);

    [[nodiscard]] const std::vector<Part>& Parts() const { return mParts; }

    /// In the order of the file.
    [[nodiscard]] const std::vector<Animation>& Animations() const { return mAnimations; }
    [[nodiscard]] const Animation* FindAnimation(std::string_view name) const;

private:
    std::vector<Part> mParts;
    std::vector<Animation> mAnimations;
};

/// Where each part of a skeleton stands.
struct SkeletonPose {
    struct Part {
        Vector2 position;
        float rotation = 0;
        Vector2 scale{1};
        float alpha = 1;
        std::shared_ptr<Sprite> sprite;
    };

    std::vector<Part> parts;
};

/// Plays a skeleton's animations on numbered tracks: each track has the animation now playing and a queue of those
/// that follow it. Later tracks lie over earlier ones.
class SkeletonAnimationState {
public:
    struct Entry {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        float delay = 0;
        float time = 0;
    };

    /// Null data plays nothing.
    void SetData(std::shared_ptr<const SkeletonData> data);

    /// Replaces what plays on the track, and empties its queue. False, changing nothing, without such an animation.
    bool SetAnimation(int track, std::string_view name, bool loop);

    /// Follows what the track plays, `delay` seconds after its end (for a looping one, after its lap); plays at once,
    /// after `delay`, on an empty track. False without such an animation.
    bool AddAnimation(int track, std::string_view name, bool loop, float delay);

    /// Null on an empty track.
    [[nodiscard]] const Entry* Current(int track) const;

    void Update(float seconds);
    void Apply(SkeletonPose& pose) const;

private:
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
        /// When the front of the queue takes over, in the time of the current entry.
        float handover = 0;
    };

    Track& TrackAt(int track);

    std::shared_ptr<const SkeletonData> mData;
    std::vector<Track> mTracks;
};

/// Shows a skeleton in a canvas, each part as its sprite, at the rectangle's pivot in canvas units. All the parts'
/// sprites come from one texture. It rebuilds its mesh every frame while anything plays.
class SkeletonGraphic : public Graphic {
public:
    static void Describe(runtime::TypeBuilder<SkeletonGraphic>& type);

    [[nodiscard]] const std::shared_ptr<SkeletonData>& GetSkeletonData() const { return mData; }

    /// Takes effect with Initialize, or at once if it has not run yet.
    void SetSkeletonData(std::shared_ptr<SkeletonData> data);

    /// Builds the pose and the animation state from the data; with `overwrite`, even if they stand already.
    void Initialize(bool overwrite);

    [[nodiscard]] SkeletonAnimationState& AnimationState() { return mState; }
    [[nodiscard]] const SkeletonPose& Pose() const { return mPose; }

    [[nodiscard]] const Texture* MainTexture() const override;

    float timeScale = 1;

protected:
    void BuildMesh(UiMesh& mesh) override;
    void OnCreated() override;

private:
    void OnFrame() override;

    std::shared_ptr<SkeletonData> mData;
    std::shared_ptr<SkeletonData> mShown;
    SkeletonAnimationState mState;
    SkeletonPose mPose;
};

}  // namespace engine
