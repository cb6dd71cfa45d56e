#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorn::asset {

/// One manifest file of a content version.
struct BuildVersion {
    std::string name;
    /// Its name in the package, in the download folder and on the server.
    std::string file;
    std::int64_t size = 0;
    std::string hash;

    static void Fields(auto& self, auto& field) {
        field("name", self.name)("file", self.file)("size", self.size)("hash", self.hash);
    }
};

/// A bundle that the package carries.
struct AssetLocation {
    /// The bundle's file name.
    std::string name;
    /// Where the engine's data begins in the file that holds the bundle.
    std::uint64_t offset = 0;

    static void Fields(auto& self, auto& field) { field("name", self.name)("offset", self.offset); }
};

/// The version file, "versions.json".
struct BuildVersions {
    /// Only compared by order.
    std::int64_t timestamp = 0;
    /// Bundles that are not raw have an EncryptedHeader.
    bool encryptionEnabled = false;
    /// With encryption, the package keeps those bundles in "data.bin".
    bool binaryEnabled = false;
    /// The content never updates.
    bool offlineMode = false;
    bool autoUpdate = true;
    std::vector<AssetLocation> streamingAssets;
    std::vector<BuildVersion> data;

    static void Fields(auto& self, auto& field) {
        field("timestamp", self.timestamp)("encryptionEnabled", self.encryptionEnabled);
        field("binaryEnabled", self.binaryEnabled)("offlineMode", self.offlineMode)("autoUpdate", self.autoUpdate);
        field("streamingAssets", self.streamingAssets)("data", self.data);
    }

    /// An empty record for a missing file, and for a malformed one, which is logged and deleted.
    [[nodiscard]] static BuildVersions Load(const std::filesystem::path& path);

    /// Throws FormatError, also for an unsafe file name or an impossible size.
    [[nodiscard]] static BuildVersions FromJson(std::string_view text);
    [[nodiscard]] std::string ToJson() const;

    /// The last entry of that name, or null.
    [[nodiscard]] const BuildVersion* Get(std::string_view build) const;

    /// Updates or adds the entry `build`, and takes `time` as the time stamp.
    void Set(std::string build, std::string file, std::int64_t size, std::int64_t time, std::string hash);
};

}  // namespace zorn::asset
