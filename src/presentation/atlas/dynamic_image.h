#pragma once

#include <string>

#include "engine/ui/image.h"
#include "presentation/atlas/dynamic_atlas_page.h"

namespace Game {

class DynamicAtlas;

/// A raw image that shows a texture from a dynamic atlas: the group's atlas, or the portraits' one. It binds its
/// atlas on first use and keeps it. Destroying it gives nothing back: its owner calls RemoveImage. Main thread only.
class DynamicImage : public engine::RawImage {
public:
    static void Describe(runtime::TypeBuilder<DynamicImage>& type);

    /// Shows the texture asset `name`, placing it in the atlas if need be; the one shown before is given back.
    void SetImage(const std::string& name);

    /// Gives back the texture shown, if any.
    void RemoveImage();

    /// The key of the texture shown; empty when none.
    [[nodiscard]] const std::string& SpriteName() const { return m_SpriteName; }

    DynamicAtlasGroup atlasGroup = DynamicAtlasGroup::Size_1024;
    bool isLoadingHeroPortraits = false;

private:
    void SetGroup(DynamicAtlasGroup group);
    void OnGetImageCallBack(const std::shared_ptr<engine::Texture2D>& tex, const engine::Rect& rect);

    DynamicAtlasGroup m_Group = DynamicAtlasGroup::Size_1024;
    DynamicAtlas* m_Atlas = nullptr;
    std::string m_SpriteName;
};

}  // namespace Game
