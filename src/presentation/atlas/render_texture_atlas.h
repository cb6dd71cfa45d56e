#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/singleton_mono.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "runtime/slot_map.h"

namespace Game {

/// Draws many icons of one size into one render texture, so that icon widgets share a texture. The texture is a grid
/// of equal cells, handed out row by row from the lower left; an icon and its grey variant take a cell each. An icon
/// keeps its cell and picture after its last user lets go, and comes back without reloading; such cells go to other
/// icons only once no fresh cell is left. Pictures come from the loader that the owner passes in and are drawn into
/// their cells on the graphics card. If the graphics device loses the texture, the next frame draws the icons in use
/// again. The owner calls Dispose. Main thread only.
class RenderTextureAtlas {
public:
    static constexpr std::string_view icon_render_shader_name = "RenderTexture/IconRender";
    static constexpr std::string_view material_shader_name = "UI/Unlit/Transparent";

    /// Answers `callBack` at least once with the picture for `path`, the last time with `isFinal` set.
    using CustomLoaderDelegate = std::function<void(
        const std::string& path,
        const std::function<void(const std::shared_ptr<engine::Texture>& tex, bool isFinal)>& callBack)>;

    /// The record of one icon in its cell.
    struct IconUsageData {
        bool isImageSet = false;
        std::string mPath;
        /// The path, or "#" and the path for the grey variant.
        std::string mKey;
        int mX = 0;
        int mY = 0;
        engine::Rect mUV;
        /// Users; -1 until it is first retained.
        int mRefCount = -1;
        bool isGray = false;

        /// False, changing nothing, at a count of 0.
        bool Retain();

        /// Whether no user is left.
        bool Release();
    };

    RenderTextureAtlas(int atlasWidth, int atlasHeight, engine::RenderTextureFormat format, int iconWidth,
                       int iconHeight, int padding, CustomLoaderDelegate loader);
    RenderTextureAtlas(const RenderTextureAtlas&) = delete;
    RenderTextureAtlas& operator=(const RenderTextureAtlas&) = delete;
    ~RenderTextureAtlas();

    /// Takes a reference to the icon, placing it and asking the loader for it if need be. `mat` is the material named
    /// `matKey`, or the shared one; `uv` the icon's cell. False, with an empty `uv`, for an empty path or a full grid.
    bool GetIcon(const std::string& path, const std::string& matKey, bool isGray,
                 std::shared_ptr<engine::Material>& mat, engine::Rect& uv);

    /// Gives back one reference; the last one leaves the icon in its cell for later. False if it is not in use.
    bool ReleaseIcon(const std::string& path, bool isGray);

    /// Lets go of the texture and the materials and forgets every icon.
    void Dispose();

    /// Once a frame: draws everything again if the texture was lost.
    void OnUpdate() { CheckRenderTexture(); }

    [[nodiscard]] const std::shared_ptr<engine::RenderTexture>& Texture() const { return mRenderTexture; }
    [[nodiscard]] const IconUsageData* FindInUse(std::string_view key) const { return mUsingDatas.Find(key); }
    [[nodiscard]] const IconUsageData* FindUnused(std::string_view key) const { return mUnusedDatas.Find(key); }

    /// Two by two transparent black texels.
    [[nodiscard]] static const std::shared_ptr<engine::Texture2D>& clearedTexture();

private:
    using Records = runtime::SlotMap<std::string, IconUsageData>;

    [[nodiscard]] std::shared_ptr<engine::Material> GetDefaultMaterial();
    void LoadIconImage(const std::string& path, const std::string& key);
    void BlitTexture(const std::string& key, bool isFinal, const std::shared_ptr<engine::Texture>& tex);
    void CheckRenderTexture();

    /// Draws `tex` over `uv` only, in grey if asked.
    void Draw(const engine::Texture& tex, const engine::Rect& uv, bool gray);
    void ClearAll();

    /// A new record for `key` at the cell of `cell`, retained and in use.
    IconUsageData& Place(const std::string& key, bool isGray, int x, int y, const engine::Rect& uv);

    std::shared_ptr<engine::RenderTexture> mRenderTexture;
    int mWidth;
    int mHeight;
    int mIconWidth;
    int mIconHeight;
    int mPadding;
    CustomLoaderDelegate mCustomLoader;
    std::shared_ptr<engine::Material> mBlitMaterial;
    Records mUsingDatas;
    Records mUnusedDatas;
    std::vector<IconUsageData> mClearedDatas;
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> mMaterials;
    std::shared_ptr<engine::Material> mDefaultMaterial;
    int mX;
    int mY;
    float mUVXDiv;
    float mUVYDiv;
    float mUVWidth;
    float mUVHeight;
    bool mAtlasFull = false;
    /// Answers of the loader check it, as they may come after the atlas is gone.
    std::shared_ptr<RenderTextureAtlas*> mSelf;
};

/// Looks at every live icon atlas once a frame, so that one whose texture the device lost is drawn again. A failure
/// of one atlas is logged and the others still run. Main thread only.
class AtlasChecker : public Zorn::Core::SingletonMono<AtlasChecker> {
public:
    static void Describe(runtime::TypeBuilder<AtlasChecker>& type);

    /// Only while the application runs.
    void Register(RenderTextureAtlas* atlas);
    void Unregister(const RenderTextureAtlas* atlas);

protected:
    void OnFrame() override;

private:
    std::vector<RenderTextureAtlas*> m_RenderTextureAtlasList;
};

}  // namespace Game
