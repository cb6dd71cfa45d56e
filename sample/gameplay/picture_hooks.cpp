/*
 * Connects the picture widgets to the asset loader through their static hooks. Textures and sprite
 * atlases are loaded by one hook and given back by its partner, under the same name or path. Icon
 * atlases are instead made here, one for each group, and kept in a shared map until the hooks are
 * removed.
 */
#include "picture_hooks.h"

#include <map>
#include <memory>
#include <string>

#include "core/loading/asset_loader.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "presentation/atlas/render_texture_atlas.h"
#include "presentation/atlas/ui_icon.h"
#include "presentation/images/ui_atlas_image.h"
#include "presentation/images/ui_texture.h"
#include "presentation/ui/ui_atlas_manager.h"

namespace Demo {
namespace {

using Zorn::Core::AssetLoader;

/// Icons are drawn into cells of this side, in a page of four by four.
constexpr int kIconSide = 140;
constexpr int kIconPadding = 2;
// The padding counts once per cell: 4 * (140 + 2) = 568 pixels a side.
constexpr int kIconPage = 4 * (kIconSide + kIconPadding);

/// The asset of that name as a T, or none. The load's reference is given back by the recycle hooks.
template <class T>
std::shared_ptr<T> Load(const std::string& name) {
    // A load that yields no request gives null, which the hooks pass on to the widget as its
    // answer.
    const auto request = AssetLoader::Installed().LoadAsset(name);
    return request ? request->ConvertTo<T>() : nullptr;
}

std::map<std::string, std::shared_ptr<Game::RenderTextureAtlas>>& IconAtlases() {
    static std::map<std::string, std::shared_ptr<Game::RenderTextureAtlas>> atlases;
    return atlases;
}

// Answers before it returns, and at once as final, since no better picture follows.
void LoadIcon(const std::string& path,
              const std::function<void(const std::shared_ptr<engine::Texture>&, bool isFinal)>& answer) {
    answer(Load<engine::Texture>(path), true);
}

}  // namespace

void InstallPictureHooks() {
    Game::UITexture::loadTextureRes = [](const std::string& name, const auto& answer, bool) {
        answer(Load<engine::Texture>(name));
    };
    Game::UITexture::recycleTextureRes = [](const std::string& name, const auto&) {
        AssetLoader::Installed().UnloadAsset(name);
    };
    Game::UIAtlasImage::loadAtlasRes = [](const std::string& atlas, const auto& answer) {
        // An atlas name without a path is answered with null, and the recycle hook below then has
        // nothing to unload.
        const auto path = Game::UIAtlasManager::Instance().GetAtlasFullPath(atlas);
        answer(path ? Load<engine::SpriteAtlas>(*path) : nullptr);
    };
    Game::UIAtlasImage::recycleAtlasRes = [](const std::string& atlas, const auto&) {
        if (const auto path = Game::UIAtlasManager::Instance().GetAtlasFullPath(atlas)) {
            AssetLoader::Installed().UnloadAsset(*path);
        }
    };
    Game::UIIcon::loadRenderTextureAtlas = [](const std::string& group, bool) {
        // The lookup adds an empty entry for a new group, which is filled at once; later calls for
        // the group share that atlas.
        auto& atlas = IconAtlases()[group];
        if (!atlas) {
            atlas =
                std::make_shared<Game::RenderTextureAtlas>(kIconPage, kIconPage, engine::RenderTextureFormat::RGBA32,
                                                           kIconSide, kIconSide, kIconPadding, LoadIcon);
        }
        return atlas;
    };
}

void RemovePictureHooks() {
    // The hooks go first, so that none of them can fill the map again once it is cleared.
    Game::UITexture::loadTextureRes = nullptr;
    Game::UITexture::recycleTextureRes = nullptr;
    Game::UIAtlasImage::loadAtlasRes = nullptr;
    Game::UIAtlasImage::recycleAtlasRes = nullptr;
    Game::UIIcon::loadRenderTextureAtlas = nullptr;
    IconAtlases().clear();
}

}  // namespace Demo
