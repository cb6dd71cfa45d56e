#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/versions/build_versions.h"
#include "content/versions/manifest_record.h"
#include "runtime/bytes.h"

/// Turns a folder of assets into what the content system reads: bundles, manifests and "versions.json", and on request
/// "data.bin" and a packed update archive. The same input gives the same bytes. docs/formats/packing.md has the rules.
namespace zorn::pack {

/// An asset, by its path in the source folder.
struct SourceFile {
    std::string path;
    runtime::Bytes bytes;
};

struct PackOptions {
    /// Of the content version; only its order counts.
    std::int64_t timestamp = 0;
    /// The number that every manifest carries.
    std::int32_t version = 1;
    /// Appended to every bundle's file name, such as ".bundle"; empty for none.
    std::string bundleExtension;
    /// Extensions, with their dot, of the files that are raw: each is a bundle of its own, stored as it is.
    std::vector<std::string> rawExtensions;
    /// Manifest names, each with the folder whose assets it takes; the first that holds an asset wins.
    std::vector<std::pair<std::string, std::string>> manifests;
    /// Takes the assets that no folder of `manifests` holds.
    std::string defaultManifest = "Main";
    /// The bundles that the package carries: a bundle ships if its name or one of its assets' paths starts with one of
    /// these, and "*" ships all.
    std::vector<std::string> ship;
    /// The output is the package's bundle folder, which holds only the bundles that ship.
    bool package = false;
    /// The output is a whole package: its bundle folder as with `package`, and the files of `packageFiles` with a
    /// default for each that they lack (see package_files.h).
    bool fullPackage = false;
    /// The author's own files of a whole package, by their paths in it.
    std::vector<SourceFile> packageFiles;
    /// Bundles that are not raw get the encrypted header.
    bool encrypt = false;
    /// With `encrypt`, the shipped bundles that are not raw go into "data.bin".
    bool binary = false;
    /// The content never updates, so every bundle ships.
    bool offline = false;
    /// Where to write the packed update archive of all bundles; empty for none.
    std::filesystem::path archive;
};

/// One bundle as it is written.
struct PackedBundle {
    std::string name;
    /// Its file's name, with hash and extension.
    std::string file;
    runtime::Bytes bytes;
    bool isRaw = false;
    bool ships = false;
    /// Read from "data.bin" in the package.
    bool inData = false;
};

struct PackResult {
    asset::BuildVersions versions;
    /// In the order of `versions.data`.
    std::vector<asset::ManifestRecord> manifests;
    std::vector<PackedBundle> bundles;
    /// Relative to the output folder, in the order in which they were written.
    std::vector<std::string> written;
};

/// Every file below `folder`, by its path there, in path order; hidden files are left out. Throws IoError.
[[nodiscard]] std::vector<SourceFile> ReadSource(const std::filesystem::path& folder);

/// Builds the content without writing it. Throws ArgumentError for bad options or file names.
[[nodiscard]] PackResult Build(std::vector<SourceFile> files, const PackOptions& options);

/// Builds the content and writes it into `out`, which is made if missing; with `fullPackage`, `out` is the package.
/// Throws ArgumentError or IoError.
PackResult Pack(std::vector<SourceFile> files, const std::filesystem::path& out, const PackOptions& options);

}  // namespace zorn::pack
