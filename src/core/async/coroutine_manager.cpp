/*
 * Gives each routine a node of its own under one root that outlives scene loads. StartHandler
 * wraps the routine in Host, which sets the flags at its end, waits a frame and then has the
 * manager destroy the node.
 */
#include "core/async/coroutine_manager.h"

#include "engine/scene/scene.h"

namespace Zorn::Core {

void CoroutineHandler::StartHandler(engine::Routine rIEnum) {
    // The flags are set before the routine starts, since one that never waits reaches its end
    // inside StartRoutine and would have its result overwritten.
    IsCompleted = false;
    IsRunning = true;
    Coroutine = StartRoutine(Host(std::move(rIEnum)));
}

engine::Routine CoroutineHandler::Host(engine::Routine rIEnum) {
    co_await std::move(rIEnum);
    IsCompleted = true;
    IsRunning = false;
    // Those who poll the flags get a frame to see them.
    co_await engine::NextFrame();
    // Destroys the node that this handler sits on, so nothing that uses its members may follow.
    CoroutineManager::Instance().Stop(this);
}

void CoroutineManager::Initialize() {
    mCoroutineRootObj = engine::Node::Create("___CoroutineRoot");
    engine::KeepAcrossScenes(*mCoroutineRootObj);
}

engine::Ref<CoroutineHandler> CoroutineManager::CreateHandler() {
    if (!mCoroutineRootObj) Initialize();
    return engine::Node::Create("coroutine", mCoroutineRootObj)->AddComponent<CoroutineHandler>();
}

engine::Ref<CoroutineHandler> CoroutineManager::StartHandler(engine::Routine rIEnum) {
    const auto handler = CreateHandler();
    handler->StartHandler(std::move(rIEnum));
    return handler;
}

engine::RoutineHandle CoroutineManager::Start(engine::Routine rIEnum) {
    const auto handler = StartHandler(std::move(rIEnum));
    return handler ? handler->Coroutine : engine::RoutineHandle();
}

void CoroutineManager::Stop(engine::Ref<CoroutineHandler> rCoroutineHandler) {
    if (!rCoroutineHandler) return;
    rCoroutineHandler->Coroutine = {};
    engine::DestroyNow(rCoroutineHandler->GetNode());
}

void PersistAcrossScenes::OnCreated() { engine::KeepAcrossScenes(GetNode()); }

}  // namespace Zorn::Core
