/*
 * Draws icons of one size into cells of a render texture and hands out a material and the cell's
 * rectangle. A cell's record moves between three stores: in use, unused with its pixels kept, and
 * cleared after the texture was lost. GetIcon finds a cell and starts the loader, whose answers
 * reach BlitTexture by key, at once or later. ReleaseIcon moves a record to the unused ones when
 * its count runs out. AtlasChecker updates the registered atlases on every frame.
 */
#include "presentation/atlas/render_texture_atlas.h"

#include "engine/loop/loop.h"
#include "engine/render/blit.h"
#include "runtime/log.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

const engine::PropertyId& DrawRectId() {
    static const engine::PropertyId id("_DrawRect");
    return id;
}

const engine::PropertyId& IsGrayId() {
    static const engine::PropertyId id("_IsGray");
    return id;
}

// From position and size to two corners: {0.25, 0.5, 0.125, 0.125} becomes (0.25, 0.5, 0.375,
// 0.625).
engine::Vector4 Corners(const engine::Rect& uv) { return {uv.x, uv.y, uv.x + uv.width, uv.y + uv.height}; }

// The prefix gives the gray and the coloured form of an icon separate keys, and so separate cells
// and counts.
std::string KeyOf(const std::string& path, bool isGray) { return isGray ? "#" + path : path; }

}  // namespace

// A negative count means not yet used and becomes 1. Zero means released and is refused, so Place
// builds a new record for a cell that returns to use.
bool RenderTextureAtlas::IconUsageData::Retain() {
    if (mRefCount == 0) return false;
    mRefCount = mRefCount < 0 ? 1 : mRefCount + 1;
    return true;
}

// True when no reference is left: 2 falls to 1 and gives false, 1 falls to 0 and gives true. A
// count already at or below zero is left alone.
bool RenderTextureAtlas::IconUsageData::Release() {
    if (mRefCount <= 0) return true;
    return --mRefCount <= 0;
}

const std::shared_ptr<engine::Texture2D>& RenderTextureAtlas::clearedTexture() {
    static const auto* const cleared = [] {
        auto texture = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::ARGB32);
        texture->MakeUnreadable();
        // The pointer is never deleted, so the texture stays usable while other static objects are
        // destroyed at exit.
        return new std::shared_ptr<engine::Texture2D>(std::move(texture));
    }();
    return *cleared;
}

RenderTextureAtlas::RenderTextureAtlas(int atlasWidth, int atlasHeight, engine::RenderTextureFormat format,
                                       int iconWidth, int iconHeight, int padding, CustomLoaderDelegate loader)
    : mWidth(atlasWidth),
      mHeight(atlasHeight),
      mIconWidth(iconWidth),
      mIconHeight(iconHeight),
      mPadding(padding),
      mCustomLoader(std::move(loader)),
      mX(padding),
      mY(padding),
      mUVXDiv(1.F / static_cast<float>(atlasWidth)),
      mUVYDiv(1.F / static_cast<float>(atlasHeight)),
      mUVWidth(static_cast<float>(iconWidth) / static_cast<float>(atlasWidth)),
      mUVHeight(static_cast<float>(iconHeight) / static_cast<float>(atlasHeight)),
      mSelf(std::make_shared<RenderTextureAtlas*>(this)) {
    mRenderTexture = std::make_shared<engine::RenderTexture>(
        engine::RenderTextureSpec{.width = atlasWidth, .height = atlasHeight, .format = format});
    mRenderTexture->SetName("RenderTextureAtlas");
    mRenderTexture->SetFilter(engine::FilterMode::Bilinear);
    mRenderTexture->SetWrap(engine::WrapMode::Clamp);
    mRenderTexture->Create();
    mBlitMaterial = engine::Material::Of(icon_render_shader_name);
    // Needs the texture and the blit material made above, since Draw does nothing without them.
    ClearAll();
    AtlasChecker::Instance().Register(this);
}

RenderTextureAtlas::~RenderTextureAtlas() {
    // Asks for an existing checker and does not create one. After Dispose the atlas is off the
    // list already, and this changes nothing.
    if (const auto checker = AtlasChecker::TryGetInstance()) checker->Unregister(this);
}

// The rectangle is the target cell in the atlas, in fractions of its size, not a part of tex.
void RenderTextureAtlas::Draw(const engine::Texture& tex, const engine::Rect& uv, bool gray) {
    if (!mBlitMaterial || !mRenderTexture) return;
    mBlitMaterial->SetVector(DrawRectId(), Corners(uv));
    mBlitMaterial->SetFloat(IsGrayId(), gray ? 1.F : 0.F);
    engine::Blit(tex, *mRenderTexture, mBlitMaterial.get());
}

