/*
 * Binds an image to an atlas and holds one reference there under the key of its texture. SetImage
 * gives back the old key and then requests the new one; the answer comes through
 * OnGetImageCallBack, which sets the texture and the part of it to show.
 */
#include "presentation/atlas/dynamic_image.h"

#include "boot/services/config/game_consts.h"
#include "core/utility/log.h"
#include "presentation/atlas/dynamic_atlas_mgr.h"
#include "runtime/type_builder.h"

namespace Game {

void DynamicImage::Describe(runtime::TypeBuilder<DynamicImage>& type) {
    type.Base<engine::RawImage>()
        .Field("atlasGroup", &DynamicImage::atlasGroup)
        .Field("isLoadingHeroPortraits", &DynamicImage::isLoadingHeroPortraits);
}

void DynamicImage::SetGroup(DynamicAtlasGroup group) {
    m_Group = group;
    auto& manager = DynamicAtlasMgr::Instance();
    // The manager owns the atlas. The portrait flag is read here and SetImage binds once, so
    // changing it or atlasGroup later has no effect.
    m_Atlas = isLoadingHeroPortraits ? &manager.RemoteAssetAtlasMap() : &manager.GetDynamicAtlas(group);
}

void DynamicImage::SetImage(const std::string& name) {
    if (!m_Atlas) SetGroup(atlasGroup);
    const auto key = DynamicAtlasConfig::getAssetPathHash(name);
    if (!m_SpriteName.empty()) {
        // Asking for the same key again takes no second reference, so one RemoveImage is enough.
        if (m_SpriteName == key) return;
        RemoveImage();
    }
    // Set before the request, because the callback runs inside it and clears the name on failure;
    // setting it afterwards would undo that.
    m_SpriteName = key;
    m_Atlas->GetTeture(
        name, [self = engine::Ref(this)](const std::shared_ptr<engine::Texture2D>& tex, const engine::Rect& rect) {
            if (self) self->OnGetImageCallBack(tex, rect);
        });
}

void DynamicImage::OnGetImageCallBack(const std::shared_ptr<engine::Texture2D>& tex, const engine::Rect& rect) {
    if (!tex) {
        // No reference was given, so RemoveImage must find no name to release.
        m_SpriteName.clear();
        Zorn::Core::Utility::Log::PrintError(GameConsts::LogInfo::UnexpectedErrorFormat, std::string("DynamicImage"),
                                             78);
        return;
    }
    const auto width = static_cast<float>(tex->Width());
    const auto height = static_cast<float>(tex->Height());
    if (!material) material = m_Atlas->GetMaterial();
    // Texels become fractions of the page: {512, 0, 128, 64} on a page of 1024 gives {0.5, 0,
    // 0.125, 0.0625}.
    SetUvRect({rect.x / width, rect.y / height, rect.width / width, rect.height / height});
    SetTexture(tex);
}

void DynamicImage::RemoveImage() {
    if (!m_Atlas) return;
    // The texture and its rectangle stay set on the image; just the reference goes. With the name
    // cleared, a second call does nothing.
    if (!m_SpriteName.empty()) m_Atlas->RemoveTexture(m_SpriteName);
    m_SpriteName.clear();
}

}  // namespace Game
