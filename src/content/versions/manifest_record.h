#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/versions/build_versions.h"

namespace zorn::asset {

struct ManifestAsset {
    /// Its position among the manifest's assets.
    std::int32_t id = 0;
    /// Index into the manifest's folders.
    std::int32_t dir = 0;
    /// Inside the folder, with extension.
    std::string name;
    /// Index into the manifest's bundles.
    std::int32_t bundle = 0;

    /// Folder and name; not stored in the file.
    std::string path;

    static void Fields(auto& self, auto& field) {
        field("id", self.id)("dir", self.dir)("name", self.name)("bundle", self.bundle);
    }
};

struct ManifestBundle {
    std::int32_t id = 0;
    /// May hold folders.
    std::string name;
    std::int64_t size = 0;
    /// MD5 of the file.
    std::string hash;
    /// Indices of the bundles that it needs.
    std::vector<std::int32_t> deps;
    /// A plain file: no engine bundle, never encrypted, never inside "data.bin".
    bool isRaw = false;

    /// The file's name; this and the following are not stored in the manifest.
    std::string nameWithAppendHash;
    /// Where the engine's data began when Versions::GetOffset last read the file's header.
    std::uint64_t offset = 0;
    /// For callers; the content system leaves it empty.
    std::vector<std::string> assets;

    static void Fields(auto& self, auto& field) {
        field("id", self.id)("name", self.name)("size", self.size)("hash", self.hash)("deps", self.deps);
        field("isRaw", self.isRaw);
    }

    /// "ui/main_ab12" without an extension; with one the folders go: "main_ab12.bundle".
    [[nodiscard]] std::string FileName(std::string_view extension) const;
};

/// Shared, because a loaded bundle keeps its record when an update replaces the manifest.
using ManifestBundlePtr = std::shared_ptr<ManifestBundle>;

/// A manifest file as it is stored.
struct ManifestRecord {
    /// Appended to every bundle's file name.
    std::string bundleExtension;
    std::int32_t version = 0;
    /// A further file that the clean-up keeps; there is none unless it has a name and a size.
    BuildVersion binaryVersion;
    std::vector<std::string> dirs;
    std::vector<ManifestAsset> assets;
    std::vector<ManifestBundle> bundles;

    static void Fields(auto& self, auto& field) {
        field("bundleExtension", self.bundleExtension)("version", self.version)("binaryVersion", self.binaryVersion);
        field("dirs", self.dirs)("assets", self.assets)("bundles", self.bundles);
    }

    [[nodiscard]] static ManifestRecord FromJson(std::string_view text);
    [[nodiscard]] std::string ToJson() const;

    /// Replaces the fields that `text` has. Throws FormatError, also if the outcome has an index out of range, an
    /// unsafe file name or an impossible size.
    void Overwrite(std::string_view text);
};

}  // namespace zorn::asset
