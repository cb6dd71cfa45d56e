/*
 * Maps a resource name to files in the package and loads them through one cache for the whole
 * process. Prefetch starts reading and decoding ahead of time and keeps the work by path. A later
 * load takes that work out of the map, or decodes the file itself if there is none, and then
 * builds the objects.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "engine/assets/asset_cache.h"
#include "engine/assets/background_work.h"
#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "runtime/files.h"
#include "runtime/immortal.h"

namespace engine::Resources {
namespace fs = std::filesystem;
namespace {

struct Loaded : AssetCache {
    Loaded() {
        // Registered on first use, so that the resources are destroyed at shutdown whoever still
        // holds them.
        AtShutdown([this] { Destroy(); });
    }

    /// By path, until they are loaded.
    std::unordered_map<std::string, BackgroundWork<AssetBuilder>> prefetched;
};

AssetBuilder Decode(const std::string& path) { return DecoderFor(path)({path, runtime::ReadFile(path)}); }

/// The files that a name can mean, in a fixed order.
std::vector<fs::path> FilesNamed(std::string_view name) {
    if (!runtime::IsSafeName(name)) return {};
    const auto wanted = fs::path(Application().packagePath) / "Resources" / name;
    // An exact file name wins alone. Otherwise "ui/Logo" can mean both "ui/Logo.json" and
    // "ui/Logo.png", tried in that order.
    if (runtime::FileExists(wanted)) return {wanted};

    std::vector<fs::path> files;
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(wanted.parent_path(), absent)) {
        if (entry.path().stem() == wanted.filename() && entry.is_regular_file(absent)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::shared_ptr<Object> Load(std::string_view name, AssetType type) {
    return type.First(LoadWithSubAssets(name, type));
}

AssetObjects LoadWithSubAssets(std::string_view name, AssetType type) {
    auto& loaded = runtime::Immortal<Loaded>();
    for (const std::string path : FilesNamed(name)) {
        // Runs only if the cache lacks the file, and inside Load's try block, so an error from the
        // prefetched work is logged there. Extracting the entry matters because Take gives its
        // result once.
        const auto decode = [&] {
            auto prefetched = loaded.prefetched.extract(path);
            return prefetched ? prefetched.mapped().Take() : Decode(path);
        };
        // A file that fails or has no object of the type gives way to the next one, though what it
        // loaded stays cached.
        if (auto objects = type.Select(loaded.Load(path, decode)); !objects.empty()) return objects;
    }
    return {};
}

void Prefetch(std::string_view name) {
    auto& loaded = runtime::Immortal<Loaded>();
    for (std::string path : FilesNamed(name)) {
        // Constructing a BackgroundWork already queues its job, so duplicates must be skipped
        // beforehand.
        if (loaded.Contains(path) || loaded.prefetched.contains(path)) continue;
        loaded.prefetched.emplace(path, BackgroundWork<AssetBuilder>([path] { return Decode(path); }));
    }
}

void UnloadUnused() {
    auto& loaded = runtime::Immortal<Loaded>();
    loaded.ForgetUnused();
    // Prefetched work that no load has used is lost here, and jobs that have not begun never run.
    loaded.prefetched.clear();
}

}  // namespace engine::Resources
