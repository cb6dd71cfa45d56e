/*
 * Pairs each sprite slot of a card with a renderer, and holds the timing values of the draw. The
 * setters hand their slot and renderer to the shared Put, so stored and shown sprite change
 * together; the getters read the slot and never ask the renderer.
 */
#pragma once

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Game {

/// The three flag sprites of a card of the hero draw: setting one shows it on its renderer. Main thread only.
class GachaAssetsReferenceBinding : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<GachaAssetsReferenceBinding>& type);

    // Gives a reference to the slot itself, not a copy: a caller that keeps it sees the next
    // sprite that is set, and must not outlive this component with it.
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& NF_Texture() const { return mNation; }
    // Taken by value and moved on, so a caller that passes a temporary pays for no extra reference
    // count.
    void SetNF_Texture(std::shared_ptr<engine::Sprite> sprite) { Put(mNation, std::move(sprite), guoqiSR1); }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& POS_Texture() const { return mPosition; }
    void SetPOS_Texture(std::shared_ptr<engine::Sprite> sprite) { Put(mPosition, std::move(sprite), weizhiSR1); }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& TL_Texture() const { return mLeague; }
    void SetTL_Texture(std::shared_ptr<engine::Sprite> sprite) { Put(mLeague, std::move(sprite), liansaiSR1); }

    [[nodiscard]] engine::Node* HeroDetailedDisplayNode() const { return mHeroDetailedDisplayNode.Get(); }

    /// Does nothing; the scripts may call it.
    void RefreshTexture() {}

    // Assign the renderers before setting the sprites, because a setter shows its sprite just
    // once, at the time of the call.
    engine::Ref<engine::SpriteRenderer> guoqiSR1;
    engine::Ref<engine::SpriteRenderer> weizhiSR1;
    engine::Ref<engine::SpriteRenderer> liansaiSR1;

private:
    static void Put(std::shared_ptr<engine::Sprite>& slot, std::shared_ptr<engine::Sprite> sprite,
                    const engine::Ref<engine::SpriteRenderer>& renderer);

    // Shared ownership keeps a sprite alive while its slot holds it, even if no renderer shows it.
    std::shared_ptr<engine::Sprite> mNation;
    std::shared_ptr<engine::Sprite> mPosition;
    std::shared_ptr<engine::Sprite> mLeague;
    engine::Ref<engine::Node> mHeroDetailedDisplayNode;
};

/// The timing of the hero draw's screens, in seconds and speed factors.
class HeroGachaConfig : public engine::Object {
public:
    static void Describe(runtime::TypeBuilder<HeroGachaConfig>& type);

    [[nodiscard]] float IntervalBetweenCardAnims() const { return _intervalBetweenCardAnims; }
    [[nodiscard]] float FadeOut2StageSceneTime() const { return _fadeOut2StageSceneTime; }
    [[nodiscard]] float StartTimeOfBlackScreenAnim() const { return _startTimeOfBlackScreenAnim; }

    // Speed factors, where 1 leaves the speed unchanged, stand here among times in seconds. The
    // two factors have no getter and are read as fields.
    float _earthTimelineSpeedMultiplier = 1;
    float _intervalBetweenCardAnims = 0.2F;
    float _fadeOut2StageSceneTime = 2;
    float _startTimeOfBlackScreenAnim = 0;
    float _ssrTimelineSpeedMultiplier = 1;
};

}  // namespace Game
