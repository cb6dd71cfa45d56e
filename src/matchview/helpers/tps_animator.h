#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Game {

/// One clip of a sprite animation: the sprite of each frame, by name.
struct TPFrameData {
    static void Describe(runtime::TypeBuilder<TPFrameData>& type);

    /// The sprite name of frame `index` of a clip of `count` frames; null outside it.
    [[nodiscard]] const std::string* GetSpriteName(std::int32_t index, std::int32_t count) const;

    std::string name;
    std::vector<std::string> frameSpriteNames;
    /// The animator's rate is used instead.
    std::int32_t framePerSecond = 0;
    bool isLoop = true;
};

/// The clips of a sprite animation with their sprites, looked up by name once Init has run.
class TPSAnimData : public engine::Object {
public:
    static void Describe(runtime::TypeBuilder<TPSAnimData>& type);

    /// Indexes the clips and sprites. Of two clips with one name the first counts; a clip whose name holds "die"
    /// never loops, and every other one does. Of two sprites with one name the last counts.
    void Init();

    /// Replaces the sprites, unless `sprites` is empty.
    void SetSpriteFramesAll(std::vector<std::shared_ptr<engine::Sprite>> sprites);

    /// Null if there is none.
    [[nodiscard]] const TPFrameData* GetData(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) const;

    std::vector<std::shared_ptr<engine::Sprite>> frames;
    std::vector<TPFrameData> data;

private:
    std::map<std::string, const TPFrameData*, std::less<>> mClips;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> mSprites;
};

/// Plays sprite clips frame by frame on a sprite renderer or else on an interface image, at one rate for every clip,
/// with the animators below it following along. A name that begins with "@" plays mirrored. Main thread only.
class TPSAnimtor : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<TPSAnimtor>& type);

    /// Plays the clip from `normalizedTime` of its length; the clip that plays already goes on as it is.
    void PlayAnim(std::string_view name, float normalizedTime = 0, bool isPlaySub = true);
    void PlayDefaultAnim() { PlayAnim(defaultAnimName, 0, true); }

    /// Plays another clip from the same share of its length.
    void ChangeFrameAnim(std::string_view name);

    /// Whether the clip has not yet run `loopTimes` times its length.
    [[nodiscard]] bool IsPlaying(std::int32_t loopTimes) const;

    /// Null if there is none.
    [[nodiscard]] const TPFrameData* GetAnimData(std::string_view name) const;

    [[nodiscard]] float speed() const { return mSpeed; }
    void SetSpeed(float speed) { mSpeed = speed; }

    [[nodiscard]] std::int32_t CurrentFrame() const { return _curFrameIndex; }

    std::shared_ptr<TPSAnimData> frameAnimData;
    /// Frames a second of every clip.
    std::int32_t framePerSecond = 8;
    engine::Ref<engine::Image> targetImg;
    engine::Ref<engine::SpriteRenderer> targetSprite;
    std::string defaultAnimName;
    /// Looping clips start at a random frame, so that many animators do not move as one.
    bool individualDifference = false;
    std::vector<engine::Ref<TPSAnimtor>> subAnimtors;
    bool autoPlay = true;
    /// Not used.
    bool isAllDir = false;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    bool StartClip(const TPFrameData* clip, float normalizedTime);
    void Advance(float seconds);
    void ShowFrame(std::int32_t index);
    void Mirror(bool mirrored);

    float mSpeed = 1;
    const TPFrameData* mClip = nullptr;
    float _startTime = 0;
    std::int32_t _curFrameIndex = 0;
    bool mFreshClip = true;
    std::int32_t mFrameCount = 0;
    float mLength = 0;
    bool _mirror = false;
    float timeDiff = 0;
};

}  // namespace Game
