/*
 * Loads an asset in two stages, first the bundles it depends on and then its objects from the main
 * bundle, with the status telling OnUpdate which stage is running. LoadImmediate can step in
 * during either stage and completes the rest on the spot. Both ways hand their objects to Accept,
 * while a missing bundle ends the load with an error before that.
 */
#include "content/loading/bundled_asset.h"

#include <utility>

namespace zorn::asset {

std::shared_ptr<Asset> BundledAsset::Create(const std::string& path, engine::AssetType type) {
    auto asset = std::make_shared<BundledAsset>();
    asset->pathOrURL = path;
    asset->type = type;
    return asset;
}

void BundledAsset::LoadImmediate() {
    if (isDone()) return;
    if (!mDependencies) return Finish("dependencies == null");
    mDependencies->LoadImmediate();
    const auto bundle = mDependencies->assetBundle();
    if (!bundle) return Finish("dependencies.assetBundle == null");
    // A request already under way is used rather than loading a second time; without one, the
    // bundle is asked directly.
    Accept(mRequest ? mRequest->AllAssets() : bundle->LoadWithSubAssets(pathOrURL, type));
    mRequest.reset();
}

void BundledAsset::Accept(engine::AssetObjects objects) {
    OnLoaded(std::move(objects));
    // Its bundle opened, but may be damaged further in: each of its files has its own checksum.
    if (status() == LoadableStatus::FailedToLoad) mDependencies->mainBundle()->DiscardIfDamaged("gave no " + pathOrURL);
}

void BundledAsset::OnLoad() {
    mDependencies = Dependencies::Load(pathOrURL);
    SetStatus(LoadableStatus::DependentLoading);
}

void BundledAsset::OnUpdate() { status() == LoadableStatus::DependentLoading ? AwaitDependencies() : AwaitRequest(); }

void BundledAsset::AwaitDependencies() {
    // Each stage is half of the whole: dependencies at 0.8 show as 0.4, and a request at 0.5 later
    // shows as 0.75.
    SetProgress(mDependencies->progress() * 0.5F);
    if (!mDependencies->isDone()) return;
    const auto bundle = mDependencies->assetBundle();
    if (!bundle) return Finish("assetBundle == null");
    mRequest.emplace(bundle, pathOrURL, type);
    SetStatus(LoadableStatus::Loading);
    // What the bundle has already made is there at once.
    AwaitRequest();
}

void BundledAsset::AwaitRequest() {
    if (!mRequest) return Finish("request == null");
    SetProgress(mRequest->Progress() * 0.5F + 0.5F);
    // The request is moved out first, so that none is left once Accept has ended the load.
    if (mRequest->IsDone()) Accept(std::exchange(mRequest, std::nullopt)->AllAssets());
}

void BundledAsset::OnUnload() {
    // Gives back the reference that OnLoad took, and clears the pointer so that it is given back
    // once. It is null if the load never began.
    if (mDependencies) std::exchange(mDependencies, nullptr)->Release();
    mRequest.reset();
    Asset::OnUnload();
}

}  // namespace zorn::asset
