#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace Game {

/// The side of the square pages of an atlas.
enum class DynamicAtlasGroup : std::int32_t {
    Size_256 = 256,
    Size_512 = 512,
    Size_1024 = 1024,
    Size_2048 = 2048,
    Size_4096 = 4096,
};

struct DynamicAtlasConfig {
    /// The format of the pages of downloaded portraits.
    static constexpr engine::TextureFormat kTextureFormat = engine::TextureFormat::ARGB32;

    /// The format of all other pages.
    static inline engine::TextureFormat TextureFormat = engine::TextureFormat::ETC2_RGBA8;

    /// The key of a texture: its path after the last "/".
    [[nodiscard]] static std::string_view getAssetPathHash(std::string_view path);
};

/// A rectangle of whole texels, from the lower left corner of a page.
struct IntegerRectangle {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    [[nodiscard]] std::int32_t right() const { return x + width; }
    [[nodiscard]] std::int32_t top() const { return y + height; }
    [[nodiscard]] std::int32_t size() const { return width * height; }
    [[nodiscard]] engine::Rect rect() const;

    /// "x{x}_y:{y}_width:{width}_height{height}_top:{top}_right{right}", for logs.
    [[nodiscard]] std::string ToString() const;

    /// Whether it lies within `outer`, edges included.
    [[nodiscard]] bool IsInside(const IntegerRectangle& outer) const;

    bool operator==(const IntegerRectangle&) const = default;
};

/// One texture of an atlas with the free rectangles around what it holds. The free rectangles may overlap; their order
/// decides among equally good places. Main thread only.
class DynamicAtlasPage {
public:
    /// Cleared, with one free rectangle over all of it, in the portrait format when `isRemoteAtlas` is set.
    DynamicAtlasPage(int index, int width, int height, bool isRemoteAtlas = false);

    [[nodiscard]] int index() const { return mIndex; }
    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    [[nodiscard]] bool IsRemote() const { return mIsRemote; }

    /// Images hold it too, so that a page outlives the atlas's use of it while they draw it.
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& texture() const { return mTexture; }

    [[nodiscard]] std::vector<IntegerRectangle>& freeAreasList() { return mFreeAreas; }
    [[nodiscard]] const std::vector<IntegerRectangle>& freeAreasList() const { return mFreeAreas; }

    /// Copies all of `srcTex`, or `srcRect` of it with its values rounded, to (posX, posY), on the graphics card.
    void AddTexture(int posX, int posY, const engine::Texture& srcTex);
    void AddTexture(int posX, int posY, const engine::Texture& srcTex, const engine::Rect& srcRect);

    /// Makes every texel transparent black.
    void RemoveTexture();

    /// The free rectangle for a texture of that size, or -1; see the source for the rules.
    [[nodiscard]] int GetFreeAreaIndex(int width, int height, int padding) const;

    void AddFreeArea(const IntegerRectangle& area) { mFreeAreas.push_back(area); }

    /// Removes the first equal free rectangle, if there is one.
    void RemoveFreeArea(const IntegerRectangle& area);

    /// One free rectangle over the whole page again.
    void ResetFreeArea();

private:
    int m_Width;
    int m_Height;
    int mIndex;
    bool mIsRemote;
    std::shared_ptr<engine::Texture2D> mTexture;
    std::vector<IntegerRectangle> mFreeAreas;
};

}  // namespace Game
