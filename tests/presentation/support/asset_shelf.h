#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/loading/asset_loader.h"

namespace support {

/// The program's asset loader for tests: it serves objects put on the shelf by name. A load completes after
/// `framesToLoad` frames, or inside the call at 0; a name that is not on the shelf completes with nothing. Templates
/// that it instantiates hold their asset until they are destroyed, as the program's loader makes them do.
/// Installing it makes it AssetLoader::Instance for as long as it lives. Main thread only.
class AssetShelf final : public Zorn::Core::IAssetLoader, public std::enable_shared_from_this<AssetShelf> {
public:
    [[nodiscard]] static std::shared_ptr<AssetShelf> Install();
    ~AssetShelf() override;

    void Put(const std::string& name, std::shared_ptr<engine::Object> object);

    /// A template of one empty node under which the effect's particle system lies.
    void PutTemplate(const std::string& name);

    int framesToLoad = 1;

    /// Loads begun of the name, and the objects made from its template that still live.
    [[nodiscard]] int Loads(const std::string& name) const;
    [[nodiscard]] int Holders(const std::string& name) const;

    void UnloadAsset(const std::string& rAssetPath) override;
    AsyncLoad LoadAssetAsync(const std::string& rAssetName, Zorn::Core::ResourceType resourceType,
                             Zorn::Core::AsyncLoadCallback callback) override;
    AsyncLoad LoadAssetWithSubAssetsAsync(const std::string& rAssetName) override;
    AsyncLoad LoadSceneAsync(const std::string& rAssetName, engine::SceneMode rLoadSceneMode) override;
    Load LoadAsset(const std::string& rAssetName, Zorn::Core::ResourceType resourceType) override;
    Load LoadAssetWithSubAssets(const std::string& rAssetName) override;
    Load LoadScene(const std::string& rAssetName, engine::SceneMode rLoadSceneMode) override;
    engine::Ref<engine::Node> Instantiate(const Load& assetLoaderRequest, engine::Ref<engine::Node> parent,
                                          bool worldPositionStays) override;
    engine::Ref<engine::Node> Instantiate(const Load& assetLoaderRequest, const engine::Vector3& position,
                                          const engine::Quaternion& rotation,
                                          engine::Ref<engine::Node> parent) override;

private:
    [[nodiscard]] Load Filled(const std::string& name) const;

    std::map<std::string, std::shared_ptr<engine::Object>> mObjects;
    std::map<std::string, int> mLoads;
    std::shared_ptr<std::map<std::string, int>> mHolders = std::make_shared<std::map<std::string, int>>();
};

}  // namespace support
