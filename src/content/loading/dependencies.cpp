/*
 * Gathers the bundles that one path needs and reports them as a single loadable. Load shares the
 * set through the cache, OnLoad takes a reference on each bundle, and OnUpdate polls them in list
 * order until one fails or all are done. OnUnload gives the references back and drops the set from
 * the cache.
 */
#include "content/loading/dependencies.h"

#include <utility>

#include "content/versions/versions.h"
#include "runtime/immortal.h"

namespace zorn::asset {

std::shared_ptr<Dependencies> Dependencies::Load(const std::string& path) {
    auto dependencies = Cache().Obtain(path, std::make_shared<Dependencies>);
    dependencies->pathOrURL = path;
    dependencies->Load();
    return dependencies;
}

LoadableCache<Dependencies>& Dependencies::Cache() { return runtime::Immortal<LoadableCache<Dependencies>>(); }

std::shared_ptr<engine::AssetBundle> Dependencies::assetBundle() const {
    const auto bundle = mainBundle();
    return bundle ? bundle->assetBundle() : nullptr;
}

std::shared_ptr<Bundle> Dependencies::mainBundle() const { return mBundles.empty() ? nullptr : mBundles.front(); }

void Dependencies::LoadImmediate() {
    if (isDone()) return;
    for (const auto& bundle : mBundles) bundle->LoadImmediate();
}

void Dependencies::OnLoad() {
    const auto needed = Versions::GetDependencies(pathOrURL);
    if (!needed) return Finish("Dependencies not found");
    if (!needed->mainBundle) return Finish("info == null");
    // Goes in first, because mainBundle() returns the front of the list.
    mBundles.push_back(Bundle::LoadInternal(needed->mainBundle));
    for (const auto& info : needed->dependencies) mBundles.push_back(Bundle::LoadInternal(info));
}

void Dependencies::OnUpdate() {
    float sum = 0;
    for (const auto& bundle : mBundles) {
        sum += bundle->progress();
        // Asked before isDone(), since a failed bundle counts as done too.
        if (!bundle->error().empty()) return Finish(bundle->error());
        // Bundles after the first unfinished one are not counted: with progress 1 and 0.5 in a set
        // of three, this gives 1.5 / 3 * 0.5 = 0.25.
        if (!bundle->isDone()) return SetProgress(sum / static_cast<float>(mBundles.size()) * 0.5F);
    }
    Finish(assetBundle() ? "" : "assetBundle == null");
}

void Dependencies::OnUnload() {
    // A bundle that failed gives its references back itself.
    for (const auto& bundle : std::exchange(mBundles, {})) {
        if (bundle->error().empty()) bundle->Release();
    }
    Cache().Remove(pathOrURL, *this);
}

}  // namespace zorn::asset
