#include "content/versions/versions.h"

#include <algorithm>
#include <utility>

#include "content/download/downloader.h"
#include "content/logger.h"
#include "content/utility.h"
#include "content/versions/encrypted_header.h"
#include "runtime/immortal.h"
#include "runtime/slot_map.h"

namespace zorn::asset {
namespace {

struct Registry {
    std::vector<std::shared_ptr<Manifest>> manifests;
    runtime::SlotMap<std::string, AssetLocation> streamingAssets;
};

Registry& TheRegistry() { return runtime::Immortal<Registry>(); }

template <class Test>
std::shared_ptr<Manifest> FirstManifest(Test test) {
    const auto& manifests = Versions::Manifests();
    const auto found = std::ranges::find_if(manifests, [&](const auto& manifest) { return test(*manifest); });
    return found == manifests.end() ? nullptr : *found;
}

bool MatchesOwnHeader(const std::string& path) {
    const runtime::File file(path, runtime::File::Mode::Read);
    const auto header = EncryptedHeader::Read(file);
    return header && std::cmp_greater_equal(header->length, file.Size()) &&
           Utility::ComputeHash(file, header->offset) == header->hash;
}

}  // namespace

void Versions::ReloadPlayerVersions(const BuildVersions* versions) {
    auto& packaged = TheRegistry().streamingAssets;
    packaged.Clear();
    SimulationMode = versions == nullptr;
    if (versions == nullptr) {
        OfflineMode = true;
        return;
    }
    for (const auto& location : versions->streamingAssets) packaged.Set(location.name, location);
    Timestamp = versions->timestamp;
    EncryptionEnabled = versions->encryptionEnabled;
    OfflineMode = versions->offlineMode;
    UseBinary = versions->binaryEnabled;
}

bool Versions::LoadVersion(const BuildVersion& version) {
    const auto path = Downloader::GetDownloadDataPath(version.file);
    auto record = Utility::TryLoadDataObjectWithJson<ManifestRecord>(path);
    if (!record) {
        Logger::E("Unable to load version {0}: {1} is missing or malformed.", version.name, path);
        return false;
    }
    auto manifest = std::make_shared<Manifest>(std::move(*record));
    manifest->name = version.name;
    manifest->nameWithAppendHash = version.file;
    Logger::I("LoadVersion:{0} with file {1}.", version.name, path);
    LoadVersion(std::move(manifest));
    return true;
}

void Versions::LoadVersion(std::shared_ptr<Manifest> manifest) {
    if (const auto registered = GetVersion(runtime::Require(manifest, "The manifest").name)) {
        registered->Copy(*manifest);
    } else {
        TheRegistry().manifests.push_back(std::move(manifest));
    }
}

const std::vector<std::shared_ptr<Manifest>>& Versions::Manifests() { return TheRegistry().manifests; }

std::shared_ptr<Manifest> Versions::GetVersion(std::string_view name) {
    return FirstManifest([name](const Manifest& manifest) { return manifest.name == name; });
}

std::shared_ptr<Manifest> Versions::GetVersion(std::int32_t index) {
    return index >= 0 && index < GetVersionCount() ? runtime::At(Manifests(), index) : nullptr;
}

std::int32_t Versions::GetVersionCount() { return static_cast<std::int32_t>(Manifests().size()); }

std::string Versions::ManifestsVersion() {
    std::string text;
    for (const auto& manifest : Manifests()) text += (text.empty() ? "" : ".") + std::to_string(manifest->version());
    return text;
}

bool Versions::Contains(std::string_view assetPath) {
    return FirstManifest([assetPath](const Manifest& manifest) { return manifest.Contains(assetPath); }) != nullptr;
}

bool Versions::IsRawAsset(std::string_view path) {
    return FirstManifest([path](const Manifest& manifest) { return manifest.IsRawAsset(path); }) != nullptr;
}

ManifestBundlePtr Versions::GetBundle(std::string_view bundle) {
    for (const auto& manifest : Manifests()) {
        if (auto found = manifest->GetBundle(bundle)) return found;
    }
    return nullptr;
}

std::optional<NeededBundles> Versions::GetDependencies(std::string_view assetPath) {
    const auto owner = FirstManifest([assetPath](const Manifest& manifest) { return manifest.Contains(assetPath); });
    if (!owner) return std::nullopt;
    const auto mainBundle = owner->GetBundle(assetPath);
    return NeededBundles{mainBundle, owner->GetDependencies(mainBundle.get())};
}

std::vector<std::string> Versions::GetAssetsWithDirectory(std::string_view dir, bool recursion) {
    const auto owner = FirstManifest([dir](const Manifest& manifest) { return manifest.IsDirectory(dir); });
    return owner ? owner->GetAssetsWithDirectory(dir, recursion) : std::vector<std::string>();
}

const AssetLocation* Versions::GetAssetLocation(std::string_view assetName) {
    return TheRegistry().streamingAssets.Find(assetName);
}

bool Versions::IsStreamingAsset(std::string_view name) { return GetAssetLocation(name) != nullptr; }

bool Versions::Exist(const BuildVersion* version) {
    if (version == nullptr) return false;
    const auto path = Downloader::GetDownloadDataPath(version->file);
    return (VerifyMode == VerifyMode::Size && Utility::FileLength(path) == version->size) ||
           Utility::HasHash(path, version->hash);
}

bool Versions::Changed(const BuildVersion& version) {
    const auto registered = GetVersion(version.name);
    return !registered || registered->nameWithAppendHash != version.file;
}

bool Versions::IsDownloaded(const ManifestBundle* bundle, bool checkStreamingAssets) {
    if (bundle == nullptr) return false;
    if (OfflineMode || (checkStreamingAssets && IsStreamingAsset(bundle->nameWithAppendHash))) return true;

    const auto path = Downloader::GetDownloadDataPath(bundle->nameWithAppendHash);
    const auto length = Utility::FileLength(path);
    if (!length || *length < bundle->size) return false;
    if (*length == bundle->size && VerifyMode == VerifyMode::Size) return true;
    return IsEncrypted(*bundle) ? MatchesOwnHeader(path) : Utility::HasHash(path, bundle->hash);
}

bool Versions::IsDownloaded(std::string_view path, bool checkDependencies) {
    const auto needed = checkDependencies ? GetDependencies(path) : std::nullopt;
    const auto isPresent = [](const ManifestBundlePtr& bundle) { return IsDownloaded(bundle.get()); };
    if (!needed) return isPresent(GetBundle(path));
    return std::ranges::all_of(needed->dependencies, isPresent) && isPresent(needed->mainBundle);
}

std::uint64_t Versions::GetOffset(ManifestBundle& bundle, const std::string& path) {
    if (!EncryptionEnabled) return 0;
    if (const auto* location = GetAssetLocation(bundle.nameWithAppendHash)) return location->offset;
    if (bundle.isRaw || !runtime::FileExists(path)) return 0;

    const runtime::File file(path, runtime::File::Mode::Read);
    const auto header = EncryptedHeader::Read(file);
    return bundle.offset = header ? header->offset : file.Size();
}

DownloadInfo Versions::GetDownloadInfo(std::string_view file, std::string hash, std::int64_t size, bool fastVerify) {
    if (fastVerify && VerifyMode == VerifyMode::Size) hash.clear();
    return {.hash = std::move(hash),
            .savePath = Downloader::GetDownloadDataPath(file),
            .size = size,
            .url = Downloader::GetDownloadURL(file)};
}

DownloadInfo Versions::GetDownloadInfo(const ManifestBundle& bundle) {
    auto info = GetDownloadInfo(bundle.nameWithAppendHash, bundle.hash, bundle.size);
    info.bundle = bundle.name;
    info.encryption = IsEncrypted(bundle);
    return info;
}

}  // namespace zorn::asset
