/*
 * Builds the content system's operations, hands each its input and starts it before the caller
 * gets it. The size operations work on a list of bundles, gathered from the registered manifests
 * either by asset name or whole; clearing works on a list of file paths. Both lists are complete
 * before the operation starts, so a manifest registered later does not change them. An empty list
 * of names means everything to the size count, but only the unused files to clearing.
 * ClearDownload makes no operation and deletes before it returns.
 */
#include <unordered_set>
#include <utility>

#include "content/download/downloader.h"
#include "content/operations/check_update.h"
#include "content/operations/clear_files.h"
#include "content/operations/get_download_size.h"
#include "content/operations/initialize_versions.h"
#include "content/operations/unpack_files.h"
#include "content/path_manager.h"
#include "content/versions/versions.h"

namespace zorn::asset {
namespace fs = std::filesystem;
namespace {

using BundleList = std::deque<ManifestBundlePtr>;

// The input fields must be set before this call, since the operation may read them as soon as it
// starts.
template <class T>
std::shared_ptr<T> Started(std::shared_ptr<T> operation) {
    operation->Start();
    return operation;
}

std::shared_ptr<GetDownloadSize> Count(BundleList bundles) {
    auto operation = std::make_shared<GetDownloadSize>();
    operation->bundles = std::move(bundles);
    return Started(operation);
}

void AppendBundles(BundleList& list, const Manifest& manifest) {
    list.insert(list.end(), manifest.bundles().begin(), manifest.bundles().end());
}

/// The full paths that a folder, an alias or a path stands for.
std::vector<std::string> ExpandName(const Manifest& manifest, std::string name) {
    // The folder test sees the name as given; only a name that is no folder of this manifest goes
    // through GetActualPath, which rewrites it in place.
    if (manifest.IsDirectory(name)) return manifest.GetAssetsWithDirectory(name, true);
    PathManager::GetActualPath(name);
    return {std::move(name)};
}

// Asks every manifest for every name, where FilesOfAssets takes the first answer, so a path known
// to two manifests can list a bundle from each. Duplicates are recognised by the bundle object,
// not by its name. If two assets have the bundles a and b, and both depend on s, the result is a,
// s, b.
BundleList GetBundlesWithAssets(const std::vector<std::string>& names) {
    BundleList bundles;
    std::unordered_set<ManifestBundlePtr> listed;
    const auto add = [&](const ManifestBundlePtr& bundle) {
        if (listed.insert(bundle).second) bundles.push_back(bundle);
    };
    const auto addAsset = [&](const Manifest& manifest, const std::string& path) {
        const auto bundle = manifest.GetBundle(path);
        if (bundle) add(bundle);
        for (const auto& dependency : manifest.GetDependencies(bundle.get())) {
            // Dependencies that the package carries are left out; the main bundle is listed
            // without that test.
            if (!Versions::IsStreamingAsset(dependency->nameWithAppendHash)) add(dependency);
        }
    };
    for (const auto& manifest : Versions::Manifests()) {
        for (const auto& name : names) {
            for (const auto& path : ExpandName(*manifest, name)) addAsset(*manifest, path);
        }
    }
    return bundles;
}

// An asset that no manifest has adds nothing, so names that are all unknown give an empty list and
// do not turn into a clearing of the unused files. Bundles with the same file name give one path.
std::deque<std::string> FilesOfAssets(const std::vector<std::string>& assets) {
    std::deque<std::string> files;
    std::unordered_set<std::string> listed;
    const auto add = [&](const ManifestBundlePtr& bundle) {
        if (bundle && listed.insert(bundle->nameWithAppendHash).second) {
            files.push_back(Downloader::GetDownloadDataPath(bundle->nameWithAppendHash));
        }
    };
    for (const auto& asset : assets) {
        const auto needed = Versions::GetDependencies(asset).value_or(NeededBundles());
        add(needed.mainBundle);
        for (const auto& dependency : needed.dependencies) add(dependency);
    }
    return files;
}

std::deque<std::string> UnusedFiles() {
    // The version file is put in by hand because the loop below adds only manifests, their
    // binaries and their bundles. With no manifest registered it is the only name spared.
    std::unordered_set<std::string> used{std::string(Versions::Filename)};
    for (const auto& manifest : Versions::Manifests()) {
        used.insert(manifest->nameWithAppendHash);
        if (const auto* binary = manifest->binaryVersion()) used.insert(binary->file);
        for (const auto& bundle : manifest->bundles()) used.insert(bundle->nameWithAppendHash);
    }
    std::deque<std::string> files;
    // With an error code, a missing folder gives an iterator that is already at its end, and so an
    // empty list instead of an exception.
    std::error_code absent;
    // A bundle's name holds the folders of its assets, and so does its path below the download folder.
    for (const auto& entry : fs::recursive_directory_iterator(Downloader::DownloadDataPath, absent)) {
        // Forward slashes on every platform: a file `a.bundle` in the subfolder `ui` is looked up
        // as `ui/a.bundle`.
        const auto name = entry.path().lexically_relative(Downloader::DownloadDataPath).generic_string();
        if (entry.is_regular_file(absent) && !used.contains(name)) files.push_back(entry.path());
    }
    return files;
}

}  // namespace

std::function<std::shared_ptr<Operation>()> Versions::Initializer = [] {
    return std::make_shared<InitializeVersions>();
};

std::shared_ptr<Operation> Versions::InitializeAsync() {
    auto operation = Initializer();
    runtime::Require(operation, "The initializer's operation").Start();
    operation->completed += [](Operation&) { Initialized = true; };
    return operation;
}

std::shared_ptr<CheckUpdate> Versions::CheckUpdateAsync(std::string url, std::string hash) {
    auto operation = std::make_shared<CheckUpdate>();
    operation->url = std::move(url);
    operation->hash = std::move(hash);
    return Started(operation);
}

std::shared_ptr<DownloadFiles> Versions::DownloadAsync(std::vector<DownloadInfo> items) {
    auto operation = std::make_shared<DownloadFiles>();
    operation->files = std::move(items);
    return Started(operation);
}

std::shared_ptr<GetDownloadSize> Versions::GetDownloadSizeAsync(const std::vector<std::string>& assetNames) {
    if (!assetNames.empty()) return Count(GetBundlesWithAssets(assetNames));
    BundleList bundles;
    // Nothing is filtered here, so a bundle that two manifests list is in the list twice.
    for (const auto& manifest : Manifests()) AppendBundles(bundles, *manifest);
    return Count(std::move(bundles));
}

std::shared_ptr<GetDownloadSize> Versions::GetDownloadSizeAsyncWithManifest(const std::string& manifest) {
    return GetDownloadSizeAsyncWithManifests({manifest});
}

std::shared_ptr<GetDownloadSize> Versions::GetDownloadSizeAsyncWithManifests(
    const std::vector<std::string>& manifests) {
    BundleList bundles;
    for (const auto& name : manifests) {
        // A name without a registered manifest is skipped; if that leaves nothing, the operation
        // still starts, with an empty list.
        if (const auto manifest = GetVersion(name)) AppendBundles(bundles, *manifest);
    }
    return Count(std::move(bundles));
}

std::shared_ptr<ClearFiles> Versions::ClearAsync(const std::vector<std::string>& files) {
    auto operation = std::make_shared<ClearFiles>();
    operation->files = files.empty() ? UnusedFiles() : FilesOfAssets(files);
    return Started(operation);
}

std::shared_ptr<UnpackFiles> Versions::UnpackAsync(std::string name) {
    auto operation = std::make_shared<UnpackFiles>();
    operation->name = std::move(name);
    return Started(operation);
}

void Versions::ClearDownload() {
    // Emptied first, because a deletion that fails halfway may already have removed files, and the
    // throw below would skip this step.
    PathManager::BundleWithPathOrUrLs.clear();
    std::error_code error;
    fs::remove_all(Downloader::DownloadDataPath, error);
    if (error) throw runtime::IoError("Could not delete the download folder: " + error.message() + ".");
}

}  // namespace zorn::asset
