#pragma once

#include <string_view>
#include <vector>

#include "packing/content_packer.h"

/// The files of a whole package besides its bundles: what the client reads from the package before any content is
/// open. docs/formats/packing.md says what each is for.
namespace zorn::pack {

/// Where a package keeps its bundles, its manifests and "versions.json".
inline constexpr std::string_view kBundleFolder = "Streaming/Bundles";

/// A first scene with the boot's components, the launch texts, endpoints on loopback, the quality tables, the
/// publisher SDK's configurations and a loading picture: enough to boot. By their paths in a package.
[[nodiscard]] const std::vector<SourceFile>& DefaultPackageFiles();

/// The author's own files, and a default for each that they lack. A scene of their own in "Scenes" takes the place of
/// the default first scene. Throws ArgumentError for a path that leads out of the package, or into the bundle folder,
/// which is the packer's.
[[nodiscard]] std::vector<SourceFile> CompletePackageFiles(std::vector<SourceFile> own);

}  // namespace zorn::pack