void RenderTextureAtlas::ClearAll() { Draw(*clearedTexture(), {0, 0, 1, 1}, false); }

// Starts a new record for the cell with one reference. The loader needs the path without the gray
// prefix, so that is cut off the key again. The reference returned points into the map.
RenderTextureAtlas::IconUsageData& RenderTextureAtlas::Place(const std::string& key, bool isGray, int x, int y,
                                                             const engine::Rect& uv) {
    IconUsageData data{
        .mPath = isGray ? key.substr(1) : key, .mKey = key, .mX = x, .mY = y, .mUV = uv, .isGray = isGray};
    data.Retain();
    mUsingDatas.Set(key, std::move(data));
    return *mUsingDatas.Find(key);
}

// Looks for a cell in this order: the icon in use, the same icon unused, a cleared cell, a fresh
// one, and once the atlas is full, the cell of another unused icon. When it returns false, the
// material is null and the rectangle empty.
bool RenderTextureAtlas::GetIcon(const std::string& path, const std::string& matKey, bool isGray,
                                 std::shared_ptr<engine::Material>& mat, engine::Rect& uv) {
    mat = nullptr;
    uv = {};
    if (path.empty()) return false;
    const auto key = KeyOf(path, isGray);

    const auto pickMaterial = [&] {
        const auto named = matKey.empty() ? mMaterials.end() : mMaterials.find(matKey);
        // An unknown key, or one with a null material, falls back to the default.
        mat = named != mMaterials.end() && named->second ? named->second : GetDefaultMaterial();
        return true;
    };

    // No second load is started. If the first is still under way, its answer fills the cell that
    // both requests share.
    if (auto* used = mUsingDatas.Find(key)) {
        used->Retain();
        uv = used->mUV;
        return pickMaterial();
    }

    IconUsageData* placed = nullptr;
    if (const auto* unused = mUnusedDatas.Find(key)) {
        const auto old = *unused;
        mUnusedDatas.Remove(key);
        placed = &Place(key, isGray, old.mX, old.mY, old.mUV);
        // If the image was complete, its pixels are still in the cell and neither clearing nor
        // loading is needed. Otherwise the code goes on to load it again.
        placed->isImageSet = old.isImageSet;
        uv = placed->mUV;
        if (placed->isImageSet) return pickMaterial();
    } else if (!mClearedDatas.empty()) {
        const auto cell = mClearedDatas.back();
        mClearedDatas.pop_back();
        placed = &Place(key, isGray, cell.mX, cell.mY, cell.mUV);
    } else if (mAtlasFull) {
        // Full, with every cell in use.
        if (mUnusedDatas.begin() == mUnusedDatas.end()) return false;
        // The first unused icon gives up its cell.
        const auto taken = mUnusedDatas.begin()->second;
        // A load still running for the old icon will find no record under its key, and its answer
        // is dropped.
        mUnusedDatas.Remove(taken.mKey);
        placed = &Place(key, isGray, taken.mX, taken.mY, taken.mUV);
    } else {
        const engine::Rect fresh{mUVXDiv * static_cast<float>(mX), mUVYDiv * static_cast<float>(mY), mUVWidth,
                                 mUVHeight};
        placed = &Place(key, isGray, mX, mY, fresh);
        // With a width of 512, icons of 100 and padding 2, cells start at 2, 104, 206, 308 and
        // 410; the next would be 512, so the row wraps. The full flag is set ahead of time, when
        // the following row would not fit.
        mX += mIconWidth + mPadding;
        if (mX + mIconWidth + mPadding > mWidth) {
            mX = mPadding;
            mY += mIconHeight + mPadding;
            if (mY + mIconHeight + mPadding > mHeight) mAtlasFull = true;
        }
    }
    uv = placed->mUV;
    // Wipes what the cell showed before. This must precede the load, because a loader may answer
    // within the call and its image would be wiped.
    Draw(*clearedTexture(), uv, false);
    LoadIconImage(placed->mPath, key);
    return pickMaterial();
}

void RenderTextureAtlas::LoadIconImage(const std::string& path, const std::string& key) {
    if (!mCustomLoader) return;
    // The callback may outlive the atlas. It holds a weak pointer to mSelf, which expires with the
    // atlas.
    const std::weak_ptr<RenderTextureAtlas*> self = mSelf;
    // The copy keeps the loader alive during the call, even if the call destroys the atlas.
    const auto loader = mCustomLoader;
    loader(path, [self, key](const std::shared_ptr<engine::Texture>& tex, bool isFinal) {
        if (const auto atlas = self.lock()) (*atlas)->BlitTexture(key, isFinal, tex);
    });
}

