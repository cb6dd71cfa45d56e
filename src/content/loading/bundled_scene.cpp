/*
 * Opens the scene's bundles first, starts the engine load only if the main one is open, and gives
 * the bundles back on unload.
 */
#include "content/loading/bundled_scene.h"

#include <utility>

namespace zorn::asset {

void BundledScene::OnLoad() {
    PrepareToLoad();
    mDependencies = Dependencies::Load(pathOrURL);
    if (!mustCompleteOnNextFrame) return SetStatus(LoadableStatus::DependentLoading);
    mDependencies->LoadImmediate();
    // The set may not be marked done yet, but assetBundle() asks the main bundle directly.
    OnDependenciesDone();
}

void BundledScene::OnUpdate() {
    if (status() != LoadableStatus::DependentLoading) return Scene::OnUpdate();
    SetProgress(mDependencies->progress() * 0.5F);
    if (mDependencies->isDone()) OnDependenciesDone();
}

void BundledScene::OnDependenciesDone() {
    mDependencies->assetBundle() ? StartEngineLoad() : Finish("assetBundle == null");
}

void BundledScene::OnUnload() {
    if (mDependencies) std::exchange(mDependencies, nullptr)->Release();
    Scene::OnUnload();
}

}  // namespace zorn::asset
