/*
 * Builds the paths and addresses of content files and remembers where each bundle is read from.
 * The two settings are made on first access and can be replaced through their setters.
 * GetBundlePathOrURL asks Locate once for each bundle file and keeps the answer in a public map,
 * which SetBundlePathOrURl can fill or override.
 */
#include "content/path_manager.h"

#include <utility>

#include <fmt/format.h>

#include "content/download/downloader.h"
#include "content/utility.h"
#include "content/versions/versions.h"
#include "engine/device/application.h"

namespace zorn::asset {
namespace {

struct Settings {
    std::string playerDataPath = fmt::format("{}/{}", engine::Application().streamingAssetsPath, Utility::buildPath);
    std::string platformName = Utility::GetPlatformName();
};

/// Made on first use, by when the engine knows its folders and its platform.
Settings& TheSettings() {
    static Settings settings;
    return settings;
}

std::string Locate(const ManifestBundle& bundle) {
    const auto& file = bundle.nameWithAppendHash;
    const bool packaged = Versions::IsStreamingAsset(file);
    // Such a bundle has no file of its own in the package: it lies inside the shared data file, so
    // many bundles can get this same path.
    if (packaged && Versions::UseBinary && Versions::IsEncrypted(bundle)) {
        return PathManager::GetPlayerDataPath(Versions::EncryptionData);
    }
    // Offline, a bundle that the package does not list still gets a package path, so no download
    // address is ever returned.
    if (packaged || Versions::OfflineMode) return PathManager::GetPlayerDataPath(file);
    return Versions::IsDownloaded(&bundle) ? Downloader::GetDownloadDataPath(file) : Downloader::GetDownloadURL(file);
}

}  // namespace

void PathManager::Initialize() {
    using enum engine::Platform;
    switch (engine::Application().platform) {
        case MacOs:
        case IPhone: LocalProtocol = "file://"; break;
        case Windows: LocalProtocol = "file:///"; break;
        default: LocalProtocol.clear();
    }
}

const std::string& PathManager::PlayerDataPath() { return TheSettings().playerDataPath; }

void PathManager::SetPlayerDataPath(std::string path) { TheSettings().playerDataPath = std::move(path); }

const std::string& PathManager::PlatformName() { return TheSettings().platformName; }

void PathManager::SetPlatformName(std::string name) { TheSettings().platformName = std::move(name); }

std::string PathManager::GetPlayerDataPath(std::string_view file) {
    return fmt::format("{}/{}", PlayerDataPath(), file);
}

std::string PathManager::GetPlayerDataURL(std::string_view file) { return LocalProtocol + GetPlayerDataPath(file); }

std::string PathManager::GetTemporaryPath(std::string_view file) {
    auto path = fmt::format("{}/{}", engine::Application().temporaryCachePath, file);
    Utility::CreateDirectoryIfNecessary(path);
    return path;
}

void PathManager::GetActualPath(std::string& asset) {
    for (const auto& manifest : Versions::Manifests()) {
        // The first manifest that knows the alias decides.
        if (const auto* path = manifest->GetActualPath(asset)) {
            asset = *path;
            return;
        }
    }
}

std::string PathManager::GetBundlePathOrURL(const ManifestBundle& bundle) {
    const auto known = BundleWithPathOrUrLs.find(bundle.nameWithAppendHash);
    if (known != BundleWithPathOrUrLs.end()) return known->second;
    // The answer stays even if the bundle is downloaded later or the package path changes; only
    // replacing or removing the map's entry alters it.
    return BundleWithPathOrUrLs[bundle.nameWithAppendHash] = Locate(bundle);
}

void PathManager::SetBundlePathOrURl(const std::string& bundleFile, std::string url) {
    BundleWithPathOrUrLs[bundleFile] = std::move(url);
}

}  // namespace zorn::asset
