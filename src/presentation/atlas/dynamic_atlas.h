#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "presentation/atlas/dynamic_atlas_page.h"
#include "runtime/slot_map.h"

namespace Game {

/// Where a registered texture lies on the atlas's current page.
struct SaveTextureData {
    /// Of the page: -1 until it is registered, and then 0.
    std::int32_t texIndex = -1;
    /// Requests answered with it, less its releases.
    std::int32_t referenceCount = 0;
    engine::Rect rect;
};

/// The answer to a request: the page and the texture's texels on it, or null and an empty rectangle.
using OnCallBackTexRect = std::function<void(const std::shared_ptr<engine::Texture2D>& tex, const engine::Rect& rect)>;

/// Packs small textures into one page at run time, so that many images draw from one texture. Textures are placed by
/// key and counted by reference. A texture whose count falls to zero leaves its texels as a discarded slot, which the
/// same key takes back without a copy and which a texture of exactly its size may overwrite. When no free room is left
/// but the registered textures cover less than the page, the atlas repacks them into a fresh page in the order of
/// their positions, and places the new one after them; images answered before keep drawing the retired page.
///
/// The copies stay on the graphics card; nothing is read back. Main thread only.
class DynamicAtlas {
public:
    /// Pages of `group` texels a side; a remote atlas, for downloaded portraits, has pages in their format.
    explicit DynamicAtlas(DynamicAtlasGroup group, bool isRemoteAtlas = false);
    DynamicAtlas(const DynamicAtlas&) = delete;
    DynamicAtlas& operator=(const DynamicAtlas&) = delete;
    ~DynamicAtlas();

    /// Places `texture` under its name. A key already registered only gains a reference, and only with a callback.
    /// Null and oversized textures answer failure.
    void SetTexture(const std::shared_ptr<engine::Texture>& texture, const OnCallBackTexRect& callBack);

    /// Places the texture asset `name`, loaded once and kept loaded, under the part of `name` after its last "/".
    void GetTeture(const std::string& name, const OnCallBackTexRect& callback);

    /// Gives back one reference of a key; the last one turns it into a discarded slot.
    void RemoveTexture(std::string_view name);

    /// One material for the images, made on first use over the page current then; none without its shader.
    [[nodiscard]] std::shared_ptr<engine::Material> GetMaterial();

    /// Forgets every registration; the page, its texels, free rectangles and discarded slots stay.
    void Clear() { m_UsingTexture.Clear(); }

    [[nodiscard]] int Padding() const { return m_Padding; }
    void SetPadding(int padding) { m_Padding = padding; }

    [[nodiscard]] const DynamicAtlasPage& UsingPage() const { return *m_UsingPage; }
    [[nodiscard]] const SaveTextureData* FindTexture(std::string_view key) const { return m_UsingTexture.Find(key); }
    [[nodiscard]] const engine::Rect* FindDiscarded(std::string_view key) const { return m_DiscardedTexture.Find(key); }

private:
    using Registry = runtime::SlotMap<std::string, SaveTextureData>;

    [[nodiscard]] std::unique_ptr<DynamicAtlasPage> CreateNewPage() const;

    void OnRenderTexture(std::string_view name, const engine::Texture2D* texture2D, const OnCallBackTexRect& callback);
    [[nodiscard]] bool Repack(std::string_view name, const engine::Texture2D& texture2D);

    /// Registers the key at `rect` and answers the request.
    void Register(Registry& registry, std::string_view name, const engine::Rect& rect, std::int32_t referenceCount);
    void Answer(SaveTextureData& data, const OnCallBackTexRect& callback);
    void Answer(std::string_view name, const OnCallBackTexRect& callback);
    static void Fail(const OnCallBackTexRect& callback);

    [[nodiscard]] std::optional<IntegerRectangle> InsertArea(int width, int height) {
        return InsertArea(width, height, *m_UsingPage);
    }
    [[nodiscard]] std::optional<IntegerRectangle> InsertArea(int width, int height, DynamicAtlasPage& dynamicAtlasPage);
    void GenerateNewFreeAreas(const IntegerRectangle& target, DynamicAtlasPage& page);
    static void GenerateDividedAreas(const IntegerRectangle& divider, const IntegerRectangle& area,
                                     std::vector<IntegerRectangle>& results);
    static void FilterSelfSubAreas(std::vector<IntegerRectangle>& areas);

    int m_Width;
    int m_Height;
    int m_Padding = 4;
    bool m_isRemoteAtlas;
    std::shared_ptr<engine::Material> _defaultMaterial;
    std::unique_ptr<DynamicAtlasPage> m_UsingPage;
    std::vector<IntegerRectangle> m_WaitAddNewAreaList;
    Registry m_UsingTexture;
    /// Slot order decides which slot of a size a new texture takes.
    runtime::SlotMap<std::string, engine::Rect> m_DiscardedTexture;
};

}  // namespace Game
