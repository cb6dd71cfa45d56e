/*
 * Creates atlases on demand and recycles the pages they give up. An atlas calls back into
 * AllocateDynamicAtlasPage from its constructor and when it repacks, and returns its old page
 * through ReleaseDynamicAtlasPage. Retired pages wait in a list until their texture has no other
 * holder.
 */
#include "presentation/atlas/dynamic_atlas_mgr.h"

namespace Game {

DynamicAtlasMgr::DynamicAtlasMgr() = default;
DynamicAtlasMgr::~DynamicAtlasMgr() = default;

DynamicAtlas& DynamicAtlasMgr::GetDynamicAtlas(DynamicAtlasGroup group) {
    // The lookup inserts an empty entry for a new group, which the next line fills.
    auto& atlas = m_DynamicAtlasMap[group];
    if (!atlas) atlas = std::make_unique<DynamicAtlas>(group, false);
    return *atlas;
}

DynamicAtlas& DynamicAtlasMgr::RemoteAssetAtlasMap() {
    if (!m_RemoteAssetAtlasMap) {
        m_RemoteAssetAtlasMap = std::make_unique<DynamicAtlas>(DynamicAtlasGroup::Size_2048, true);
        // Set before the atlas is handed out, so that no texture is placed with the default
        // padding.
        m_RemoteAssetAtlasMap->SetPadding(0);
    }
    return *m_RemoteAssetAtlasMap;
}

std::unique_ptr<DynamicAtlasPage> DynamicAtlasMgr::AllocateDynamicAtlasPage(int pageIndex, int pageWidth,
                                                                            int pageHeight, bool isRemoteAtlas) {
    // Goes from the back, so the page retired last is tried first.
    for (auto it = m_DynamicAtlasPageList.rbegin(); it != m_DynamicAtlasPageList.rend(); ++it) {
        auto& page = **it;
        // An image that still draws the page would show whatever the page's next use puts there.
        const bool drawn = page.texture().use_count() > 1;
        if (drawn || page.index() != pageIndex || page.Width() != pageWidth || page.Height() != pageHeight ||
            page.IsRemote() != isRemoteAtlas) {
            continue;
        }
        auto reused = std::move(*it);
        // A reverse iterator's base lies one past its element, so it is advanced first. The erase
        // invalidates it, hence the return without another step.
        m_DynamicAtlasPageList.erase(std::next(it).base());
        // Texels and free rectangles are separate state, and both must be reset before reuse.
        reused->RemoveTexture();
        reused->ResetFreeArea();
        return reused;
    }
    return std::make_unique<DynamicAtlasPage>(pageIndex, pageWidth, pageHeight, isRemoteAtlas);
}

void DynamicAtlasMgr::ReleaseDynamicAtlasPage(std::unique_ptr<DynamicAtlasPage> page) {
    if (page) m_DynamicAtlasPageList.push_back(std::move(page));
}

}  // namespace Game
