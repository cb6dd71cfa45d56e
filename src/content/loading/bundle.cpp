/*
 * Turns a manifest record into a cached bundle and tracks which engine bundle is open under each
 * plain name. On a cache miss, CreateBundle closes what is open under the name, offers the record
 * to customLoader, and otherwise picks a local or a downloading bundle by the address. OnLoaded
 * ends the load and enters the result in the open table; OnUnload takes it out and closes it. The
 * cache goes by file name and the open table by plain name, so two versions may be cached while
 * the table holds one.
 */
#include "content/loading/bundle.h"

#include <utility>

#include "content/download/downloader.h"
#include "content/loading/download_bundle.h"
#include "content/logger.h"
#include "content/path_manager.h"
#include "content/utility.h"
#include "content/versions/versions.h"
#include "engine/net/url.h"
#include "runtime/immortal.h"

namespace zorn::asset {
namespace {

// A type of its own, so that its one shared instance is not also that of some other map with the
// same key and value.
struct OpenBundles : std::unordered_map<std::string, engine::Ref<engine::AssetBundle>> {};

OpenBundles& TheOpenBundles() { return runtime::Immortal<OpenBundles>(); }

/// After an update the earlier version of a bundle may still be open. What was loaded from it stays in use.
void CloseEarlierVersion(const ManifestBundle& info) {
    // Taking the entry out frees the name for the new version. If the name was not open, the
    // result is empty and nothing is closed.
    const auto earlier = TheOpenBundles().extract(info.name);
    if (earlier && earlier.mapped()) earlier.mapped()->Unload(engine::LoadedObjects::Keep);
}

std::shared_ptr<Bundle> CreateBundle(const ManifestBundlePtr& info) {
    CloseEarlierVersion(*info);
    const auto url = PathManager::GetBundlePathOrURL(*info);
    // An unset loader and one that returns null both lead on to the choice by scheme.
    if (auto custom = Bundle::customLoader ? Bundle::customLoader(url, info) : nullptr) return custom;

    const auto scheme = engine::UrlScheme(url);
    // Whatever has none of these schemes, such as a plain path, counts as a file on the device.
    if (scheme != "http" && scheme != "https" && scheme != "ftp") return std::make_shared<LocalBundle>(url, info);
    if (!Bundle::AutoUpdate) throw runtime::IoError("未开启自动更新，找不到文件:" + url);
    return std::make_shared<DownloadBundle>(url, info);
}

}  // namespace

std::shared_ptr<Bundle> Bundle::LoadInternal(const ManifestBundlePtr& info) {
    const auto& file = runtime::Require(info, "The bundle's record").nameWithAppendHash;
    auto bundle = Cache().Obtain(file, [&info] { return CreateBundle(info); });
    bundle->Load();
    return bundle;
}

LoadableCache<Bundle>& Bundle::Cache() { return runtime::Immortal<LoadableCache<Bundle>>(); }

const std::unordered_map<std::string, engine::Ref<engine::AssetBundle>>& Bundle::AssetBundles() {
    return TheOpenBundles();
}

Bundle::Bundle(std::string url, ManifestBundlePtr record) : info(std::move(record)) {
    // Checks the member, since `record` has been moved from by now.
    runtime::Require(info, "The bundle's record");
    pathOrURL = std::move(url);
}

std::shared_ptr<engine::AssetBundle> Bundle::assetBundle() const {
    // CloseEarlierVersion can unload the engine's bundle while this object still points to it, so
    // a pointer alone does not mean that it is open.
    return mAssetBundle && mAssetBundle->IsAlive() ? mAssetBundle : nullptr;
}

bool Bundle::DiscardIfDamaged(std::string_view failure) {
    const auto& file = info->nameWithAppendHash;
    const auto downloaded = Downloader::GetDownloadDataPath(file);
    // A file that matches its manifest is as the server has it: fetching it again would change nothing.
    if (mOpened != downloaded || Utility::HasHash(downloaded, info->hash)) return false;
    Logger::E("The bundle {0} {1}, and does not match its manifest: it is deleted, to be fetched again.", downloaded,
              failure);
    Utility::DiscardFile(downloaded);
    // The remembered location goes with the file; kept, it could lead the next load to a file that
    // is no longer there.
    PathManager::BundleWithPathOrUrLs.erase(file);
    return true;
}

engine::BundleRequest Bundle::LoadAssetBundleAsync(const std::string& url) {
    // Remembered for DiscardIfDamaged, which must judge the file that was really opened; that need
    // not be pathOrURL.
    mOpened = url;
    return engine::BundleRequest(url, Versions::GetOffset(*info, url));
}

std::shared_ptr<engine::AssetBundle> Bundle::LoadAssetBundle(const std::string& url) {
    mOpened = url;
    return engine::AssetBundle::Open(url, Versions::GetOffset(*info, url));
}

void Bundle::OnLoaded(std::shared_ptr<engine::AssetBundle> engineBundle) {
    mAssetBundle = std::move(engineBundle);
    if (!mAssetBundle) {
        // Done before Finish, so that a damaged file is already gone when the load counts as
        // ended.
        DiscardIfDamaged("cannot be opened");
        return Finish("assetBundle == null");
    }
    TheOpenBundles()[info->name] = mAssetBundle;
    Finish();
}

void Bundle::OnUnload() {
    Cache().Remove(info->nameWithAppendHash, *this);
    const engine::Ref<engine::AssetBundle> open = mAssetBundle;
    // The name may belong to a later version by now.
    if (const auto named = TheOpenBundles().find(info->name);
        named != TheOpenBundles().end() && named->second == open) {
        // If version 1 is unloaded after version 2 has opened under the same name, the entry holds
        // version 2 and stays.
        TheOpenBundles().erase(named);
    }
    // Unlike CloseEarlierVersion, this destroys the loaded objects too. After a load that failed
    // to open there is nothing to close.
    if (open) open->Unload(engine::LoadedObjects::Destroy);
    mAssetBundle.reset();
}

void LocalBundle::LoadImmediate() {
    // The request is taken out, so it is used once, and the check for a finished load keeps a
    // second call away from the empty optional. OnLoad must have run before, or value() throws.
    if (!isDone()) OnLoaded(std::exchange(mRequest, std::nullopt).value().Bundle());
}

void LocalBundle::OnLoad() { mRequest = LoadAssetBundleAsync(pathOrURL); }

void LocalBundle::OnUpdate() {
    SetProgress(mRequest->Progress());
    // A finished request ends through the same path as a forced one.
    if (mRequest->IsDone()) LoadImmediate();
}

}  // namespace zorn::asset
