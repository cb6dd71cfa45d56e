/*
 * Checks an author's package files and completes them with defaults. CompletePackageFiles
 * validates each path before adding anything, so a bad one throws first.
 */
#include "packing/package_files.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/errors.h"
#include "runtime/files.h"

namespace zorn::pack {
namespace {

constexpr std::string_view kScenes = "Scenes/";

// Both ends must match: "Scenes/a.png" is no scene.
bool IsScene(const SourceFile& file) { return file.path.starts_with(kScenes) && file.path.ends_with(".scene"); }

}  // namespace

std::vector<SourceFile> CompletePackageFiles(std::vector<SourceFile> own) {
    for (const auto& file : own) {
        if (!runtime::IsSafeName(file.path))
            throw runtime::ArgumentError(fmt::format("The package file \"{}\" is no safe name.", file.path));
        // The added slash keeps the match to whole folder names: "Streaming/Bundles/x" is
        // rejected, "Streaming/BundlesOld/x" passes.
        if (file.path == kBundleFolder || file.path.starts_with(fmt::format("{}/", kBundleFolder))) {
            throw runtime::ArgumentError(
                fmt::format("\"{}\" lies in {}, which the packer writes.", file.path, kBundleFolder));
        }
    }
    // The client opens the first scene in path order, so a default one beside the author's could come first.
    const bool ownScene = std::ranges::any_of(own, IsScene);
    for (const auto& fallback : DefaultPackageFiles()) {
        // With an own "Scenes/Intro.scene", default scenes are skipped even where their paths
        // differ.
        if (ownScene && IsScene(fallback)) continue;
        if (std::ranges::none_of(own, [&](const SourceFile& file) { return file.path == fallback.path; }))
            own.push_back(fallback);
    }
    // Defaults were appended at the end, so sorting restores path order.
    std::ranges::sort(own, {}, &SourceFile::path);
    return own;
}

}  // namespace zorn::pack
