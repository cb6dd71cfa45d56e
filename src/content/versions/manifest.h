#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/versions/manifest_record.h"

namespace zorn::asset {

/// Which assets there are and which bundles hold them, indexed for lookup. Main thread only.
class Manifest {
public:
    /// Gives the short name under which callers ask for the asset with that full path, or an empty text for none.
    /// It is asked while a manifest loads, so it is installed first.
    static inline std::function<std::string(const std::string& assetPath)> customLoader;

    /// Named after the file. An empty manifest for a missing file, and for a malformed one, which is logged and
    /// deleted.
    [[nodiscard]] static std::shared_ptr<Manifest> LoadFromFile(const std::filesystem::path& path);

    explicit Manifest(ManifestRecord record = {});

    std::string name;
    /// The file that it was loaded from.
    std::string nameWithAppendHash;

    /// Replaces the fields that the file has. Throws IoError or FormatError, and then stays as it was.
    void Load(const std::filesystem::path& path);

    /// From now on shares the content of `manifest`, and has its file name; the name and the extension stay.
    void Copy(const Manifest& manifest);

    [[nodiscard]] const std::string& bundleExtension() const { return mBundleExtension; }
    [[nodiscard]] std::int32_t version() const;
    /// Null if there is none.
    [[nodiscard]] const BuildVersion* binaryVersion() const;
    [[nodiscard]] const std::vector<std::string>& dirs() const;
    [[nodiscard]] const std::vector<ManifestAsset>& assets() const;
    [[nodiscard]] const std::vector<ManifestBundlePtr>& bundles() const;

    /// These three take an asset's full path or a bundle's name.
    [[nodiscard]] bool Contains(std::string_view assetPath) const;
    [[nodiscard]] ManifestBundlePtr GetBundle(std::string_view assetPath) const;
    [[nodiscard]] bool IsRawAsset(std::string_view path) const;

    /// None for null.
    [[nodiscard]] std::vector<ManifestBundlePtr> GetDependencies(const ManifestBundle* bundle) const;

    /// The full path behind an alias, or null.
    [[nodiscard]] const std::string_view* GetActualPath(std::string_view assetName) const;

    /// Whether it is a listed folder or lies above one.
    [[nodiscard]] bool IsDirectory(std::string_view path) const;

    /// Full paths.
    [[nodiscard]] std::vector<std::string> GetAssets() const;
    [[nodiscard]] std::vector<std::string> GetAssetsWithDirectory(std::string_view dir, bool recursion) const;

    /// Makes an asset's path, and its alias, known. Of two assets with one alias the first keeps it.
    void AddAsset(const std::string& asset, ManifestBundlePtr bundle);

    /// Appends an asset that has no bundle.
    void SaveAssetWithDirectory(const std::string& path);

private:
    struct Content;

    void OnLoad(ManifestRecord record);
    void AddDirectory(std::string_view dir);

    std::string mBundleExtension;
    std::shared_ptr<Content> mContent;
};

}  // namespace zorn::asset
