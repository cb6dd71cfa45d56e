/*
 * Starts scene loads and follows them to their end, sharing one record of the main scene and of
 * the engine operations under way. The static calls resolve the path, have Creator make the object
 * and call its Load. OnLoad first enters the scene in the record, then starts the engine, and
 * OnUpdate polls that operation until it ends or is held ready. A new single scene releases the
 * previous one, and OnUnload releases a scene's additives.
 */
#include "content/loading/scene.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <utility>

#include "content/loading/bundled_scene.h"
#include "content/path_manager.h"
#include "content/versions/versions.h"
#include "runtime/immortal.h"
#include "runtime/log.h"

namespace zorn::asset {
namespace {

using engine::SceneLoader;
using engine::SceneMode;

struct Scenes {
    std::shared_ptr<Scene> main;
    // Loads and unloads in the order they began. An entry may be null, and finished ones leave
    // only when IsLoadingOrUnloading finds them at the front.
    std::deque<std::shared_ptr<engine::SceneOperation>> progressing;
};

Scenes& TheScenes() { return runtime::Immortal<Scenes>(); }

std::shared_ptr<Scene> NewScene(const std::string& assetPath, bool additive) {
    if (assetPath.empty()) throw runtime::ArgumentError("assetPath");
    auto scene = Scene::CreateInstance(assetPath, additive);
    runtime::Require(scene, "The new scene");
    return scene;
}

}  // namespace

std::function<std::shared_ptr<Scene>(const std::string&, bool)> Scene::Creator = Scene::Create;

std::shared_ptr<Scene> Scene::LoadAsync(const std::string& assetPath, const Callback& completed, bool additive) {
    auto scene = NewScene(assetPath, additive);
    scene->completed += completed;
    scene->Load();
    return scene;
}

std::shared_ptr<Scene> Scene::Load(const std::string& assetPath, bool additive) {
    auto scene = NewScene(assetPath, additive);
    // Set before Load, because StartEngineLoad reads it to choose the blocking call.
    scene->mustCompleteOnNextFrame = true;
    scene->Load();
    return scene;
}

std::shared_ptr<Scene> Scene::CreateInstance(std::string path, bool additive) {
    if (path.empty()) throw runtime::ArgumentError("path");
    PathManager::GetActualPath(path);
    return Creator(path, additive);
}

std::shared_ptr<Scene> Scene::Create(const std::string& assetPath, bool additive) {
    // A manifest's scene wins over a built-in one of the same path. Without a manifest entry the
    // path must be in scenesInBuild, which InitializeOnLoad has to fill first.
    const bool bundled = Versions::Contains(assetPath);
    if (!bundled && std::ranges::find(scenesInBuild, assetPath) == scenesInBuild.end())
        throw runtime::IoError(assetPath);
    auto scene = bundled ? std::make_shared<BundledScene>() : std::make_shared<Scene>();
    scene->pathOrURL = assetPath;
    scene->loadSceneMode = additive ? SceneMode::Additive : SceneMode::Single;
    return scene;
}

void Scene::InitializeOnLoad() { scenesInBuild = SceneLoader::ScenesInBuild(); }

std::shared_ptr<Scene> Scene::main() { return TheScenes().main; }

bool Scene::IsLoadingOrUnloading() {
    // With done, running, done in the queue, the first is dropped and the answer is true; the last
    // stays until the running one has ended.
    auto& progressing = TheScenes().progressing;
    while (!progressing.empty() && (!progressing.front() || progressing.front()->IsDone())) progressing.pop_front();
    return !progressing.empty();
}

void Scene::UnloadSceneAsync(const std::string& sceneName) {
    TheScenes().progressing.push_back(SceneLoader::UnloadAsync(engine::Scene::Find(sceneName)));
}

std::string Scene::sceneName() const { return std::filesystem::path(pathOrURL).stem(); }

void Scene::SetAllowSceneActivation(bool allow) {
    mAllowSceneActivation = allow;
    if (mLoad) mLoad->allowSceneActivation = allow;
}

void Scene::OnLoad() {
    PrepareToLoad();
    StartEngineLoad();
}

void Scene::PrepareToLoad() {
    auto& main = TheScenes().main;
    auto self = std::static_pointer_cast<Scene>(shared_from_this());
    if (loadSceneMode == SceneMode::Additive) {
        // Without a main scene it is listed nowhere, so no later main scene releases it.
        if (main) main->mAdditives.push_back(std::move(self));
    } else if (const auto previous = std::exchange(main, std::move(self))) {
        previous->Release();
    }
}

void Scene::StartEngineLoad() {
    if (mustCompleteOnNextFrame) return Finish(SceneLoader::Load(pathOrURL, loadSceneMode) ? "" : "scene == null");
    // A null operation passes here; the next OnUpdate turns it into a failure.
    mLoad = TheScenes().progressing.emplace_back(SceneLoader::LoadAsync(pathOrURL, loadSceneMode));
    SetAllowSceneActivation(mAllowSceneActivation);
    SetStatus(LoadableStatus::Loading);
}

void Scene::OnUpdate() {
    if (!mLoad) return Finish("operation == null");
    // The engine's share fills the upper half: 0.4 becomes 0.7.
    SetProgress(mLoad->Progress() * 0.5F + 0.5F);
    const bool isHeldReady = !mLoad->allowSceneActivation && mLoad->Progress() >= engine::SceneOperation::kReady;
    if (mLoad->IsDone() || isHeldReady) return Finish(mLoad->Error());
    runtime::Guarded([this] { updated(*this); });
}

void Scene::OnComplete() {
    onSceneLoaded(*this);
    NotifyingLoadable::OnComplete();
}

void Scene::OnUnload() {
    if (loadSceneMode == SceneMode::Additive) {
        if (const auto& main = TheScenes().main) std::erase(main->mAdditives, shared_from_this());
        // After a failed load the engine is not asked, since the name could match a scene from
        // another load.
        if (error().empty()) UnloadSceneAsync(sceneName());
    }
    // The list is taken out first, since an additive's own OnUnload may erase from mAdditives
    // during this walk.
    for (const auto& additive : std::exchange(mAdditives, {})) additive->Release();
    onSceneUnloaded(*this);
}

}  // namespace zorn::asset
