#pragma once

#include <memory>
#include <string>

#include "core/loading/asset_loader_request.h"

namespace Zorn::Core {

/// How everything outside the content system loads assets and scenes by name. Each load takes one reference, which
/// the caller gives back by disposing the request or with UnloadAsset, but not both. Main thread only.
class IAssetLoader {
public:
    using AsyncLoad = std::shared_ptr<AssetAsyncLoaderRequest>;
    using Load = std::shared_ptr<AssetLoaderRequest>;

    virtual ~IAssetLoader() = default;

    virtual void UnloadAsset(const std::string& rAssetPath) = 0;

    virtual AsyncLoad LoadAssetAsync(const std::string& rAssetName, ResourceType resourceType = ResourceType::Default,
                                     AsyncLoadCallback callback = {}) = 0;
    virtual AsyncLoad LoadAssetWithSubAssetsAsync(const std::string& rAssetName) = 0;
    virtual AsyncLoad LoadSceneAsync(const std::string& rAssetName, engine::SceneMode rLoadSceneMode) = 0;

    /// These three return a request that is already completed.
    virtual Load LoadAsset(const std::string& rAssetName, ResourceType resourceType = ResourceType::Default) = 0;
    virtual Load LoadAssetWithSubAssets(const std::string& rAssetName) = 0;
    virtual Load LoadScene(const std::string& rAssetName, engine::SceneMode rLoadSceneMode) = 0;

    /// A clone of the request's template; null if it holds none.
    virtual engine::Ref<engine::Node> Instantiate(const Load& assetLoaderRequest, engine::Ref<engine::Node> parent = {},
                                                  bool worldPositionStays = false) = 0;
    virtual engine::Ref<engine::Node> Instantiate(const Load& assetLoaderRequest, const engine::Vector3& position,
                                                  const engine::Quaternion& rotation,
                                                  engine::Ref<engine::Node> parent = {}) = 0;
};

/// Holds the program's loader.
class AssetLoader {
public:
    /// Null until the boot installs one.
    static inline std::shared_ptr<IAssetLoader> Instance;

    /// `*Instance`; throws InvalidOperationError if there is none yet, as do the two that follow.
    static IAssetLoader& Installed() { return runtime::Require(Instance, "The asset loader"); }

    static engine::Ref<engine::Node> Instantiate(const IAssetLoader::Load& assetLoaderRequest,
                                                 engine::Ref<engine::Node> parent = {},
                                                 bool worldPositionStays = false) {
        return Installed().Instantiate(assetLoaderRequest, parent, worldPositionStays);
    }

    static engine::Ref<engine::Node> Instantiate(const IAssetLoader::Load& assetLoaderRequest,
                                                 const engine::Vector3& position, const engine::Quaternion& rotation,
                                                 engine::Ref<engine::Node> parent = {}) {
        return Installed().Instantiate(assetLoaderRequest, position, rotation, parent);
    }
};

}  // namespace Zorn::Core
