/*
 * Holds one texture of an atlas and the list of rectangles still free on it. The page copies
 * texels and picks a free rectangle, but does not mark it as taken: the atlas splits the list
 * through freeAreasList after a pick. Clearing the texels and resetting the list are likewise
 * separate steps.
 */
#include "presentation/atlas/dynamic_atlas_page.h"

#include <cmath>

#include "engine/render/blit.h"
#include "presentation/images/texture_manager.h"
#include "runtime/format.h"
#include "runtime/log.h"

namespace Game {

std::string_view DynamicAtlasConfig::getAssetPathHash(std::string_view path) {
    // "ui/icons/sword" gives "sword", a path without a slash is its own key, and one that ends in
    // a slash gives an empty key. The result points into path and must not outlive it.
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

engine::Rect IntegerRectangle::rect() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

std::string IntegerRectangle::ToString() const {
    return runtime::Format("x{0}_y:{1}_width:{2}_height{3}_top:{4}_right{5}", x, y, width, height, top(), right());
}

bool IntegerRectangle::IsInside(const IntegerRectangle& outer) const {
    // Equal rectangles lie inside one another, so whoever filters by this must remove just one of
    // the two.
    return x >= outer.x && y >= outer.y && right() <= outer.right() && top() <= outer.top();
}

DynamicAtlasPage::DynamicAtlasPage(int index, int width, int height, bool isRemoteAtlas)
    : m_Width(width), m_Height(height), mIndex(index), mIsRemote(isRemoteAtlas), mFreeAreas{{0, 0, width, height}} {
    auto& textures = TextureManager::Instance();
    // TextureFormat can be changed at run time; it is read here, so pages made earlier keep the
    // format they have.
    mTexture = isRemoteAtlas ? textures.CreateArgb32Texture2D(width, height)
                             : textures.CreateTexture2DByFormat(width, height, DynamicAtlasConfig::TextureFormat);
    mTexture->SetFilter(engine::FilterMode::Bilinear);
    mTexture->SetName(runtime::Format("DynamicAtlas-{0}*{1}-{2}", width, height, index));
    // Texels that no copy ever covers, such as the padding, stay as this leaves them.
    RemoveTexture();
}

void DynamicAtlasPage::AddTexture(int posX, int posY, const engine::Texture& srcTex) {
    engine::CopyTexture(srcTex, {0, 0, srcTex.Width(), srcTex.Height()}, *mTexture, posX, posY);
}

void DynamicAtlasPage::AddTexture(int posX, int posY, const engine::Texture& srcTex, const engine::Rect& srcRect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    engine::CopyTexture(srcTex, {round(srcRect.x), round(srcRect.y), round(srcRect.width), round(srcRect.height)},
                        *mTexture, posX, posY);
}

void DynamicAtlasPage::RemoveTexture() { mTexture->Clear(); }

int DynamicAtlasPage::GetFreeAreaIndex(int width, int height, int padding) const {
    // The one failure that is logged; a page merely too full returns -1 silently.
    if (m_Width < width || m_Height < height) {
        runtime::LogError("To Large Texture for atlas");
        return -1;
    }
    // The leftmost area that fits wins, and of those at one x the later in the list; an exact fit of the width in an
    // area at least as tall as wide that stops short of the right edge, or of the height in one at least as wide as
    // tall, ends the search at once. The padding is dropped where only the bare size fits.
    int bestX = m_Width + 1;
    int result = -1;
    const int paddedWidth = width + padding;
    const int paddedHeight = height + padding;
    for (int i = static_cast<int>(mFreeAreas.size()) - 1; i >= 0; --i) {
        const auto& area = mFreeAreas[i];
        // This also passes over exact fits that lie no further left than the best area so far.
        if (area.x >= bestX) continue;
        int neededWidth = 0;
        int neededHeight = 0;
        // With padding 4, a 98 by 50 texture needs 102 by 54. An area of 100 by 200 is too narrow
        // for that, so the bare 98 by 50 is used.
        if (area.width >= paddedWidth && area.height >= paddedHeight) {
            neededWidth = paddedWidth;
            neededHeight = paddedHeight;
        } else if (area.width >= width && area.height >= height) {
            neededWidth = width;
            neededHeight = height;
        } else {
            continue;
        }
        // For a 100 by 50 texture with padding 4, an area of 104 by 300 at x 0 on a page of 1024
        // matches in width and is returned at once.
        if (area.width == neededWidth && area.width <= area.height && area.x + neededWidth < m_Width) return i;
        if (area.height == neededHeight && area.height <= area.width) return i;
        bestX = area.x;
        result = i;
    }
    return result;
}

void DynamicAtlasPage::RemoveFreeArea(const IntegerRectangle& area) {
    const auto found = std::ranges::find(mFreeAreas, area);
    // Erasing keeps the order of the rest, on which the choice among equal places depends.
    if (found != mFreeAreas.end()) mFreeAreas.erase(found);
}

void DynamicAtlasPage::ResetFreeArea() { mFreeAreas.assign({{0, 0, m_Width, m_Height}}); }

}  // namespace Game
