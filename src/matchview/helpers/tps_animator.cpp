/*
 * Turns elapsed time into a frame index, and the index into a sprite found by name. Init must
 * index the clip data before a clip can be found. PlayAnim then picks a clip, StartClip sets its
 * length and starting time, and Advance, called once there and then on every frame, moves the time
 * on and has ShowFrame draw when the index changes. The running time is never wrapped at the
 * clip's end, and IsPlaying and ChangeFrameAnim build on that.
 */
#include "matchview/helpers/tps_animator.h"

#include <cmath>
#include <random>
#include <ranges>

#include "engine/loop/time.h"
#include "engine/scene/node.h"
#include "runtime/numbers.h"
#include "runtime/type_builder.h"

namespace Game {

void TPFrameData::Describe(runtime::TypeBuilder<TPFrameData>& type) {
    type.Field("name", &TPFrameData::name)
        .Field("frameSpriteNames", &TPFrameData::frameSpriteNames)
        .Field("framePerSecond", &TPFrameData::framePerSecond)
        .Field("isLoop", &TPFrameData::isLoop);
}

// The count is the caller's own and may differ from the list's size, so the index is held against
// both.
const std::string* TPFrameData::GetSpriteName(std::int32_t index, std::int32_t count) const {
    if (index < 0 || index >= count || index >= std::ssize(frameSpriteNames)) return nullptr;
    return &frameSpriteNames[static_cast<std::size_t>(index)];
}

void TPSAnimData::Describe(runtime::TypeBuilder<TPSAnimData>& type) {
    type.Base<engine::Object>().Field("frames", &TPSAnimData::frames).Field("data", &TPSAnimData::data);
}

void TPSAnimData::Init() {
    // The map points into `data`, so adding or removing clips there calls for another Init before
    // the next lookup.
    mClips.clear();
    // From the last, so that the first of two clips with one name is the one that stays.
    for (auto& clip : std::views::reverse(data)) {
        // Overwrites the loaded flag. The match is case-sensitive and may fall anywhere in the
        // name: "die_left" plays once, "Die_left" loops.
        clip.isLoop = clip.name.find("die") == std::string::npos;
        mClips[clip.name] = &clip;
    }
    mSprites.clear();
    for (const auto& sprite : frames) {
        if (sprite) mSprites[sprite->Name()] = sprite;
    }
}

// GetSprite reads the index and not this list, so new sprites are found only after the next Init.
void TPSAnimData::SetSpriteFramesAll(std::vector<std::shared_ptr<engine::Sprite>> sprites) {
    if (!sprites.empty()) frames = std::move(sprites);
}

const TPFrameData* TPSAnimData::GetData(std::string_view name) const {
    const auto found = mClips.find(name);
    return found == mClips.end() ? nullptr : found->second;
}

std::shared_ptr<engine::Sprite> TPSAnimData::GetSprite(std::string_view name) const {
    const auto found = mSprites.find(name);
    return found == mSprites.end() ? nullptr : found->second;
}

void TPSAnimtor::Describe(runtime::TypeBuilder<TPSAnimtor>& type) {
    type.Base<engine::Component>()
        .Field("frameAnimData", &TPSAnimtor::frameAnimData)
        .Field("framePerSecond", &TPSAnimtor::framePerSecond)
        .Field("targetImg", &TPSAnimtor::targetImg)
        .Field("targetSprite", &TPSAnimtor::targetSprite)
        .Field("defaultAnimName", &TPSAnimtor::defaultAnimName)
        .Field("individualDifference", &TPSAnimtor::individualDifference)
        .Field("subAnimtors", &TPSAnimtor::subAnimtors)
        .Field("autoPlay", &TPSAnimtor::autoPlay)
        .Field("isAllDir", &TPSAnimtor::isAllDir)
        .Property("speed", &TPSAnimtor::speed, &TPSAnimtor::SetSpeed);
}

void TPSAnimtor::OnCreated() {
    if (!frameAnimData) return;
    frameAnimData->Init();
    if (autoPlay) PlayAnim(defaultAnimName, 0, true);
}

const TPFrameData* TPSAnimtor::GetAnimData(std::string_view name) const {
    return frameAnimData ? frameAnimData->GetData(name) : nullptr;
}

void TPSAnimtor::PlayAnim(std::string_view name, float normalizedTime, bool isPlaySub) {
    if (name.empty() || (!targetImg && !targetSprite)) return;
    const bool mirrored = name.starts_with('@');
    if (mirrored) name.remove_prefix(1);
    // The clip comes first, so an unknown name leaves the mirroring as it was. A clip that plays
    // already still counts as started and can be turned around.
    if (StartClip(GetAnimData(name), normalizedTime) && mirrored != _mirror) Mirror(mirrored);
    if (!isPlaySub) return;
    // These get the name without its "@" and start from 0 whatever `normalizedTime` is. The list
    // must not lead back to this animator, or the calls would never end.
    for (const auto& sub : subAnimtors) {
        if (sub) sub->PlayAnim(name, 0, true);
    }
}

void TPSAnimtor::Mirror(bool mirrored) {
    _mirror = mirrored;
    auto& target = targetSprite ? targetSprite->GetNode() : targetImg->GetNode();
    auto scale = target.LocalScale();
    // Taking the absolute value first keeps the size and makes the result independent of the
    // present sign.
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    target.SetLocalScale(scale);
}

bool TPSAnimtor::StartClip(const TPFrameData* clip, float normalizedTime) {
    if (!clip) return false;
    if (clip == mClip) return true;
    // Forces the first frame to be drawn even if its index equals the one shown for the previous
    // clip.
    mFreshClip = true;
    mClip = clip;
    const auto rate = framePerSecond;
    mFrameCount = static_cast<std::int32_t>(clip->frameSpriteNames.size());
    // 12 frames at a rate of 8 last 1.5 seconds, so a `normalizedTime` of 0.5 starts at 0.75
    // seconds, which is frame 6.
    mLength = rate < 1 ? 0 : static_cast<float>(mFrameCount) / static_cast<float>(rate);
    _startTime = mLength * normalizedTime;
    // The random range needs at least one frame, and the division a rate of at least 1. Frame 5 at
    // a rate of 8 adds 0.625 seconds.
    if (individualDifference && rate >= 1 && clip->isLoop && mFrameCount > 0) {
        thread_local std::minstd_rand random(std::random_device{}());
        const auto frame = std::uniform_int_distribution<std::int32_t>(0, mFrameCount - 1)(random);
        timeDiff = static_cast<float>(frame) / static_cast<float>(rate);
    }
    Advance(timeDiff);
    return true;
}

void TPSAnimtor::OnFrame() { Advance(engine::Time::Delta() * mSpeed); }

void TPSAnimtor::Advance(float seconds) {
    if (!mClip || mFrameCount < 1) return;
    _startTime += seconds;
    // A start given as no number or far past the clip's end must still name a frame.
    auto index = runtime::TruncateTo<std::int32_t>(std::floor(_startTime * static_cast<float>(framePerSecond)));
    // With 12 frames at a rate of 8, 1.6 seconds give index 12: a looping clip shows frame 0, any
    // other stays on frame 11.
    if (index >= mFrameCount) index = mClip->isLoop ? index % mFrameCount : mFrameCount - 1;
    if (mFreshClip || index != _curFrameIndex) {
        ShowFrame(index);
        mFreshClip = false;
        _curFrameIndex = index;
    }
}

void TPSAnimtor::ShowFrame(std::int32_t index) {
    const auto* name = mClip->GetSpriteName(index, mFrameCount);
    const auto sprite = name && frameAnimData ? frameAnimData->GetSprite(*name) : nullptr;
    // A missing name or sprite leaves the previous picture standing.
    if (!sprite) return;
    if (targetSprite) {
        targetSprite->sprite = sprite;
    } else if (targetImg) {
        targetImg->SetSprite(sprite);
        // Sized once for each clip; its later frames are drawn at the size of the first one shown.
        if (mFreshClip) targetImg->SetNativeSize();
    }
}

void TPSAnimtor::ChangeFrameAnim(std::string_view name) {
    // The share can exceed 1: 3.75 seconds into a 1.5 second clip it is 2.5, so the new clip
    // starts two and a half lengths in.
    PlayAnim(name, mLength == 0 ? 0 : _startTime / mLength, true);
}

bool TPSAnimtor::IsPlaying(std::int32_t loopTimes) const {
    return _startTime < mLength * static_cast<float>(loopTimes);
}

}  // namespace Game
