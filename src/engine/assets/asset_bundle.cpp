/*
 * Opens asset bundles, keeps a registry of the open ones and loads objects from them, directly or
 * through background requests. Both ways of opening end in Adopt, which registers the bundle by
 * instance id and under each path it contains; Dismantle undoes this. Loads go through the
 * bundle's cache, so a request and a direct load of one path share their objects. Requests do the
 * reading elsewhere, but register bundles and make objects only when their result is asked for.
 */
#include "engine/assets/asset_bundle.h"

#include <map>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "engine/loop/loop.h"
#include "runtime/immortal.h"
#include "runtime/log.h"

namespace engine {
namespace {

struct OpenBundles {
    OpenBundles() {
        // Registered when the registry is first used, so bundles still open at shutdown are
        // unloaded with their objects.
        AtShutdown([] { AssetBundle::UnloadAll(LoadedObjects::Destroy); });
    }

    /// By instance id, which is in order of opening.
    std::map<std::int32_t, std::shared_ptr<AssetBundle>> all;
    // Adopt appends, so the last holder of a path is the newest.
    std::unordered_map<std::string, std::vector<std::shared_ptr<AssetBundle>>> byAssetPath;
};

OpenBundles& TheOpenBundles() { return runtime::Immortal<OpenBundles>(); }

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& path, std::uint64_t offset) {
    return Adopt(path, [&] { return BundleFile(path, offset); });
}

std::shared_ptr<AssetBundle> AssetBundle::OpenFromMemory(runtime::Bytes bytes, std::uint64_t offset) {
    return Adopt("in memory", [&] { return BundleFile(std::move(bytes), offset); });
}

// Reading is passed in as a function so that its exceptions, including those of background work,
// are caught here. On failure nothing has been registered.
std::shared_ptr<AssetBundle> AssetBundle::Adopt(const std::string& name, const std::function<BundleFile()>& read) {
    std::shared_ptr<const BundleFile> file;
    try {
        file = std::make_shared<const BundleFile>(read());
    } catch (const std::exception& error) {
        runtime::LogError(fmt::format("The bundle {} could not be opened: {}", name, error.what()));
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>(Key(), name, file);
    TheOpenBundles().all[bundle->InstanceId()] = bundle;
    for (const auto& entry : file->Entries()) TheOpenBundles().byAssetPath[entry.path].push_back(bundle);
    return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::AllOpen() {
    std::vector<std::shared_ptr<AssetBundle>> bundles;
    for (const auto& [id, bundle] : TheOpenBundles().all) bundles.push_back(bundle);
    return bundles;
}

void AssetBundle::UnloadAll(LoadedObjects objects) {
    // AllOpen returns a copy, which matters because unloading erases from the registry.
    for (const auto& bundle : AllOpen()) bundle->Unload(objects);
}

std::shared_ptr<AssetBundle> AssetBundle::Holding(const std::string& path) {
    const auto& index = TheOpenBundles().byAssetPath;
    const auto holders = index.find(path);
    // The list is never empty here, since Dismantle removes a path along with its last holder.
    return holders == index.end() ? nullptr : holders->second.back();
}

std::shared_ptr<Object> AssetBundle::Load(const std::string& path, AssetType type) {
    return type.First(LoadWithSubAssets(path));
}

AssetObjects AssetBundle::LoadWithSubAssets(const std::string& path, AssetType type) {
    const auto decode = [&] {
        if (const auto decoding = Decoding(path)) return decoding();
        // Without a file there is nothing to search, so the message tells an unloaded bundle from
        // a missing path.
        throw runtime::KeyError(fmt::format("The bundle {} {}.", Name(), mFile ? "does not hold it" : "is unloaded"));
    };
    return type.Select(mCache.Load(path, decode));
}

std::function<AssetBuilder()> AssetBundle::Decoding(const std::string& path) const {
    const auto* entry = mFile ? mFile->Find(path) : nullptr;
    if (entry == nullptr) return nullptr;
    // The closure owns a share of the file, so the entry stays usable on another thread even if
    // the bundle is unloaded meanwhile.
    return [file = mFile, entry, decoder = DecoderFor(path)] { return decoder({entry->path, file->Read(*entry)}); };
}

void AssetBundle::Unload(LoadedObjects objects) {
    // Must come before the bundle is destroyed, because Dismantle makes the cache forget its
    // objects.
    if (objects == LoadedObjects::Destroy) mCache.Destroy();
    DestroyNow(this);
}

void AssetBundle::Dismantle() {
    auto& [all, byAssetPath] = TheOpenBundles();
    // Clears the member first, while the local keeps the entries alive for the loop.
    for (const auto file = std::exchange(mFile, nullptr); const auto& entry : file->Entries()) {
        // A path listed twice does no harm: the second pass creates an empty list and erases it
        // again.
        auto& holders = byAssetPath[entry.path];
        std::erase_if(holders, [this](const auto& holder) { return holder.get() == this; });
        if (holders.empty()) byAssetPath.erase(entry.path);
    }
    all.erase(InstanceId());
    mCache.Forget();
}

BundleRequest::BundleRequest(const std::filesystem::path& path, std::uint64_t offset) : mPath(path) {
    // The path is captured by value, as the work may outlast the constructor's argument.
    mWork.emplace([path, offset] { return BundleFile(path, offset); });
}

std::shared_ptr<AssetBundle> BundleRequest::Bundle() {
    // Taking the work out makes this happen once; later calls return the same bundle, or null
    // again after a failure.
    if (auto work = std::exchange(mWork, std::nullopt))
        mBundle = AssetBundle::Adopt(mPath, [&] { return work->Take(); });
    return mBundle;
}

AssetRequest::AssetRequest(std::shared_ptr<AssetBundle> bundle, std::string path, AssetType type)
    : mBundle(std::move(bundle)), mPath(std::move(path)), mType(type) {
    // For a path already cached no work starts, and the request is done at once. The same holds
    // for a path the bundle lacks.
    if (runtime::Require(mBundle, "The bundle").mCache.Contains(mPath)) return;
    if (auto decoding = mBundle->Decoding(mPath)) mWork.emplace(std::move(decoding));
}

AssetObjects AssetRequest::AllAssets() {
    if (!mObjects) {
        auto work = std::exchange(mWork, std::nullopt);
        // If the bundle was unloaded in the meantime, the decoded result is dropped and the
        // ordinary load deals with the missing file.
        const bool usable = work && mBundle->IsAlive();
        mObjects =
            usable ? mBundle->mCache.Load(mPath, [&] { return work->Take(); }) : mBundle->LoadWithSubAssets(mPath);
    }
    return mType.Select(*mObjects);
}

}  // namespace engine
