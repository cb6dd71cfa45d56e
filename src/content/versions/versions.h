#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/download/download_info.h"
#include "content/versions/manifest.h"

namespace zorn::asset {

class CheckUpdate;
class ClearFiles;
class DownloadFiles;
class GetDownloadSize;
class Operation;
class UnpackFiles;

/// How strictly files on the device are judged.
enum class VerifyMode : std::int32_t {
    Size,  ///< The recorded length is enough.
    Hash,  ///< The MD5 must match.
};

/// The bundles that one asset needs.
struct NeededBundles {
    /// Holds the asset. Null for an asset that was added without a bundle.
    ManifestBundlePtr mainBundle;
    std::vector<ManifestBundlePtr> dependencies;
};

/// The content system's front: its settings, the registry of loaded manifests, and the operations that keep the
/// content current. Lookups go through the manifests in load order, and the first answer wins. Main thread only.
class Versions {
public:
    static constexpr std::string_view Filename = "versions.json";
    static constexpr std::string_view EncryptionData = "data.bin";

    static inline asset::VerifyMode VerifyMode = asset::VerifyMode::Size;

    /// The most that a download whose size is not known, or listed as 0, may write: 256 MiB, far above any file of
    /// the content, and far below what fills a phone. A download that passes it fails and its file is deleted.
    static inline std::int64_t MaxDownloadSize = std::int64_t{256} << 20U;

    /// These five come from the package's version file, through ReloadPlayerVersions.
    static inline bool SimulationMode = false;
    static inline bool EncryptionEnabled = false;
    static inline bool OfflineMode = false;
    static inline bool UseBinary = false;
    static inline std::int64_t Timestamp = 0;

    /// Makes the operation that InitializeAsync starts; at first an InitializeVersions.
    static std::function<std::shared_ptr<Operation>()> Initializer;

    /// The initialisation has ended, well or not.
    static inline bool Initialized = false;

    /// Loads the manifests. Like all that follow, it returns an operation that is already started.
    static std::shared_ptr<Operation> InitializeAsync();

    /// Compares the server's version file with the package's. `url` and `hash` are those of that file, if not the
    /// usual.
    static std::shared_ptr<CheckUpdate> CheckUpdateAsync(std::string url = {}, std::string hash = {});
    static std::shared_ptr<DownloadFiles> DownloadAsync(std::vector<DownloadInfo> items);

    /// Counts what assets, aliases or folders still need; with no names, what everything does.
    static std::shared_ptr<GetDownloadSize> GetDownloadSizeAsync(const std::vector<std::string>& assetNames = {});
    static std::shared_ptr<GetDownloadSize> GetDownloadSizeAsyncWithManifest(const std::string& manifest);
    static std::shared_ptr<GetDownloadSize> GetDownloadSizeAsyncWithManifests(
        const std::vector<std::string>& manifests);

    /// Deletes the downloaded bundles of these assets, shared dependencies too; with no names, the files directly in
    /// the download folder that no manifest uses.
    static std::shared_ptr<ClearFiles> ClearAsync(const std::vector<std::string>& files = {});

    /// Unpacks the archive at the path `name` into the download folder.
    static std::shared_ptr<UnpackFiles> UnpackAsync(std::string name);

    /// Deletes the whole download folder at once. Throws IoError.
    static void ClearDownload();

    /// Adopts the package's record; without one the content is simulated and offline.
    static void ReloadPlayerVersions(const BuildVersions* versions);

    /// Registers a manifest file of the download folder. False, with the reason logged and nothing registered, if it is
    /// missing or malformed; a malformed one is deleted.
    static bool LoadVersion(const BuildVersion& version);

    /// A registered manifest of the same name stays the same object and takes over the new content.
    static void LoadVersion(std::shared_ptr<Manifest> manifest);

    [[nodiscard]] static const std::vector<std::shared_ptr<Manifest>>& Manifests();

    /// Null if there is none.
    [[nodiscard]] static std::shared_ptr<Manifest> GetVersion(std::string_view name);
    [[nodiscard]] static std::shared_ptr<Manifest> GetVersion(std::int32_t index);
    [[nodiscard]] static std::int32_t GetVersionCount();

    /// The manifests' version numbers: "3.12".
    [[nodiscard]] static std::string ManifestsVersion();

    [[nodiscard]] static bool Contains(std::string_view assetPath);
    [[nodiscard]] static bool IsRawAsset(std::string_view path);

    /// By a bundle's name or an asset's path; null if there is none.
    [[nodiscard]] static ManifestBundlePtr GetBundle(std::string_view bundle);

    /// None if no manifest has the asset.
    [[nodiscard]] static std::optional<NeededBundles> GetDependencies(std::string_view assetPath);
    [[nodiscard]] static std::vector<std::string> GetAssetsWithDirectory(std::string_view dir, bool recursion);

    /// Of a bundle file that the package carries, else null.
    [[nodiscard]] static const AssetLocation* GetAssetLocation(std::string_view assetName);
    [[nodiscard]] static bool IsStreamingAsset(std::string_view name);

    /// Whether the manifest's file is in the download folder and valid.
    [[nodiscard]] static bool Exist(const BuildVersion* version);

    /// Whether it differs from the registered manifest of its name.
    [[nodiscard]] static bool Changed(const BuildVersion& version);

    /// Whether the bundle is on the device and valid; the package's copy counts with `checkStreamingAssets`.
    [[nodiscard]] static bool IsDownloaded(const ManifestBundle* bundle, bool checkStreamingAssets = true);
    [[nodiscard]] static bool IsDownloaded(std::string_view path, bool checkDependencies = true);

    /// Whether the bundle's file has an EncryptedHeader.
    [[nodiscard]] static bool IsEncrypted(const ManifestBundle& bundle) { return EncryptionEnabled && !bundle.isRaw; }

    /// Where the engine's data begins in the file at `path`. Behind a broken header there is none: that is the file's
    /// end, where opening the bundle fails.
    [[nodiscard]] static std::uint64_t GetOffset(ManifestBundle& bundle, const std::string& path);

    /// With `fastVerify` in Size mode the entry has no hash.
    [[nodiscard]] static DownloadInfo GetDownloadInfo(std::string_view file, std::string hash, std::int64_t size,
                                                      bool fastVerify = true);
    [[nodiscard]] static DownloadInfo GetDownloadInfo(const ManifestBundle& bundle);
};

}  // namespace zorn::asset
