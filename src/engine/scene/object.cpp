/*
 * Ends objects in two steps: DestroyNow dismantles them and makes their handles null, and
 * CollectDestroyed later frees the memory. DestroyLater only queues a handle, at once or after a
 * delay.
 */
#include "engine/scene/object.h"

#include <vector>

#include "engine/loop/routine.h"
#include "runtime/immortal.h"
#include "runtime/log.h"

namespace engine {
namespace {

struct Graveyard {
    std::vector<Ref<Object>> condemned;
    std::vector<std::shared_ptr<Object>> buried;
};

Routine DestroyAfter(Ref<Object> object, float delay) {
    co_await WaitSeconds(delay);
    DestroyLater(object);
}

}  // namespace

void Object::Bury() {
    // Nodes are buried by their own Dismantle, so the call in DestroyNow finds them dead and stops
    // here.
    if (!IsAlive()) return;
    mDoomed = true;
    mLifetime.End();
    runtime::Immortal<Graveyard>().buried.push_back(weak_from_this().lock());
}

void DestroyNow(Ref<Object> object) {
    auto* doomed = object.Get();
    if (!doomed || doomed->mDoomed) return;
    // Dismantle may drop the last owner, as when a scene leaves the loaded list, and Bury still
    // needs one to lock.
    const auto keepAlive = doomed->weak_from_this().lock();
    doomed->mDoomed = true;
    runtime::Guarded([&] { doomed->Dismantle(); });
    doomed->Bury();
}

void DestroyLater(Ref<Object> object, float delay) {
    if (!object) return;
    if (delay > 0) {
        RunRoutine(DestroyAfter(object, delay), object.Life());
    } else {
        runtime::Immortal<Graveyard>().condemned.push_back(object);
    }
}

void detail::CollectDestroyed() {
    auto& graveyard = runtime::Immortal<Graveyard>();
    // Hooks and destructors add to both lists while they are worked through.
    auto& condemned = graveyard.condemned;
    for (std::size_t i = 0; i < condemned.size(); ++i) DestroyNow(condemned[i]);
    condemned.clear();
    auto& buried = graveyard.buried;
    // The slot is emptied before the destructor runs, which may grow the vector.
    for (std::size_t i = 0; i < buried.size(); ++i) std::exchange(buried[i], nullptr).reset();
    buried.clear();
}

}  // namespace engine
