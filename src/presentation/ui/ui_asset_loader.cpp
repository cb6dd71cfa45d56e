/*
 * Loads view templates and releases their bundles through the installed asset loader.
 */
#include "presentation/ui/ui_asset_loader.h"

#include "core/loading/asset_loader.h"
#include "runtime/text.h"

namespace Game {

using Zorn::Core::AssetLoader;

UIAssetLoader::LoaderRequest UIAssetLoader::LoadUI(const std::string& rViewName) {
    LoaderRequest loaded{.ViewName = rViewName};
    const auto request = AssetLoader::Installed().LoadAsset(rViewName, Zorn::Core::ResourceType::Default);
    // A failed request or an asset that is no node leaves the template null, so callers must check
    // it; the name is filled in either way.
    if (const auto view = request ? request->ConvertTo<engine::Node>() : nullptr) loaded.ViewTemplate = view;
    return loaded;
}

void UIAssetLoader::UnloadUI(const std::string& rViewName) {
    AssetLoader::Installed().UnloadAsset("game/gui/prefabs/" + runtime::ToLower(rViewName) + ".ab");
}

}  // namespace Game
