#include "boot/startup/zorn_asset_loader.h"

#include <utility>

#include "boot/services/config/game_consts.h"
#include "boot/startup/asset_life_watcher.h"
#include "content/loading/asset.h"
#include "content/loading/scene.h"
#include "content/operations/operation.h"
#include "content/versions/manifest.h"
#include "content/versions/versions.h"
#include "core/async/coroutine_manager.h"
#include "engine/loop/wait.h"
#include "engine/scene/clone.h"
#include "runtime/log.h"

namespace Game {
namespace {

using Zorn::Core::AssetLoaderRequest;
using Zorn::Core::ResourceType;

constexpr std::string_view kProjectFolder = "Assets/Game/GameAsset/";

engine::Routine StartVersions(std::shared_ptr<runtime::TaskSource<>> started) {
    std::shared_ptr<zorn::asset::Operation> operation;
    try {
        operation = zorn::asset::Versions::InitializeAsync();
    } catch (...) {
        // The launch waits on this task: left unfinished, it would wait for ever without saying why.
        started->SetError(std::current_exception());
        co_return;
    }
    co_await engine::WaitFor(operation);
    started->SetResult();
}

/// The engine's scene of the request's name, once it is loaded.
void FindScene(AssetLoaderRequest& request) { request.Scene = engine::Scene::Find(request.GetSceneName()); }

/// Starts the content system's load for the request, with a reference taken; null, with the reason logged, for a
/// name that it does not know.
std::shared_ptr<zorn::asset::Loadable> BeginLoad(AssetLoaderRequest& request, bool immediately) {
    using zorn::asset::Asset;
    if (request.IsScene) {
        const bool additive = request.SceneMode == engine::SceneMode::Additive;
        try {
            return immediately ? zorn::asset::Scene::Load(request.AssetName, additive)
                               : zorn::asset::Scene::LoadAsync(request.AssetName, {}, additive);
        } catch (const runtime::Error& error) {
            runtime::LogException(error);
            return nullptr;
        }
    }
    if (request.IsLoadWithSubAssets) {
        return immediately ? Asset::LoadWithSubAssets(request.AssetName)
                           : Asset::LoadWithSubAssetsAsync(request.AssetName);
    }
    return immediately ? Asset::Load(request.AssetName) : Asset::LoadAsync(request.AssetName);
}

/// What the content system loaded, into the request.
void Fill(AssetLoaderRequest& request, const std::shared_ptr<zorn::asset::Loadable>& loadable) {
    if (request.IsScene) {
        FindScene(request);
    } else {
        request.BaseAsset = std::dynamic_pointer_cast<zorn::asset::Asset>(loadable);
    }
}

}  // namespace

runtime::Task<> ZornAssetLoader::Initialize() {
    zorn::asset::Manifest::customLoader = LoadByRelativePath;
    const auto started = std::make_shared<runtime::TaskSource<>>();
    Zorn::Core::CoroutineManager::Instance().StartHandler(StartVersions(started));
    co_await started->GetTask();
}

std::string ZornAssetLoader::LoadByRelativePath(const std::string& assetPath) {
    // A path shorter than the project's folder cannot lie in it, and has no short name.
    if (assetPath.size() < kProjectFolder.size()) return {};
    std::string path = assetPath.substr(kProjectFolder.size());

    const auto segment = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (segment != std::string::npos && dot < segment)) return {};
    const std::string extension = path.substr(dot);

    for (auto at = path.find(extension); at != std::string::npos; at = path.find(extension, at)) {
        path.erase(at, extension.size());
    }

    const bool skeletal = path.find(GameConsts::Path::SkeletonPath) != std::string::npos;
    if (skeletal && extension != ".prefab" && extension != ".asset") return {};
    return path;
}

engine::Ref<engine::Node> ZornAssetLoader::BindAssetWatcher(engine::Ref<engine::Node> node,
                                                            std::shared_ptr<zorn::asset::Loadable> asset,
                                                            ResourceType type) {
    auto watcher = node->GetComponent<AssetLifeWatcher>();
    if (!watcher) watcher = node->AddComponent<AssetLifeWatcher>();
    watcher->ResType = type;
    watcher->AssetLoadableObj = std::move(asset);
    watcher->GameObj = node;
    return node;
}

void ZornAssetLoader::UnloadAsset(const std::string& rAssetPath) {
    const auto entry = _cache.find(rAssetPath);
    if (entry == _cache.end()) return;
    const auto loadable = entry->second;
    if (!loadable) {
        _cache.erase(entry);
        return;
    }
    loadable->Release();
    if (loadable->referenceCount() <= 0) _cache.erase(entry);
}

