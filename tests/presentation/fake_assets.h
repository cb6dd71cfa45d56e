/*
 * Serves assets from memory in place of the game's asset loader, so that code under test gets its
 * objects without real content. A test installs the loader, adds objects under names, runs the
 * code, and then reads which names were loaded or unloaded, in call order. Asset loads,
 * synchronous or not, share one private lookup that notes the name and builds a fresh request; the
 * asynchronous ones complete theirs a frame later. A name that was not added still yields a
 * request, only without a base asset, while scene loads yield null.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/loading/asset.h"
#include "core/loading/asset_loader.h"
#include "engine/scene/clone.h"

namespace Game::testing_support {

/// An asset that is loaded from the start, with the objects that it was given.
class HeldAsset final : public zorn::asset::Asset {
public:
    explicit HeldAsset(engine::AssetObjects objects, bool withSubAssets) {
        isSubAssets = withSubAssets;
        OnLoaded(std::move(objects));
    }
};

/// Assets by name, loaded at once, with the loads and unloads counted by name. Installs itself for as long as it lives.
class FakeAssets final : public Zorn::Core::IAssetLoader, public std::enable_shared_from_this<FakeAssets> {
public:
    static std::shared_ptr<FakeAssets> Install() {
        auto assets = std::make_shared<FakeAssets>();
        // Replaces whatever loader was set before, so the latest install is the one that code
        // under test reaches.
        Zorn::Core::AssetLoader::Instance = assets;
        return assets;
    }

    ~FakeAssets() override = default;

    // Adding a name again replaces its objects for later loads only; a request made earlier keeps
    // the asset that it was built with.
    void Add(const std::string& name, engine::AssetObjects objects) { mAssets[name] = std::move(objects); }
    void Add(const std::string& name, std::shared_ptr<engine::Object> object) {
        Add(name, engine::AssetObjects{std::move(object)});
    }

    // Only notes the name. The objects stay in the map, so the same name can be loaded again
    // afterwards.
    void UnloadAsset(const std::string& rAssetPath) override { unloads.push_back(rAssetPath); }

    AsyncLoad LoadAssetAsync(const std::string& rAssetName, Zorn::Core::ResourceType /*type*/,
                             Zorn::Core::AsyncLoadCallback callback) override {
        auto request = Loaded(rAssetName, false);
        auto operation = std::make_shared<Zorn::Core::AssetLoaderRequest>(rAssetName, false);
        // The request from the lookup only carries the asset over. The operation is a second
        // request, which completes later and is what the caller's handle refers to.
        operation->BaseAsset = request->BaseAsset;
        operation->Start(Complete(operation));
        auto handle = Zorn::Core::AssetAsyncLoaderRequest::Allocate(operation);
        // The result is set no earlier than the next frame, so a callback added after the start is
        // still in time.
        if (callback) handle->AddCompletionCallback(std::move(callback));
        return handle;
    }

    AsyncLoad LoadAssetWithSubAssetsAsync(const std::string& rAssetName) override {
        auto operation = std::make_shared<Zorn::Core::AssetLoaderRequest>(rAssetName, true);
        operation->BaseAsset = Loaded(rAssetName, true)->BaseAsset;
        operation->Start(Complete(operation));
        return Zorn::Core::AssetAsyncLoaderRequest::Allocate(operation);
    }

    AsyncLoad LoadSceneAsync(const std::string& /*name*/, engine::SceneMode /*mode*/) override { return nullptr; }

    Load LoadAsset(const std::string& rAssetName, Zorn::Core::ResourceType /*type*/) override {
        return Loaded(rAssetName, false);
    }
    Load LoadAssetWithSubAssets(const std::string& rAssetName) override { return Loaded(rAssetName, true); }
    Load LoadScene(const std::string& /*name*/, engine::SceneMode /*mode*/) override { return nullptr; }

    engine::Ref<engine::Node> Instantiate(const Load& request, engine::Ref<engine::Node> parent,
                                          bool /*worldPositionStays*/) override {
        // A null request, or an asset that holds no node, gives a null result instead of a
        // failure.
        const auto original = request ? request->ConvertTo<engine::Node>() : nullptr;
        return original ? engine::Instantiate(original.get(), parent) : nullptr;
    }
    engine::Ref<engine::Node> Instantiate(const Load& request, const engine::Vector3& /*position*/,
                                          const engine::Quaternion& /*rotation*/,
                                          engine::Ref<engine::Node> parent) override {
        // The placement is dropped: the clone is made just as by the other overload.
        return Instantiate(request, parent, false);
    }

    std::vector<std::string> loads;
    std::vector<std::string> unloads;

private:
    // The pointer is taken by value so that the coroutine itself keeps the request alive across
    // the wait; the caller's copy may be gone by then.
    static engine::Routine Complete(std::shared_ptr<Zorn::Core::AssetLoaderRequest> operation) {
        co_await engine::NextFrame();
        operation->SetResult(operation);
    }

    Load Loaded(const std::string& name, bool withSubAssets) {
        // Noted before the lookup, so a load that finds nothing counts too, and loading one name
        // twice gives two entries.
        loads.push_back(name);
        auto request = std::make_shared<Zorn::Core::AssetLoaderRequest>(name, withSubAssets);
        const auto found = mAssets.find(name);
        if (found != mAssets.end()) request->BaseAsset = std::make_shared<HeldAsset>(found->second, withSubAssets);
        return request;
    }

    std::map<std::string, engine::AssetObjects> mAssets;
};

}  // namespace Game::testing_support
