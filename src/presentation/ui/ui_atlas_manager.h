#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/async/async_request.h"
#include "core/base/singleton.h"
#include "core/ui/ui_atlas.h"
#include "engine/loop/routine.h"
#include "engine/render/sprite.h"
#include "runtime/task.h"

namespace Game {

/// Sprites by name: from the table of atlases ("Config/GameINI/AtlasConfig", atlas name to the content path of its
/// sprite atlas), or from single textures. Each successful load takes one reference to its asset, which only
/// UnloadSprite gives back. Failures are logged and give null. Main thread only.
class UIAtlasManager : public Zorn::Core::TSingleton<UIAtlasManager> {
public:
    static constexpr std::string_view kAtlasConfigPath = "Config/GameINI/AtlasConfig";

    /// A request record for a sprite by path and name; kept for the gameplay scripts.
    class SpriteRequest : public Zorn::Core::AsyncRequest<SpriteRequest> {
    public:
        SpriteRequest(std::string rPath, std::string rAssetName)
            : Path(std::move(rPath)), AssetName(std::move(rAssetName)) {}

        std::shared_ptr<engine::Sprite> Sprite;
        std::shared_ptr<engine::Texture> Texture;
        std::string Path;
        std::string AssetName;
    };

    /// Loads the bundle's atlas records, which replace `Atlases`.
    runtime::Task<> Load(std::string rAtlasConfigABName);

    /// The sprite asset of that name, or a sprite over the whole of a texture of that name.
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& rSpriteName) { return LoadSprite_sync(rSpriteName); }
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& atlasName, const std::string& spriteName) {
        return LoadSprite_AtlasMode(atlasName, spriteName);
    }
    std::shared_ptr<engine::Sprite> LoadSprite_AtlasMode(const std::string& atlasName, const std::string& rSpriteName);
    std::shared_ptr<engine::Sprite> LoadSprite_sync(const std::string& rSpriteName);

    /// `Atlas` mode takes "atlas/sprite" and gives back a reference to the atlas; the others one to the name itself.
    void UnloadSprite(const std::string& rSpriteName, Zorn::Core::UIAtlasMode atlasMode);

    /// Null for an atlas that the table lacks; logs when the table is not loaded.
    [[nodiscard]] std::optional<std::string> GetAtlasFullPath(const std::string& atlasName) const;

    void ClearConfigCache() { mAtlasConfig.clear(); }

    /// Waits, 0.1 s at a time, for the asset loader and then for the table, however long that takes.
    engine::Routine LoadAtlasConfig();
    engine::Routine ReloadAtlasConfig();

    [[nodiscard]] bool AtlasConfigIsLoad() const { return !mAtlasConfig.empty(); }

    std::vector<std::shared_ptr<Zorn::Core::UIAtlas>> Atlases;

    /// The border of sprites made from textures.
    engine::Vector4 mTempBorder{0, 0, 1, 1};

private:
    friend TSingleton;
    UIAtlasManager() = default;

    std::unordered_map<std::string, std::string> mAtlasConfig;
};

}  // namespace Game
