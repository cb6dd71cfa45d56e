#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "content/loading/loadable.h"
#include "core/loading/asset_loader.h"
#include "runtime/task.h"

namespace Game {

/// The program's asset loader, over the content system. Once the boot has installed it, every asset that is loaded by
/// name goes through it. It remembers, by name, what the last load of that name gave, so that callers can unload by
/// name, and gives every node that it instantiates an AssetLifeWatcher, which gives the load back when the node goes.
/// Each load is paired with one release: UnloadAsset, disposing the request, or destroying what was instantiated from
/// it. Main thread only.
class ZornAssetLoader final : public Zorn::Core::IAssetLoader, public std::enable_shared_from_this<ZornAssetLoader> {
public:
    /// Makes the manifests give every asset its short name, and starts the content versions. Ends once they have
    /// started, or with what failed.
    static runtime::Task<> Initialize();

    /// The short name of an asset's project path: without the project's folder and extension. Empty, for none, for a
    /// path without an extension or too short to hold the folder, and for what the skeletal animations use but
    /// templates and data.
    [[nodiscard]] static std::string LoadByRelativePath(const std::string& assetPath);

    /// Gives the node a watcher, or updates the one that it has; returns the node.
    static engine::Ref<engine::Node> BindAssetWatcher(engine::Ref<engine::Node> node,
                                                      std::shared_ptr<zorn::asset::Loadable> asset,
                                                      Zorn::Core::ResourceType type);

    void UnloadAsset(const std::string& rAssetPath) override;

    AsyncLoad LoadAssetAsync(const std::string& rAssetName,
                             Zorn::Core::ResourceType resourceType = Zorn::Core::ResourceType::Default,
                             Zorn::Core::AsyncLoadCallback callback = {}) override;
    AsyncLoad LoadAssetWithSubAssetsAsync(const std::string& rAssetName) override;
    AsyncLoad LoadSceneAsync(const std::string& rAssetName, engine::SceneMode rLoadSceneMode) override;

    Load LoadAsset(const std::string& rAssetName,
                   Zorn::Core::ResourceType resourceType = Zorn::Core::ResourceType::Default) override;
    Load LoadAssetWithSubAssets(const std::string& rAssetName) override;
    Load LoadScene(const std::string& rAssetName, engine::SceneMode rLoadSceneMode) override;

    engine::Ref<engine::Node> Instantiate(const Load& assetLoaderRequest, engine::Ref<engine::Node> parent = {},
                                          bool worldPositionStays = false) override;
    engine::Ref<engine::Node> Instantiate(const Load& assetLoaderRequest, const engine::Vector3& position,
                                          const engine::Quaternion& rotation,
                                          engine::Ref<engine::Node> parent = {}) override;

    /// Whether a load of that name is remembered.
    [[nodiscard]] bool Holds(const std::string& rAssetName) const { return _cache.contains(rAssetName); }

private:
    using Request = std::shared_ptr<Zorn::Core::AssetLoaderRequest>;

    /// Runs the load in a frame-stepped routine, and hands out a pooled handle for it.
    AsyncLoad StartAsync(Request request, Zorn::Core::AsyncLoadCallback callback);
    static engine::Routine LoadRoutine(std::weak_ptr<ZornAssetLoader> loader, Request request);
    static engine::Routine CompleteAtOnce(Request request);

    /// Fills the request synchronously, remembers the result and completes the request.
    Load Complete(Request request);
    void Remember(const Request& request, std::shared_ptr<zorn::asset::Loadable> loadable);

    std::unordered_map<std::string, std::shared_ptr<zorn::asset::Loadable>> _cache;
};

}  // namespace Game
