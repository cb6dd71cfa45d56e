#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace zorn::asset {

struct ManifestBundle;

/// Where the package's files are, and where each bundle is read from. Main thread only.
class PathManager {
public:
    /// Chooses LocalProtocol for the platform.
    static void Initialize();

    /// The package's bundle folder; at first "Bundles" in the streaming assets.
    [[nodiscard]] static const std::string& PlayerDataPath();
    static void SetPlayerDataPath(std::string path);

    /// The platform's folder on the content server; at first Utility::GetPlatformName.
    [[nodiscard]] static const std::string& PlatformName();
    static void SetPlatformName(std::string name);

    /// What turns a package path into an address for a web request.
    static inline std::string LocalProtocol;

    /// By bundle file name: what GetBundlePathOrURL has decided.
    static inline std::unordered_map<std::string, std::string> BundleWithPathOrUrLs;

    [[nodiscard]] static std::string GetPlayerDataPath(std::string_view file);
    [[nodiscard]] static std::string GetPlayerDataURL(std::string_view file);

    /// In the temporary folder. The folder of the result is made.
    [[nodiscard]] static std::string GetTemporaryPath(std::string_view file);

    /// Replaces an alias by its asset's full path; anything else stays as it is.
    static void GetActualPath(std::string& asset);

    /// The package's copy, else the downloaded one, else the address to download it from. Decided once for each file.
    [[nodiscard]] static std::string GetBundlePathOrURL(const ManifestBundle& bundle);
    static void SetBundlePathOrURl(const std::string& bundleFile, std::string url);
};

}  // namespace zorn::asset
