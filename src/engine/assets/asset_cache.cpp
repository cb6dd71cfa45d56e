/*
 * Builds a file's objects on the first request and answers later ones from a map, until the main
 * object is destroyed or the entry is dropped. A load calls `decode` and then the builder that it
 * returns, which may re-enter Load for the files that it refers to. The paths under construction
 * form one chain for all caches, and this ends circular references.
 */
#include "engine/assets/asset_cache.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "runtime/immortal.h"
#include "runtime/log.h"

namespace engine {
namespace {

/// Marks a file as being built, for as long as the files that it refers to are loaded.
class BuildScope {
public:
    explicit BuildScope(const std::string& path) {
        constexpr std::size_t kLongestChain = 64;
        // If a.prefab needs b.prefab, which needs a.prefab, the third load throws here before
        // anything is pushed. The innermost Load catches that and returns nothing to b's builder.
        if (std::ranges::find(mPaths, path) != mPaths.end()) throw runtime::FormatError("It refers to itself.");
        if (mPaths.size() >= kLongestChain) throw runtime::FormatError("References nest too deeply.");
        mPaths.push_back(path);
    }

    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope() { mPaths.pop_back(); }

private:
    struct Chain : std::vector<std::string> {};

    Chain& mPaths = runtime::Immortal<Chain>();
};

}  // namespace

bool AssetCache::Contains(const std::string& path) const {
    const auto found = mLoaded.find(path);
    // Load stores no empty list, so front() always has an object.
    return found != mLoaded.end() && found->second.front()->IsAlive();
}

AssetObjects AssetCache::Load(const std::string& path, const std::function<AssetBuilder()>& decode) {
    if (Contains(path)) return mLoaded.at(path);
    try {
        const BuildScope scope(path);
        auto objects = AssetType().Select(decode()());
        if (objects.empty()) throw runtime::FormatError("It holds no object.");
        return mLoaded[path] = std::move(objects);
    } catch (const std::exception& error) {
        runtime::LogError(fmt::format("The asset {} could not be loaded: {}", path, error.what()));
        return {};
    }
}

void AssetCache::Forget() { std::exchange(mLoaded, {}).clear(); }

void AssetCache::ForgetUnused() {
    // A count of 1 is the cache's own pointer. One sub-asset in use keeps its whole file.
    const auto isUnused = [](const auto& file) {
        return std::ranges::all_of(file.second, [](const auto& object) { return object.use_count() == 1; });
    };
    // A file that goes may have been the last user of another.
    while (std::erase_if(mLoaded, isUnused) > 0) continue;
}

void AssetCache::Destroy() {
    // The map is emptied first, so a load begun during destruction cannot change what is being
    // walked.
    for (const auto& [path, objects] : std::exchange(mLoaded, {})) {
        for (const auto& object : objects) DestroyNow(object);
    }
}

}  // namespace engine
