#include "standins/account/core/lifecycle.h"

#include <mutex>

namespace standins::account {
namespace {

struct Lifecycle {
    std::mutex mutex;
    std::map<std::string, std::string> attributes;
};

}  // namespace

void RaiseLifecycleEvent(Handle hub, std::uint32_t event, std::map<std::string, std::string> attributes) {
    if (const auto state = Core::Get().Service<Lifecycle>(hub, "lifecycle.event")) {
        const std::lock_guard lock(state->mutex);
        state->attributes = std::move(attributes);
    }
    const auto service = ServiceHandle(hub, "lifecycle");
    for (const auto& listener : Core::Get().ListenersOf(hub, "lifecycle")) {
        const auto routine = reinterpret_cast<HandleValueRoutine>(listener.routine);
        Core::Get().Post(
            hub, listener.group, [=, pointer = listener.callback] { routine(pointer, service, event); }, nullptr);
    }
}

std::map<std::string, std::string> LifecycleAttributes(Handle hub) {
    const auto state = Core::Get().Service<Lifecycle>(hub, "lifecycle.event");
    if (!state) return {};
    const std::lock_guard lock(state->mutex);
    return state->attributes;
}

}  // namespace standins::account
