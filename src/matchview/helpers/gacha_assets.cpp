/*
 * Registers the card's references and the draw's timing values by name, and passes new sprites on
 * to their renderers through Put.
 */
#include "matchview/helpers/gacha_assets.h"

#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace Game {

void GachaAssetsReferenceBinding::Describe(runtime::TypeBuilder<GachaAssetsReferenceBinding>& type) {
    // The renderers and the node are plain fields, but the sprites are properties: a write by name
    // thus runs the setter and reaches the renderer too. A plain field would change just the
    // stored sprite.
    type.Base<engine::Component>()
        .Field("guoqiSR1", &GachaAssetsReferenceBinding::guoqiSR1)
        .Field("weizhiSR1", &GachaAssetsReferenceBinding::weizhiSR1)
        .Field("liansaiSR1", &GachaAssetsReferenceBinding::liansaiSR1)
        .Field("HeroDetailedDisplayNode", &GachaAssetsReferenceBinding::mHeroDetailedDisplayNode)
        .Property("NF_Texture", &GachaAssetsReferenceBinding::NF_Texture, &GachaAssetsReferenceBinding::SetNF_Texture)
        .Property("POS_Texture", &GachaAssetsReferenceBinding::POS_Texture,
                  &GachaAssetsReferenceBinding::SetPOS_Texture)
        .Property("TL_Texture", &GachaAssetsReferenceBinding::TL_Texture, &GachaAssetsReferenceBinding::SetTL_Texture);
}

void GachaAssetsReferenceBinding::Put(std::shared_ptr<engine::Sprite>& slot, std::shared_ptr<engine::Sprite> sprite,
                                      const engine::Ref<engine::SpriteRenderer>& renderer) {
    slot = std::move(sprite);
    // A null sprite empties the slot, but the renderer keeps the picture it had. Without a
    // renderer the sprite is merely stored, and a renderer assigned later doesn't receive it until
    // the setter runs again.
    if (slot && renderer) renderer->sprite = slot;
}

void HeroGachaConfig::Describe(runtime::TypeBuilder<HeroGachaConfig>& type) {
    type.Base<engine::Object>()
        .Field("_earthTimelineSpeedMultiplier", &HeroGachaConfig::_earthTimelineSpeedMultiplier)
        .Field("_intervalBetweenCardAnims", &HeroGachaConfig::_intervalBetweenCardAnims)
        .Field("_fadeOut2StageSceneTime", &HeroGachaConfig::_fadeOut2StageSceneTime)
        .Field("_startTimeOfBlackScreenAnim", &HeroGachaConfig::_startTimeOfBlackScreenAnim)
        .Field("_ssrTimelineSpeedMultiplier", &HeroGachaConfig::_ssrTimelineSpeedMultiplier);
}

}  // namespace Game
