#include "account_sdk/bridge/callback_helper.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "account_sdk/bridge/native.h"
#include "runtime/log.h"

namespace Ostra::Foundation::Utilities {
namespace {

struct HandleSet {
    std::mutex lock;
    std::unordered_map<std::uintptr_t, std::shared_ptr<const CallbackBase>> sHandlePtrs;
    std::uintptr_t nextToken = 1;
};

// Lives for the whole process: native threads may release pointers while static objects are destroyed.
HandleSet& Handles() {
    static auto* handles = new HandleSet();
    return *handles;
}

void ReleaseCallback(void* pointer) { CallbackHelper::ReleaseHandle(pointer); }

}  // namespace

void* CallbackHelper::StoreCallback(std::shared_ptr<const CallbackBase> callback) {
    auto& handles = Handles();
    const std::lock_guard lock(handles.lock);
    const auto token = handles.nextToken++;
    handles.sHandlePtrs.emplace(token, std::move(callback));
    return reinterpret_cast<void*>(token);
}

std::shared_ptr<const CallbackBase> CallbackHelper::Find(void* pointer) {
    auto& handles = Handles();
    const std::lock_guard lock(handles.lock);
    const auto found = handles.sHandlePtrs.find(reinterpret_cast<std::uintptr_t>(pointer));
    return found == handles.sHandlePtrs.end() ? nullptr : found->second;
}

void CallbackHelper::ReleaseHandle(void* pointer) noexcept {
    auto& handles = Handles();
    std::shared_ptr<const CallbackBase> released;
    {
        const std::lock_guard lock(handles.lock);
        const auto found = handles.sHandlePtrs.find(reinterpret_cast<std::uintptr_t>(pointer));
        if (found != handles.sHandlePtrs.end()) {
            released = std::move(found->second);
            handles.sHandlePtrs.erase(found);
        }
    }
    if (!released) {
        runtime::Guarded([&] {
            runtime::LogWarning("Could not find handlePtr '" +
                                std::to_string(reinterpret_cast<std::uintptr_t>(pointer)) + "' in handle set.");
        });
    }
}

void CallbackHelper::ReleaseHandles() {
    auto& handles = Handles();
    decltype(handles.sHandlePtrs) released;
    {
        const std::lock_guard lock(handles.lock);
        released.swap(handles.sHandlePtrs);
    }
}

void CallbackHelper::Setup() { ::ostra::native::CallbackHelper_setReleaseHandle(&ReleaseCallback); }

std::size_t CallbackHelper::PendingCount() {
    auto& handles = Handles();
    const std::lock_guard lock(handles.lock);
    return handles.sHandlePtrs.size();
}

}  // namespace Ostra::Foundation::Utilities
