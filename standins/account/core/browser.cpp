#include "standins/account/core/browser.h"

#include <mutex>

namespace standins::account {
namespace {

constexpr const char* kKind = "browserListener";

struct Heard {
    std::mutex mutex;
    std::vector<std::string> lines;
};

std::shared_ptr<Heard> HeardOf(Handle listener) {
    const auto object = Core::Get().Find(listener);
    if (!object || object->kind != kKind) return nullptr;
    return object->data.As<Heard>();
}

}  // namespace

Handle MakeBrowserListener(Handle hub) {
    return Core::Get().Name({.kind = kKind, .hub = hub, .data = std::make_shared<Heard>()});
}

void TellBrowserListener(Handle listener, std::string heard) {
    const auto state = HeardOf(listener);
    if (!state) return;
    const std::lock_guard lock(state->mutex);
    state->lines.push_back(std::move(heard));
}

std::vector<std::string> HeardBy(Handle listener) {
    const auto state = HeardOf(listener);
    if (!state) return {};
    const std::lock_guard lock(state->mutex);
    return state->lines;
}

}  // namespace standins::account
