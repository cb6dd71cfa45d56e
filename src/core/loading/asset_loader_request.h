#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "content/loading/asset.h"
#include "core/async/async_request.h"
#include "core/pools/object_pool.h"
#include "engine/scene/scene.h"

namespace Zorn::Core {

/// The kind of asset that a request is for.
enum class ResourceType : std::int32_t {
    Default,
    Icon,
    SceneConf,
    Block,
    UI,
    Player,
    Character,
    AudioClip,
    Particle,
    UITexture,
    Texture,
    TextAsset,
    SpriteAtlas,
    Manifest,
    Shader,
    Scene,
    Cinema,
    SceneDynamic,
    Animation,
    Skeleton2D,
    Model,
    All,
};

/// One load of an asset or a scene by name. The loader fills `BaseAsset` or `Scene`, and completes it with itself.
class AssetLoaderRequest : public AsyncRequest<AssetLoaderRequest> {
public:
    AssetLoaderRequest(std::string rAssetName, bool bIsLoadWithSubAssets);
    AssetLoaderRequest(std::string rAssetName, engine::SceneMode rSceneMode);

    engine::Ref<engine::Scene> Scene;
    std::string AssetName;
    bool IsScene = false;
    engine::SceneMode SceneMode = engine::SceneMode::Single;
    bool IsLoadWithSubAssets = false;
    ResourceType AssetType = ResourceType::Default;
    std::shared_ptr<zorn::asset::Asset> BaseAsset;

    /// Null and empty unless the asset is loaded; a destroyed object is left out.
    [[nodiscard]] std::shared_ptr<engine::Object> Asset() const { return BaseAsset ? BaseAsset->asset() : nullptr; }
    [[nodiscard]] engine::AssetObjects SubAssets() const;

    /// Null also if the object is no `T`.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> ConvertTo() const {
        return std::dynamic_pointer_cast<T>(Asset());
    }

    /// `AssetName` without folders and extension.
    [[nodiscard]] std::string GetSceneName() const;

    /// Gives back one reference to the asset, each time that it is called.
    void Dispose() override;
};

using AsyncLoadCallback = std::function<void(const std::shared_ptr<AssetLoaderRequest>&)>;

/// The pooled handle of an asynchronous load. After Dispose it serves another load, so its holder lets go of it then.
class AssetAsyncLoaderRequest : public IPoolable, public std::enable_shared_from_this<AssetAsyncLoaderRequest> {
public:
    using Operation = AsyncRequest<AssetLoaderRequest>;
    using Pointer = std::shared_ptr<AssetAsyncLoaderRequest>;

    [[nodiscard]] static Pointer Allocate(std::shared_ptr<Operation> asyncOperation);
    void Init(std::shared_ptr<Operation> asyncOperation) { mAsyncOperation = std::move(asyncOperation); }

    [[nodiscard]] const std::shared_ptr<Operation>& AsyncOperation() const { return mAsyncOperation; }

    /// Null until a callback that was added here has been reached.
    [[nodiscard]] const std::shared_ptr<AssetLoaderRequest>& Request() const { return mRequest; }
    [[nodiscard]] std::shared_ptr<engine::Object> Asset() const { return mRequest ? mRequest->Asset() : nullptr; }

    [[nodiscard]] bool IsCompleted() const { return mAsyncOperation && mAsyncOperation->IsCompleted(); }
    [[nodiscard]] bool IsCompletedSuccessfully() const { return IsCompleted(); }

    /// Called when the load completes, after those added earlier; not if this handle is disposed first.
    void AddCompletionCallback(AsyncLoadCallback callback);
    void AddCompletionCallback(std::function<void(const Pointer&)> callback);

    void Cancel();

    /// Gives back the reference to the asset of Request, if that is filled, and returns to the pool.
    void Dispose();
    void OnRecycled() override {}

private:
    std::shared_ptr<Operation> mAsyncOperation;
    std::shared_ptr<AssetLoaderRequest> mRequest;
};

}  // namespace Zorn::Core
