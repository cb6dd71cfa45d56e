/*
 * Finds sprites through the asset loader, either directly by name or inside an atlas. For atlases,
 * a table read from a JSON config maps each atlas name to its asset path, and both loading and
 * unloading go through it. LoadAtlasConfig must therefore have finished before atlas sprites are
 * asked for. Failures are mostly logged and give null instead of throwing.
 */
#include "presentation/ui/ui_atlas_manager.h"

#include "core/loading/asset_loader.h"
#include "core/utility/log.h"
#include "engine/assets/text_asset.h"
#include "runtime/json.h"
#include "runtime/text.h"

namespace Game {

using Zorn::Core::AssetLoader;
using Zorn::Core::ResourceType;
namespace Log = Zorn::Core::Utility::Log;

namespace {

std::unordered_map<std::string, std::string> ReadAtlasTable(std::string_view text) {
    const auto json = runtime::ParseJson(text);
    // The table is built in a local, so a throw here or below hands the caller nothing
    // half-filled.
    if (!json.is_object()) throw runtime::FormatError("The atlas table is no JSON object.");
    std::unordered_map<std::string, std::string> table;
    for (const auto& [name, path] : json.items()) table[name] = path.get<std::string>();
    return table;
}

}  // namespace

runtime::Task<> UIAtlasManager::Load(std::string rAtlasConfigABName) {
    const auto request = AssetLoader::Installed().LoadAssetWithSubAssetsAsync(rAtlasConfigABName);
    const auto loaded = co_await request->AsyncOperation()->Task();
    // Cleared only after the wait, so the old atlases stay available while the new ones load. If
    // the load yields nothing, the list ends up empty.
    Atlases.clear();
    if (loaded) {
        for (const auto& asset : loaded->SubAssets()) {
            if (auto atlas = std::dynamic_pointer_cast<Zorn::Core::UIAtlas>(asset)) Atlases.push_back(std::move(atlas));
        }
    }
    request->Dispose();
}

std::optional<std::string> UIAtlasManager::GetAtlasFullPath(const std::string& atlasName) const {
    // An empty table is taken as not loaded and is logged. A name missing from a loaded table
    // gives nullopt silently, leaving the report to the caller.
    if (mAtlasConfig.empty()) {
        Log::PrintError(runtime::Value("AtlasConfig has not initialized!"));
        return std::nullopt;
    }
    const auto found = mAtlasConfig.find(atlasName);
    return found == mAtlasConfig.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<engine::Sprite> UIAtlasManager::LoadSprite_AtlasMode(const std::string& atlasName,
                                                                     const std::string& rSpriteName) {
    if (atlasName.empty() || rSpriteName.empty()) {
        Log::PrintError(runtime::Value("atlasName or rSpriteName is null!"));
        return nullptr;
    }
    const auto path = GetAtlasFullPath(atlasName);
    if (!path) {
        Log::PrintError(runtime::Value("atlas full path is null! atlasName:" + atlasName));
        return nullptr;
    }
    const auto request = AssetLoader::Installed().LoadAsset(*path, ResourceType::Default);
    if (const auto atlas = request ? request->ConvertTo<engine::SpriteAtlas>() : nullptr) {
        return atlas->GetSprite(rSpriteName);
    }
    Log::PrintError("atlas load failed!{0}", *path);
    return nullptr;
}

std::shared_ptr<engine::Sprite> UIAtlasManager::LoadSprite_sync(const std::string& rSpriteName) {
    if (!AssetLoader::Instance) return nullptr;
    const auto request = AssetLoader::Instance->LoadAsset(rSpriteName, ResourceType::Default);
    if (!request) return nullptr;
    const auto asset = request->Asset();
    if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(asset)) return sprite;
    // A bare texture is wrapped in a new sprite on each call, with its pivot in the centre. At 100
    // pixels per unit, a texture 200 pixels wide becomes 2 units wide.
    if (auto texture = std::dynamic_pointer_cast<engine::Texture2D>(asset)) {
        return std::make_shared<engine::Sprite>(
            std::move(texture),
            engine::Sprite::Layout{.pivot = {0.5F, 0.5F}, .pixelsPerUnit = 100, .border = mTempBorder});
    }
    return nullptr;
}

void UIAtlasManager::UnloadSprite(const std::string& rSpriteName, Zorn::Core::UIAtlasMode atlasMode) {
    if (!AssetLoader::Instance) return;
    // Outside atlas mode the sprite is an asset of its own and is released by its own name.
    if (atlasMode != Zorn::Core::UIAtlasMode::Atlas) {
        AssetLoader::Instance->UnloadAsset(rSpriteName);
        return;
    }
    if (rSpriteName.empty() || !runtime::Contains(rSpriteName, "/")) {
        Log::PrintError(runtime::Value("Sprite name format is not valid, must atlas_name/sprite_name!"));
        return;
    }
    const auto parts = runtime::Split(rSpriteName, '/');
    // Only the part before the slash matters: "Icon_Toast/a" releases the whole atlas that the
    // table lists for "Icon_Toast", not a single sprite. An unknown atlas releases nothing.
    if (const auto path = GetAtlasFullPath(parts[0])) AssetLoader::Instance->UnloadAsset(*path);
}

engine::Routine UIAtlasManager::LoadAtlasConfig() {
    // The table stays empty during the waits below, so atlas lookups made meanwhile fail.
    if (!mAtlasConfig.empty()) mAtlasConfig.clear();
    while (!AssetLoader::Instance) co_await engine::WaitSeconds(0.1F);
    auto request = AssetLoader::Instance->LoadAsset(std::string(kAtlasConfigPath), ResourceType::Default);
    // Asks again every 0.1 seconds with a fresh request and no limit on tries, so the routine goes
    // on waiting for as long as the config cannot be loaded.
    while (!request || !request->Asset()) {
        co_await engine::WaitSeconds(0.1F);
        request = AssetLoader::Instance->LoadAsset(std::string(kAtlasConfigPath), ResourceType::Default);
    }
    const auto text = request->ConvertTo<engine::TextAsset>();
    try {
        // Assigned only once the whole text has been read. After an error the table is still
        // empty, and later lookups report it as not initialized.
        mAtlasConfig = ReadAtlasTable(text ? text->Text() : std::string());
    } catch (const std::exception& error) {
        Log::PrintError("AtlasConfig is not a map of texts: {0}", std::string(error.what()));
    }
}

engine::Routine UIAtlasManager::ReloadAtlasConfig() {
    ClearConfigCache();
    co_await LoadAtlasConfig();
}

}  // namespace Game
