#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/async/wait_async.h"
#include "core/base/singleton.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace Zorn::Core {

/// Loads levels straight through the engine, outside the content system's counting. If the engine cannot load one,
/// that is logged and the request stays pending. Main thread only.
class GameFlowLevelManager : public TSingleton<GameFlowLevelManager> {
public:
    class LevelRequest : public AsyncRequest<LevelRequest> {
    public:
        LevelRequest(std::string rLevelName, engine::SceneMode mode)
            : LevelName(std::move(rLevelName)), LoadMode(mode) {}

        /// Set when it is loaded.
        engine::Ref<engine::Scene> Level;
        std::string LevelName;
        engine::SceneMode LoadMode;
    };

    std::shared_ptr<LevelRequest> LoadLevel(std::string rLevelName, engine::SceneMode mode);

    /// Loads `activeLevel` in place of the loaded levels, then adds the others, one after the other.
    std::shared_ptr<WaitAsync::EnumeratorRequest> LoadLevels(std::string activeLevel,
                                                             std::vector<std::string> addLevels);

    /// The camera of the node tagged "MainCamera"; null if there is none.
    [[nodiscard]] engine::Ref<engine::Camera> GetMainCamera() const;

private:
    friend TSingleton;
    GameFlowLevelManager() = default;
};

}  // namespace Zorn::Core
