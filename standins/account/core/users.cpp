#include "standins/account/core/users.h"

#include <map>
#include <mutex>

namespace standins::account {
namespace {

constexpr const char* kKind = "platformUser";

struct Users {
    std::mutex mutex;
    std::map<std::uint64_t, std::shared_ptr<PlatformUserData>> known;
    std::map<std::uint64_t, Handle> handles;
};

Users& AllUsers() {
    static auto* users = new Users();
    return *users;
}

}  // namespace

Handle UserHandle(std::uint64_t id, const std::string& name) {
    auto& users = AllUsers();
    const std::lock_guard lock(users.mutex);
    auto& user = users.known[id];
    if (!user) user = std::make_shared<PlatformUserData>(PlatformUserData{.id = id, .name = name});
    auto& handle = users.handles[id];
    if (handle == 0 || !Core::Get().Find(handle)) {
        handle = Core::Get().Name({.kind = kKind, .hub = Core::Get().CurrentHub(), .data = user});
    }
    return handle;
}

std::shared_ptr<PlatformUserData> UserOf(Handle handle) {
    const auto object = Core::Get().Find(handle);
    if (!object || object->kind != kKind) return nullptr;
    return object->data.As<PlatformUserData>();
}

}  // namespace standins::account
