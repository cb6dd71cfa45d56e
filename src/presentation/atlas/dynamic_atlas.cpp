/*
 * Packs textures into a page while the program runs and counts their users. A request is first
 * looked up by key. On a miss, OnRenderTexture tries a discarded slot of that key, then free room,
 * then a discarded slot of equal size, and at last Repack. A placed texture ends in Answer, which
 * counts the request and calls back before the request returns; a failed load or a full page ends
 * in Fail. Free room is a list of overlapping rectangles held by the page, which
 * GenerateNewFreeAreas cuts up after a placement.
 */
#include "presentation/atlas/dynamic_atlas.h"

#include <algorithm>
#include <cmath>

#include "boot/services/config/game_consts.h"
#include "core/loading/asset_loader.h"
#include "core/utility/log.h"
#include "presentation/atlas/dynamic_atlas_mgr.h"
#include "runtime/errors.h"
#include "runtime/log.h"

namespace Game {
namespace {

constexpr std::string_view kAtlasFull = "当前动态图集无法容纳更多的图片了！请考虑更换图集的Size并重新运行";
constexpr std::string_view kMaterialShader = "UI/Unlit/Transparent";

// Rectangles are kept as floats but hold whole texels, so sizes are rounded before they are
// compared with or used as integers.
int Rounded(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// CreateNewPage reads the size and the remote flag, so those members must stay declared ahead of
// m_UsingPage.
DynamicAtlas::DynamicAtlas(DynamicAtlasGroup group, bool isRemoteAtlas)
    : m_Width(static_cast<int>(group)),
      m_Height(static_cast<int>(group)),
      m_isRemoteAtlas(isRemoteAtlas),
      m_UsingPage(CreateNewPage()) {}

DynamicAtlas::~DynamicAtlas() = default;

std::unique_ptr<DynamicAtlasPage> DynamicAtlas::CreateNewPage() const {
    return DynamicAtlasMgr::Instance().AllocateDynamicAtlasPage(0, m_Width, m_Height, m_isRemoteAtlas);
}

void DynamicAtlas::Fail(const OnCallBackTexRect& callback) {
    if (callback) callback(nullptr, {});
}

// The count goes up before the callback runs, so a callback that releases the texture at once
// takes it from 1 to 0 and not below. It also goes up without a callback, which gives a newly
// placed texture its first reference.
void DynamicAtlas::Answer(SaveTextureData& data, const OnCallBackTexRect& callback) {
    ++data.referenceCount;
    // The callback may place or release textures, so it gets copies.
    const auto page = m_UsingPage->texture();
    const auto rect = data.rect;
    if (callback) callback(page, rect);
}

void DynamicAtlas::Answer(std::string_view name, const OnCallBackTexRect& callback) {
    Answer(runtime::Require(m_UsingTexture.Find(name), "A registered texture"), callback);
}

void DynamicAtlas::SetTexture(const std::shared_ptr<engine::Texture>& texture, const OnCallBackTexRect& callBack) {
    if (!texture) {
        runtime::LogInfo("Texture is Null");
        Fail(callBack);
        return;
    }
    // The bare size is compared, without padding, so a texture exactly as large as the page
    // passes.
    if (texture->Width() > m_Width || texture->Height() > m_Height) {
        runtime::LogInfo("Texture is too big");
        Fail(callBack);
        return;
    }
    // The name alone decides: a second texture of the same name is answered with the rectangle of
    // the first, and its own texels are not copied.
    if (auto* registered = m_UsingTexture.Find(texture->Name())) {
        if (callBack) Answer(*registered, callBack);
        return;
    }
    const auto* flat = dynamic_cast<const engine::Texture2D*>(texture.get());
    // This case throws and does not call back, unlike the two refusals above.
    if (!flat) throw runtime::CastError("An atlas takes flat textures only, not \"" + texture->Name() + "\".");
    OnRenderTexture(texture->Name(), flat, callBack);
}

void DynamicAtlas::GetTeture(const std::string& name, const OnCallBackTexRect& callback) {
    // The key is a view into name, which outlives its use here. "a/icon" and "b/icon" both give
    // "icon" and share one entry.
    const auto key = DynamicAtlasConfig::getAssetPathHash(name);
    if (auto* registered = m_UsingTexture.Find(key)) {
        if (callback) Answer(*registered, callback);
        return;
    }
    // The asset is loaded even when a discarded slot of this key exists, because OnRenderTexture
    // looks for that slot afterwards.
    const auto request = Zorn::Core::AssetLoader::Installed().LoadAsset(name, Zorn::Core::ResourceType::Default);
    const auto texture = request ? request->ConvertTo<engine::Texture2D>() : nullptr;
    if (!texture) {
        runtime::LogError("Failed To load Texture:" + name);
        Fail(callback);
        return;
    }
    OnRenderTexture(key, texture.get(), callback);
}

// Writes the entry and calls nobody. New textures come in with a count of 0, which the following
// Answer raises to 1; Repack hands over the old count, so textures that move keep their
// references.
void DynamicAtlas::Register(Registry& registry, std::string_view name, const engine::Rect& rect,
                            std::int32_t referenceCount) {
    registry.Set(name, {.texIndex = 0, .referenceCount = referenceCount, .rect = rect});
}

void DynamicAtlas::OnRenderTexture(std::string_view name, const engine::Texture2D* texture2D,
                                   const OnCallBackTexRect& callback) {
    if (!texture2D) {
        Fail(callback);
        runtime::LogError(GameConsts::LogInfo::UnexpectedError);
        return;
    }
    const int width = texture2D->Width();
    const int height = texture2D->Height();

    // Its texels are still where it left them.
    if (const auto* slot = m_DiscardedTexture.Find(name)) {
        // The rectangle is copied into the registry before Remove, after which slot must not be
        // read.
        Register(m_UsingTexture, name, *slot, 0);
        m_DiscardedTexture.Remove(name);
        Answer(name, callback);
        return;
    }
    // Free room comes before the discarded slots of other keys, so those keep their texels for a
    // cheap return as long as possible.
    if (const auto place = InsertArea(width, height)) {
        m_UsingPage->AddTexture(place->x, place->y, *texture2D);
        Register(m_UsingTexture, name, place->rect(), 0);
        Answer(name, callback);
        return;
    }
    for (const auto& [key, slot] : m_DiscardedTexture) {
        // Both sides must match: a 64 by 64 texture takes a 64 by 64 slot but not one of 64 by 65.
        // The slot is not on the page's free list, so there is no area to split.
        if (Rounded(slot.width) != width || Rounded(slot.height) != height) continue;
        const auto taken = key;
        m_UsingPage->AddTexture(Rounded(slot.x), Rounded(slot.y), *texture2D);
        Register(m_UsingTexture, name, slot, 0);
        // Changing the map ends its iteration, so the branch must return without going round the
        // loop again. The key was copied because its entry disappears here.
        m_DiscardedTexture.Remove(taken);
        Answer(name, callback);
        return;
    }
    if (Repack(name, *texture2D)) {
        Answer(name, callback);
    } else {
        runtime::LogError(kAtlasFull);
        Fail(callback);
    }
}

// Builds a new page and registry beside the current ones and swaps them in at the end. Every early
// return therefore leaves the atlas as it was, and the half-filled page is simply destroyed.
bool DynamicAtlas::Repack(std::string_view name, const engine::Texture2D& texture2D) {
    const float width = static_cast<float>(texture2D.Width());
    const float height = static_cast<float>(texture2D.Height());
    float used = 0;
    for (const auto& [key, data] : m_UsingTexture) used += data.rect.width * data.rect.height;
    // A quick refusal by area. A page of 1024 has 1048576 texels; with 900000 in use, a 400 by 400
    // texture makes 1060000 and is refused, as an exact fill would be. Padding and shape are not
    // counted, so InsertArea can still fail below.
    if (used + width * height >= static_cast<float>(m_Width) * static_cast<float>(m_Height)) return false;

    // By the product of the position, as whole numbers; ties keep the registry's order.
    struct Listed {
        int product;
        std::size_t order;
        const Registry::Entry* entry;
    };
    // The list points into m_UsingTexture, which must not change until the copying is done.
    std::vector<Listed> listed;
    for (const auto& entry : m_UsingTexture) {
        const auto& rect = entry.second.rect;
        // A texture at x 0 or y 0 gets product 0, so (0, 500) comes before (10, 20) with 200.
        listed.push_back({static_cast<int>(rect.x * rect.y), listed.size(), &entry});
    }
    // The sort is not stable, so the position in the registry has to break ties.
    std::ranges::sort(listed, [](const Listed& a, const Listed& b) {
        return a.product != b.product ? a.product < b.product : a.order < b.order;
    });

    auto page = CreateNewPage();
    Registry registry;
    for (const auto& item : listed) {
        const auto& [key, data] = *item.entry;
        const auto place = InsertArea(Rounded(data.rect.width), Rounded(data.rect.height), *page);
        if (!place) return false;
        // The texels come from the page still in use, so this has to happen before the pages are
        // exchanged.
        page->AddTexture(place->x, place->y, *m_UsingPage->texture(), data.rect);
        Register(registry, key, {place->rect().x, place->rect().y, data.rect.width, data.rect.height},
                 data.referenceCount);
    }
    const auto place = InsertArea(texture2D.Width(), texture2D.Height(), *page);
    if (!place) return false;
    page->AddTexture(place->x, place->y, texture2D);
    Register(registry, name, place->rect(), 0);

    // The manager holds the old page until no image draws it, and may then hand it out again.
    DynamicAtlasMgr::Instance().ReleaseDynamicAtlasPage(std::exchange(m_UsingPage, std::move(page)));
    m_UsingTexture = std::move(registry);
    // They name rectangles of the retired page.
    m_DiscardedTexture.Clear();
    return true;
}

std::optional<IntegerRectangle> DynamicAtlas::InsertArea(int width, int height, DynamicAtlasPage& dynamicAtlasPage) {
    // A negative index means that no free rectangle holds the texture, even without its padding.
    const int index = dynamicAtlasPage.GetFreeAreaIndex(width, height, m_Padding);
    if (index < 0) return std::nullopt;
    // A copy, because the split below rewrites the list it comes from.
    const auto area = dynamicAtlasPage.freeAreasList()[index];
    const IntegerRectangle target{area.x, area.y, width, height};
    // The target lies in the area's lower left corner, so this always splits the area and takes it off the list.
    GenerateNewFreeAreas(target, dynamicAtlasPage);
    return target;
}

// Cuts the target and its padding out of the free rectangles they meet. On an empty page of 1024
// with padding 4, a 100 by 50 texture gives the divider {0, 0, 104, 54} and leaves {104, 0, 920,
// 1024} and {0, 54, 1024, 970}, which overlap in the upper right.
void DynamicAtlas::GenerateNewFreeAreas(const IntegerRectangle& target, DynamicAtlasPage& page) {
    const int padding = m_Padding;
    const IntegerRectangle divider =
        padding == 0 ? target : IntegerRectangle{target.x, target.y, target.width + padding, target.height + padding};
    auto& areas = page.freeAreasList();
    // Walking backwards lets the last area fill the gap of a removed one: it was either visited
    // already or is the removed one itself.
    for (int i = static_cast<int>(areas.size()) - 1; i >= 0; --i) {
        const auto area = areas[i];
        // Areas that only touch the padded target's right or top edge are split too.
        if (target.x < area.right() && area.x < target.right() + padding + 1 && target.y < area.top() &&
            area.y < target.top() + padding + 1) {
            GenerateDividedAreas(divider, area, m_WaitAddNewAreaList);
            areas[i] = areas.back();
            areas.pop_back();
        }
    }
    // A touched area comes back whole along with parts of itself, and the filter drops those
    // parts.
    FilterSelfSubAreas(m_WaitAddNewAreaList);
    // Emptying from the back reverses the pieces, and GetFreeAreaIndex settles ties by list order.
    // The shared list must end empty, since the next call appends to it.
    while (!m_WaitAddNewAreaList.empty()) {
        areas.push_back(m_WaitAddNewAreaList.back());
        m_WaitAddNewAreaList.pop_back();
    }
}

// Yields up to four strips, to the right, left, top and bottom of the divider, each spanning the
// area's full height or width. The strict comparisons keep out empty strips, also where the
// padding reaches past the area's edge.
void DynamicAtlas::GenerateDividedAreas(const IntegerRectangle& divider, const IntegerRectangle& area,
                                        std::vector<IntegerRectangle>& results) {
    if (area.right() > divider.right()) {
        results.push_back({divider.right(), area.y, area.right() - divider.right(), area.height});
    }
    if (divider.x > area.x) results.push_back({area.x, area.y, divider.x - area.x, area.height});
    if (area.top() > divider.top()) results.push_back({area.x, divider.top(), area.width, area.top() - divider.top()});
    if (divider.y > area.y) results.push_back({area.x, area.y, area.width, divider.y - area.y});
}

void DynamicAtlas::FilterSelfSubAreas(std::vector<IntegerRectangle>& areas) {
    for (int i = static_cast<int>(areas.size()) - 1; i >= 0; --i) {
        for (int j = static_cast<int>(areas.size()) - 1; j >= 0; --j) {
            if (i == j || !areas[i].IsInside(areas[j])) continue;
            // Of two equal rectangles one survives, because the search starts again on the
            // shortened list. The one moved into the gap has been checked before.
            areas[i] = areas.back();
            areas.pop_back();
            break;
        }
    }
}

void DynamicAtlas::RemoveTexture(std::string_view name) {
    auto* data = m_UsingTexture.Find(name);
    if (!data || m_DiscardedTexture.Find(name)) {
        Zorn::Core::Utility::Log::PrintError(runtime::Value(std::string(GameConsts::LogInfo::UnexpectedError)));
        return;
    }
    // With two references the first release stops here at 1, and the second goes on to discard.
    if (--data->referenceCount > 0) return;
    // The rectangle is saved before Remove destroys the entry that data points to. Its room does
    // not return to the free list; it waits for its key, a texture of its size, or a repack.
    m_DiscardedTexture.Set(name, data->rect);
    m_UsingTexture.Remove(name);
}

std::shared_ptr<engine::Material> DynamicAtlas::GetMaterial() {
    // A material that could not be made is not remembered, so the next call tries again.
    if (_defaultMaterial) return _defaultMaterial;
    _defaultMaterial = engine::Material::Of(kMaterialShader);
    if (_defaultMaterial) _defaultMaterial->SetMainTexture(m_UsingPage->texture());
    return _defaultMaterial;
}

}  // namespace Game
