#pragma once

#include "core/base/singleton.h"
#include "engine/scene/node.h"

namespace Zorn::Core {

/// Hosts one routine on a node of its own, and destroys that node a frame after the routine has ended.
/// If the routine throws, the handler never completes and stays until it is stopped.
class CoroutineHandler : public engine::Component {
public:
    void StartHandler(engine::Routine rIEnum);

    engine::RoutineHandle Coroutine;
    bool IsCompleted = false;
    bool IsRunning = false;

private:
    engine::Routine Host(engine::Routine rIEnum);
};

/// Runs routines that belong to no component, across scene loads. Main thread only.
class CoroutineManager : public TSingleton<CoroutineManager> {
public:
    static engine::RoutineHandle StartCoroutine(engine::Routine rIEnum) { return Instance().Start(std::move(rIEnum)); }

    /// Makes the persistent root under which the routines run.
    void Initialize();

    /// The routine runs to its first wait inside the call.
    engine::Ref<CoroutineHandler> StartHandler(engine::Routine rIEnum);
    engine::RoutineHandle Start(engine::Routine rIEnum);

    /// A handler whose routine has not started yet, for a caller that must know it before the routine's first step.
    [[nodiscard]] engine::Ref<CoroutineHandler> CreateHandler();

    /// Stops the routine and destroys the handler's node; a handler that is gone is ignored.
    void Stop(engine::Ref<CoroutineHandler> rCoroutineHandler);

private:
    friend TSingleton;
    CoroutineManager() = default;

    engine::Ref<engine::Node> mCoroutineRootObj;
};

/// Keeps its node across scene loads.
class PersistAcrossScenes : public engine::Component {
protected:
    void OnCreated() override;
};

}  // namespace Zorn::Core
