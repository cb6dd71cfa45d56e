/*
 * Drives the life of loaded content by counting references. Load takes one, begins the work on the
 * first call and enlists the item; AdvanceLoads updates the listed items and completes those that
 * are done. Release moves an item whose count reaches 0 to the unused list, from which
 * UnloadUnused unloads it unless Load takes it back first. Both lists are shared by all kinds of
 * loadable, and both walks stop when the updater is busy.
 */
#include "content/loading/loadable.h"

#include <utility>

#include "content/loading/asset.h"
#include "content/loading/dependencies.h"
#include "content/loading/raw_asset.h"
#include "content/loading/scene.h"
#include "content/logger.h"
#include "content/operations/updater.h"
#include "engine/loop/time.h"
#include "runtime/immortal.h"
#include "runtime/type_name.h"

namespace zorn::asset {
namespace {

struct Lists {
    Loadable::List loading;
    Loadable::List unused;
};

Lists& TheLists() { return runtime::Immortal<Lists>(); }

}  // namespace

std::int32_t Loadable::GetTimes(const std::string& path, const Counters& counters) {
    const auto found = counters.find(path);
    return found == counters.end() ? 0 : found->second;
}

const Loadable::List& Loadable::Loading() { return TheLists().loading; }

const Loadable::List& Loadable::Unused() { return TheLists().unused; }

void Loadable::UpdateAll() {
    AdvanceLoads();
    if (!Scene::IsLoadingOrUnloading()) UnloadUnused();
}

void Loadable::AdvanceLoads() {
    auto& loading = TheLists().loading;
    for (auto place = loading.begin(); place != loading.end() && !Updater::busy();) {
        const auto loadable = *place;
        loadable->Update();
        if (!loadable->isDone()) {
            ++place;
            continue;
        }
        // Removed afterwards, so that the walk goes on with what the callbacks append.
        runtime::Guarded([&] { loadable->Complete(); });
        place = loading.erase(place);
    }
}

void Loadable::UnloadUnused() {
    auto& unused = TheLists().unused;
    // Limits the walk to one turn of the list, since items that are not done go to the back and
    // would come round again. Two such items are moved once each, and the walk stops.
    for (auto count = unused.size(); count > 0 && !unused.empty() && !Updater::busy(); --count) {
        if (const auto loadable = unused.front(); loadable->isDone()) {
            // Takes the item off the front of the list through LeaveUnused.
            loadable->Unload();
        } else {
            // Splicing moves the node itself, so the iterator in mPlaceInUnused stays valid.
            unused.splice(unused.end(), unused, unused.begin());
        }
        // An additive scene that has just begun to unload still needs its bundles.
        if (Scene::IsLoadingOrUnloading()) return;
    }
}

void Loadable::ClearAll() {
    Asset::Cache().Clear();
    Bundle::Cache().Clear();
    Dependencies::Cache().Clear();
    RawAsset::Cache().Clear();
    engine::AssetBundle::UnloadAll(engine::LoadedObjects::Destroy);
}

bool Loadable::isDone() const {
    using enum LoadableStatus;
    return mStatus == SuccessToLoad || mStatus == FailedToLoad || mStatus == Unloaded;
}

void Loadable::Load() {
    LeaveUnused();
    mReference.Retain();
    ++mPendingCompletions;
    // Listed after what it begins to load in turn, so that one walk of the list reaches the bundles first and then
    // what waits for them, rather than one step of the chain a frame.
    const auto enlist = [this] { TheLists().loading.push_back(shared_from_this()); };
    // A later Load starts nothing, but is listed so that it gets a completion of its own.
    if (mStatus != LoadableStatus::Wait) return enlist();
    try {
        Begin();
    } catch (const std::exception& error) {
        Finish(error.what());
        // Listed even so, because Complete logs the error and calls those who wait. With the count
        // back at 0 after the Release below, DropReference then does nothing.
        enlist();
        Release();
        throw;
    }
    enlist();
}

void Loadable::Begin() {
    mLoadScene = engine::Scene::Active().Name();
    onLoad(*this);
    mStatus = LoadableStatus::Loading;
    mProgress = 0;
    mStartTime = engine::Time::RealTime();
    mStartFrame = engine::Time::FrameCount();
    OnLoad();
}

void Loadable::Release() {
    if (DropReference()) OnUnused();
}

bool Loadable::DropReference() {
    // A surplus Release ends here, so the count never goes below 0 and the item is not listed
    // twice.
    if (mReference.unused()) return false;
    mReference.Release();
    if (!mReference.unused()) return false;
    mPlaceInUnused = TheLists().unused.insert(TheLists().unused.end(), shared_from_this());
    return true;
}

void Loadable::LeaveUnused() {
    if (const auto place = std::exchange(mPlaceInUnused, std::nullopt)) TheLists().unused.erase(*place);
}

void Loadable::LoadImmediate() {
    throw runtime::InvalidOperationError(runtime::ShortTypeName(typeid(*this)) + " cannot be loaded immediately.");
}

void Loadable::Finish(std::string error) {
    mError = std::move(error);
    mStatus = mError.empty() ? LoadableStatus::SuccessToLoad : LoadableStatus::FailedToLoad;
    mProgress = 1;
}

void Loadable::Update() {
    if (isDone()) return;
    try {
        OnUpdate();
    } catch (const std::exception& error) {
        Finish(error.what());
    }
}

void Loadable::Complete() {
    --mPendingCompletions;
    bool becameUnused = false;
    if (mStatus == LoadableStatus::FailedToLoad) {
        Logger::E("Unable to load {0} {1} with error: {2}", runtime::ShortTypeName(typeid(*this)), pathOrURL, mError);
        // Each Load gives back its own: two Loads of a failing item bring the count from 2 to 1
        // and then to 0, and only the second drop returns true.
        becameUnused = ReleasesFailedLoads() && DropReference();
    }
    // Later completions keep the first measurement. A start at 2 and an end at 2.25 seconds give
    // 250.
    if (mElapsed == 0) {
        mElapsed = static_cast<float>((engine::Time::RealTime() - mStartTime) * 1000);
        mFrames = static_cast<std::int32_t>(engine::Time::FrameCount() - mStartFrame);
    }
    // Before OnUnused, which drops the callbacks: those who wait must hear of a failure.
    OnComplete();
    // A callback may have called Load again; the item is then in use, and its new callbacks must
    // stay.
    if (becameUnused && mReference.unused()) OnUnused();
}

void Loadable::Unload() {
    // The unused list and the cache may hold the last pointers, and both can let go below.
    const auto keepAlive = shared_from_this();
    LeaveUnused();
    if (mStatus == LoadableStatus::Unloaded) return;
    mUnloadScene = engine::Scene::Active().Name();
    runtime::Guarded([this] { onUnloaded(*this); });
    runtime::Guarded([this] { OnUnload(); });
    mStatus = LoadableStatus::Unloaded;
}

}  // namespace zorn::asset