void RenderTextureAtlas::BlitTexture(const std::string& key, bool isFinal,
                                     const std::shared_ptr<engine::Texture>& tex) {
    if (!tex || !mRenderTexture) return;
    auto* data = mUsingDatas.Find(key);
    // An icon released while loading still gets its image, so it can return later without a new
    // load.
    if (!data) data = mUnusedDatas.Find(key);
    if (!data || data->isImageSet) return;
    Draw(*tex, data->mUV, data->isGray);
    // Earlier answers can be drawn over by later ones; after the final one, further answers are
    // ignored.
    if (isFinal) data->isImageSet = true;
}

bool RenderTextureAtlas::ReleaseIcon(const std::string& path, bool isGray) {
    if (path.empty()) return false;
    const auto key = KeyOf(path, isGray);
    auto* data = mUsingDatas.Find(key);
    if (!data) return false;
    if (data->Release()) {
        // The record is moved out before its entry is removed. The cell and its pixels stay as
        // they are until another icon needs the room.
        auto unused = std::move(*data);
        mUsingDatas.Remove(key);
        mUnusedDatas.Set(key, std::move(unused));
    }
    return true;
}

std::shared_ptr<engine::Material> RenderTextureAtlas::GetDefaultMaterial() {
    if (mDefaultMaterial) return mDefaultMaterial;
    mDefaultMaterial = engine::Material::Of(material_shader_name);
    if (mDefaultMaterial) mDefaultMaterial->SetMainTexture(mRenderTexture);
    return mDefaultMaterial;
}

// Restores the atlas after its render texture has lost its storage. The pixels are gone but the
// cells keep their places, so rectangles handed out earlier stay valid.
void RenderTextureAtlas::CheckRenderTexture() {
    if (!mRenderTexture || mRenderTexture->IsCreated()) return;
    mRenderTexture->Create();
    ClearAll();
    std::vector<std::pair<std::string, std::string>> inUse;
    for (auto& [key, data] : mUsingDatas) {
        // BlitTexture ignores icons marked as complete, so the mark must go before they are loaded
        // again.
        data.isImageSet = false;
        inUse.emplace_back(data.mPath, key);
    }
    // A loader may answer within the call and change the maps.
    for (const auto& [path, key] : inUse) LoadIconImage(path, key);
    // Unused icons are not reloaded. Their cells go to the cleared ones, which GetIcon takes even
    // when the atlas is full.
    for (const auto& [key, data] : mUnusedDatas) mClearedDatas.push_back(data);
    mUnusedDatas.Clear();
}

void RenderTextureAtlas::Dispose() {
    if (mRenderTexture) mRenderTexture->Release();
    // Without the texture, Draw, BlitTexture and CheckRenderTexture return at once, so a loader's
    // late answer does nothing even though mSelf is still alive.
    mRenderTexture = nullptr;
    mBlitMaterial = nullptr;
    mDefaultMaterial = nullptr;
    mMaterials.clear();
    mUsingDatas.Clear();
    mUnusedDatas.Clear();
    mClearedDatas.clear();
    if (const auto checker = AtlasChecker::TryGetInstance()) checker->Unregister(this);
}

void AtlasChecker::Describe(runtime::TypeBuilder<AtlasChecker>& type) { type.Base<engine::Component>(); }

void AtlasChecker::Register(RenderTextureAtlas* atlas) {
    if (atlas && !engine::QuitRequested()) m_RenderTextureAtlasList.push_back(atlas);
}

void AtlasChecker::Unregister(const RenderTextureAtlas* atlas) { std::erase(m_RenderTextureAtlasList, atlas); }

void AtlasChecker::OnFrame() {
    // An atlas may be disposed by another's loader.
    const auto atlases = m_RenderTextureAtlasList;
    for (auto* atlas : atlases) {
        // Compares the address alone before using it, since an atlas that left the list during
        // this frame may be destroyed.
        if (std::ranges::find(m_RenderTextureAtlasList, atlas) == m_RenderTextureAtlasList.end()) continue;
        // Caught for each atlas, so that one failing update does not keep the others from theirs.
        try {
            atlas->OnUpdate();
        } catch (const std::exception& error) {
            runtime::LogException(error);
        }
    }
}

}  // namespace Game
