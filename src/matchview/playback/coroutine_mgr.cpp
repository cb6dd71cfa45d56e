/*
 * Keeps a table of routines by kind and starts and stops them through CoroutineManager.
 * BeginCorHandler is where the table is filled; both stopping methods take entries out before they
 * call Stop, so code that runs during a stop finds the table already up to date.
 */
#include "matchview/playback/coroutine_mgr.h"

namespace Game {

using Zorn::Core::CoroutineHandler;
using Zorn::Core::CoroutineManager;

engine::Ref<CoroutineHandler> DreyCoroutineMgr::BeginCorHandler(std::string_view kind, engine::Routine ien,
                                                                bool isEndOld) {
    if (isEndOld) EndCorHandler(kind);
    auto handler = CoroutineManager::Instance().StartHandler(std::move(ien));
    if (!handler) return {};
    _corHandlers.insert_or_assign(std::string(kind), handler);
    return handler;
}

void DreyCoroutineMgr::EndCorHandler(std::string_view kind) {
    const auto found = _corHandlers.find(kind);
    if (found == _corHandlers.end()) return;
    // Copied before the erase, which destroys the table's own reference and would leave nothing to
    // stop.
    const auto handler = found->second;
    _corHandlers.erase(found);
    if (handler) CoroutineManager::Instance().Stop(handler);
}

void DreyCoroutineMgr::EndAllCor() {
    // Taken first, since stopping a routine may start another.
    const auto handlers = std::exchange(_corHandlers, {});
    for (const auto& [kind, handler] : handlers) {
        if (handler) CoroutineManager::Instance().Stop(handler);
    }
}

engine::Ref<CoroutineHandler> DreyCoroutineMgr::Find(std::string_view kind) const {
    const auto found = _corHandlers.find(kind);
    return found == _corHandlers.end() ? engine::Ref<CoroutineHandler>() : found->second;
}

}  // namespace Game
