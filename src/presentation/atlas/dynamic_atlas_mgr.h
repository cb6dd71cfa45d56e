#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/base/singleton.h"
#include "presentation/atlas/dynamic_atlas.h"

namespace Game {

/// Owns one atlas for each page size, made on first request, and one for downloaded portraits, and the pages that
/// atlases have retired. A retired page goes back into use only once no image holds its texture any longer, and then
/// cleared, with one free rectangle over it. Main thread only.
class DynamicAtlasMgr : public Zorn::Core::TSingleton<DynamicAtlasMgr> {
public:
    [[nodiscard]] DynamicAtlas& GetDynamicAtlas(DynamicAtlasGroup group);

    /// Pages of 2048 texels in the portraits' format, packed without padding.
    [[nodiscard]] DynamicAtlas& RemoteAssetAtlasMap();

    /// A page of that size and format: a retired one that nothing draws any longer, made empty, or else a new one.
    [[nodiscard]] std::unique_ptr<DynamicAtlasPage> AllocateDynamicAtlasPage(int pageIndex, int pageWidth,
                                                                             int pageHeight, bool isRemoteAtlas);
    [[nodiscard]] std::unique_ptr<DynamicAtlasPage> AllocateDynamicAtlasPage(int pageWidth, int pageHeight) {
        return AllocateDynamicAtlasPage(0, pageWidth, pageHeight, false);
    }
    void ReleaseDynamicAtlasPage(std::unique_ptr<DynamicAtlasPage> page);

    /// Lets go of the retired pages.
    void ClearAllCache() { m_DynamicAtlasPageList.clear(); }

    [[nodiscard]] std::size_t RetiredPageCount() const { return m_DynamicAtlasPageList.size(); }

private:
    friend TSingleton;
    DynamicAtlasMgr();
    ~DynamicAtlasMgr();

    std::map<DynamicAtlasGroup, std::unique_ptr<DynamicAtlas>> m_DynamicAtlasMap;
    std::unique_ptr<DynamicAtlas> m_RemoteAssetAtlasMap;
    std::vector<std::unique_ptr<DynamicAtlasPage>> m_DynamicAtlasPageList;
};

}  // namespace Game