ZornAssetLoader::AsyncLoad ZornAssetLoader::LoadAssetAsync(const std::string& rAssetName, ResourceType resourceType,
                                                           Zorn::Core::AsyncLoadCallback callback) {
    auto request = std::make_shared<AssetLoaderRequest>(rAssetName, false);
    request->AssetType = resourceType;
    return StartAsync(std::move(request), std::move(callback));
}

ZornAssetLoader::AsyncLoad ZornAssetLoader::LoadAssetWithSubAssetsAsync(const std::string& rAssetName) {
    return StartAsync(std::make_shared<AssetLoaderRequest>(rAssetName, true), {});
}

ZornAssetLoader::AsyncLoad ZornAssetLoader::LoadSceneAsync(const std::string& rAssetName,
                                                           engine::SceneMode rLoadSceneMode) {
    return StartAsync(std::make_shared<AssetLoaderRequest>(rAssetName, rLoadSceneMode), {});
}

ZornAssetLoader::Load ZornAssetLoader::LoadAsset(const std::string& rAssetName, ResourceType resourceType) {
    auto request = std::make_shared<AssetLoaderRequest>(rAssetName, false);
    request->AssetType = resourceType;
    return Complete(std::move(request));
}

ZornAssetLoader::Load ZornAssetLoader::LoadAssetWithSubAssets(const std::string& rAssetName) {
    return Complete(std::make_shared<AssetLoaderRequest>(rAssetName, true));
}

ZornAssetLoader::Load ZornAssetLoader::LoadScene(const std::string& rAssetName, engine::SceneMode rLoadSceneMode) {
    return Complete(std::make_shared<AssetLoaderRequest>(rAssetName, rLoadSceneMode));
}

engine::Ref<engine::Node> ZornAssetLoader::Instantiate(const Load& assetLoaderRequest, engine::Ref<engine::Node> parent,
                                                       bool worldPositionStays) {
    const auto original =
        std::dynamic_pointer_cast<engine::Node>(assetLoaderRequest ? assetLoaderRequest->Asset() : nullptr);
    if (!original) return nullptr;
    engine::Ref<engine::Node> copy;
    if (parent && worldPositionStays) {
        copy = engine::Instantiate(original);
        copy->SetParent(parent, engine::Keep::WorldPlacement);
    } else {
        copy = engine::Instantiate(original, parent);
    }
    return BindAssetWatcher(copy, assetLoaderRequest->BaseAsset, assetLoaderRequest->AssetType);
}

engine::Ref<engine::Node> ZornAssetLoader::Instantiate(const Load& assetLoaderRequest, const engine::Vector3& position,
                                                       const engine::Quaternion& rotation,
                                                       engine::Ref<engine::Node> parent) {
    const auto original =
        std::dynamic_pointer_cast<engine::Node>(assetLoaderRequest ? assetLoaderRequest->Asset() : nullptr);
    if (!original) return nullptr;
    const auto copy = engine::Instantiate(original, position, rotation, parent);
    return BindAssetWatcher(copy, assetLoaderRequest->BaseAsset, assetLoaderRequest->AssetType);
}

ZornAssetLoader::AsyncLoad ZornAssetLoader::StartAsync(Request request, Zorn::Core::AsyncLoadCallback callback) {
    // The callback goes on first: a load that cannot begin, of an asset that is not there, ends within Start.
    if (callback) {
        const std::weak_ptr<AssetLoaderRequest> started = request;
        request->CompletionCallback = [started, callback = std::move(callback),
                                       earlier = std::move(request->CompletionCallback)](const Request& result) {
            if (earlier) earlier(result);
            const auto self = started.lock();
            if (!self || self->IsCanceled) return;
            try {
                callback(result);
            } catch (...) {
                runtime::LogError(self->AssetName + " Load Failed !");
                runtime::LogException(std::current_exception());
            }
        };
    }
    request->Start(LoadRoutine(weak_from_this(), request));
    return Zorn::Core::AssetAsyncLoaderRequest::Allocate(std::move(request));
}

engine::Routine ZornAssetLoader::LoadRoutine(std::weak_ptr<ZornAssetLoader> loader, Request request) {
    const auto loadable = BeginLoad(*request, false);
    if (loadable) co_await engine::WaitFor(loadable);
    Fill(*request, loadable);
    if (const auto self = loader.lock()) self->Remember(request, loadable);
    request->SetResult(request);
}

ZornAssetLoader::Load ZornAssetLoader::Complete(Request request) {
    const auto loadable = BeginLoad(*request, true);
    Fill(*request, loadable);
    Remember(request, loadable);
    request->Start(CompleteAtOnce(request));
    return request;
}

engine::Routine ZornAssetLoader::CompleteAtOnce(Request request) {
    request->SetResult(request);
    co_return;
}

void ZornAssetLoader::Remember(const Request& request, std::shared_ptr<zorn::asset::Loadable> loadable) {
    _cache[request->AssetName] = std::move(loadable);
}

}  // namespace Game
