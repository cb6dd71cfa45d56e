/*
 * Gives callers one shared asset for each full path. All four loaders go through LoadAsync, which
 * resolves the path, checks it against the manifests, takes the asset from the cache or has
 * Creator make it, and starts the load. The immediate loaders then force that same load to its
 * end. A subclass hands its objects to OnLoaded, and OnUnload drops them together with the cache
 * entry.
 */
#include "content/loading/asset.h"

#include <utility>

#include "content/loading/bundled_asset.h"
#include "content/logger.h"
#include "content/path_manager.h"
#include "content/versions/versions.h"
#include "runtime/immortal.h"

namespace zorn::asset {
namespace {

std::shared_ptr<Asset> Completed(std::shared_ptr<Asset> asset) {
    if (asset) asset->LoadImmediate();
    return asset;
}

}  // namespace

std::function<std::shared_ptr<Asset>(const std::string&, engine::AssetType)> Asset::Creator = BundledAsset::Create;

std::shared_ptr<Asset> Asset::LoadAsync(std::string path, engine::AssetType type, const Callback& completed) {
    // Resolved first, so that the manifest check, the cache key and the new asset all use the same
    // path, and an alias shares the asset of its full path.
    PathManager::GetActualPath(path);
    if (!Versions::Contains(path)) {
        Logger::E("FileNotFoundException {0}", path);
        return nullptr;
    }
    auto asset = Cache().Obtain(path, [&] { return CreateInstance(path, type); });
    // Added before Load, so that a load that ends within the call finds it in place.
    asset->completed += completed;
    asset->Load();
    return asset;
}

std::shared_ptr<Asset> Asset::LoadWithSubAssetsAsync(std::string path, engine::AssetType type) {
    auto asset = LoadAsync(std::move(path), type);
    // The flag belongs to the shared asset, so it holds for everyone who has it. Setting it after
    // the load has begun is enough: all objects are kept, and subAssets looks at the flag when
    // asked.
    if (asset) asset->isSubAssets = true;
    return asset;
}

std::shared_ptr<Asset> Asset::Load(std::string path, engine::AssetType type) {
    return Completed(LoadAsync(std::move(path), type));
}

std::shared_ptr<Asset> Asset::LoadWithSubAssets(std::string path, engine::AssetType type) {
    return Completed(LoadWithSubAssetsAsync(std::move(path), type));
}

std::shared_ptr<Asset> Asset::CreateInstance(const std::string& path, engine::AssetType type) {
    if (path.empty()) throw runtime::ArgumentError("path");
    return Creator(path, type);
}

LoadableCache<Asset>& Asset::Cache() { return runtime::Immortal<LoadableCache<Asset>>(); }

void Asset::OnLoaded(engine::AssetObjects objects) {
    mObjects = std::move(objects);
    if (!mObjects.empty()) return Finish();
    Finish(isSubAssets ? "subAssets == null" : "asset == null");
}

void Asset::OnUnload() {
    mObjects.clear();
    Cache().Remove(pathOrURL, *this);
}

}  // namespace zorn::asset
