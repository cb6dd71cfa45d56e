#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/loading/notifying_loadable.h"
#include "engine/assets/scene_loader.h"

namespace zorn::asset {

/// One load of a scene that is built into the package; scenes are never cached. The last single scene is the main one:
/// it is released by the next, and releases the additive scenes that were loaded in its time.
class Scene : public NotifyingLoadable<Scene> {
public:
    static inline Callback onSceneLoaded;
    static inline Callback onSceneUnloaded;
    static inline std::vector<std::string> scenesInBuild;

    /// Makes the scenes; at first Create.
    static std::function<std::shared_ptr<Scene>(const std::string& assetPath, bool additive)> Creator;

    /// By path or alias, with a reference taken. Load is done on return. They throw ArgumentError for an empty path,
    /// and IoError for an unknown one.
    static std::shared_ptr<Scene> LoadAsync(const std::string& assetPath, const Callback& completed = {},
                                            bool additive = false);
    static std::shared_ptr<Scene> Load(const std::string& assetPath, bool additive = false);
    using Loadable::Load;

    [[nodiscard]] static std::shared_ptr<Scene> CreateInstance(std::string path, bool additive);

    /// A BundledScene if a manifest has the path.
    [[nodiscard]] static std::shared_ptr<Scene> Create(const std::string& assetPath, bool additive);

    /// Fills `scenesInBuild`.
    static void InitializeOnLoad();

    /// Null before the first single scene.
    [[nodiscard]] static std::shared_ptr<Scene> main();

    /// Whether the engine is still at work on a scene. Nothing is unloaded meanwhile.
    [[nodiscard]] static bool IsLoadingOrUnloading();

    /// Has the engine unload its scene of that name, if it has one.
    static void UnloadSceneAsync(const std::string& sceneName);

    engine::SceneMode loadSceneMode = engine::SceneMode::Single;
    /// Loads synchronously.
    bool mustCompleteOnNextFrame = false;
    /// Each frame while it loads.
    Callback updated;

    /// The file's name without its extension.
    [[nodiscard]] std::string sceneName() const;
    [[nodiscard]] const std::vector<std::shared_ptr<Scene>>& additives() const { return mAdditives; }

    /// While false, the load counts as done when the scene is ready, and the engine waits.
    [[nodiscard]] bool allowSceneActivation() const { return mAllowSceneActivation; }
    void SetAllowSceneActivation(bool allow);

protected:
    void OnLoad() override;
    void OnUpdate() override;
    void OnComplete() override;
    void OnUnload() override;

    /// Takes its place as the main scene or among that one's additives.
    void PrepareToLoad();
    void StartEngineLoad();

private:
    std::vector<std::shared_ptr<Scene>> mAdditives;
    std::shared_ptr<engine::SceneOperation> mLoad;
    bool mAllowSceneActivation = true;
};

}  // namespace zorn::asset
