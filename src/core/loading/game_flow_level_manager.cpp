#include "core/loading/game_flow_level_manager.h"

#include <filesystem>
#include <utility>

#include "engine/assets/scene_loader.h"

namespace Zorn::Core {
namespace {

using engine::Routine;
using engine::SceneMode;
using LevelRequest = GameFlowLevelManager::LevelRequest;

std::string SceneNameOf(const std::string& level) {
    return level.ends_with(engine::kSceneExtension) ? std::filesystem::path(level).stem().string() : level;
}

Routine LoadIntoEngine(std::string level, SceneMode mode) {
    const auto load = engine::SceneLoader::LoadAsync(level, mode);
    co_await engine::WaitFor(load);
    if (!load || !load->Error().empty()) throw runtime::IoError("The level " + level + " was not loaded.");
}

Routine LoadOne(std::shared_ptr<LevelRequest> request) {
    co_await LoadIntoEngine(request->LevelName, request->LoadMode);
    request->Level = engine::Scene::Find(SceneNameOf(request->LevelName));
    request->SetResult(request);
}

Routine LoadSet(std::shared_ptr<WaitAsync::EnumeratorRequest> request, std::string active,
                std::vector<std::string> added) {
    co_await LoadIntoEngine(active, SceneMode::Single);
    for (const auto& level : added) co_await LoadIntoEngine(level, SceneMode::Additive);
    while (engine::Scene::Active().Name() != SceneNameOf(active)) co_await engine::NextFrame();
    request->SetResult(request);
}

}  // namespace

std::shared_ptr<LevelRequest> GameFlowLevelManager::LoadLevel(std::string rLevelName, SceneMode mode) {
    auto request = std::make_shared<LevelRequest>(std::move(rLevelName), mode);
    request->Start(LoadOne(request));
    return request;
}

std::shared_ptr<WaitAsync::EnumeratorRequest> GameFlowLevelManager::LoadLevels(std::string activeLevel,
                                                                               std::vector<std::string> addLevels) {
    auto request = std::make_shared<WaitAsync::EnumeratorRequest>();
    request->Start(LoadSet(request, std::move(activeLevel), std::move(addLevels)));
    return request;
}

engine::Ref<engine::Camera> GameFlowLevelManager::GetMainCamera() const {
    const auto node = engine::FindNodeWithTag("MainCamera");
    return node ? node->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace Zorn::Core
