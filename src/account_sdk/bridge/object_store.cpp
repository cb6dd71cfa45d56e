#include "account_sdk/bridge/object_store.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "account_sdk/bridge/native.h"
#include "runtime/log.h"

namespace Ostra::Foundation::Utilities {
namespace {

struct WeakEntry {
    std::weak_ptr<IHandle> object;
    // Tells the wrapper that made the entry from one that took it over; never followed.
    const IHandle* owner = nullptr;
};

struct Tables {
    std::mutex initLock;
    std::mutex getUniqueHandleLock;
    std::mutex getOrCreateLock;
    std::mutex strongLock;
    std::mutex weakLock;
    std::unordered_map<std::int32_t, std::shared_ptr<runtime::Castable>> strongObjects;
    std::unordered_map<std::int32_t, WeakEntry> weakObjects;
    std::atomic<bool> isInit = false;
    // Counted unsigned so that it wraps without undefined behaviour.
    std::uint32_t nextUniqueHandle = 1;
};

// Lives for the whole process: wrappers may still be released while static objects are destroyed.
Tables& Store() {
    static auto* tables = new Tables();
    return *tables;
}

bool IsInit() { return Store().isInit.load(std::memory_order_acquire); }

std::int32_t GetUniqueHandleCallback() { return ObjectStore::GetUniqueHandle(); }

[[noreturn]] void ThrowTaken(std::int32_t handle) {
    throw runtime::ArgumentError("An object is already registered under handle " + std::to_string(handle) + ".");
}

}  // namespace

HandleObject::~HandleObject() {
    if (mState != State::Free) Forget();
}

bool HandleObject::Forget() noexcept {
    mState = State::Free;
    return ObjectStore::Forget(m_handle, this);
}

void ObjectStore::Init() {
    auto& store = Store();
    const std::lock_guard lock(store.initLock);
    if (IsInit()) return;
    ::ostra::native::setGetUniqueHandleFunc(&GetUniqueHandleCallback);
    {
        const std::lock_guard counter(store.getUniqueHandleLock);
        store.nextUniqueHandle = 1;
    }
    store.isInit.store(true, std::memory_order_release);
}

std::int32_t ObjectStore::GetUniqueHandle() noexcept {
    if (!IsInit()) return 0;
    auto& store = Store();
    bool wrapped = false;
    std::int32_t handle = 0;
    {
        const std::lock_guard lock(store.getUniqueHandleLock);
        if (store.nextUniqueHandle == 0xFFFF'FFFFU) {
            wrapped = true;
            store.nextUniqueHandle = 1;
        }
        handle = static_cast<std::int32_t>(store.nextUniqueHandle++);
    }
    if (wrapped) runtime::LogWarning("Used too many handles, starting from values which may overlap existing values.");
    return handle;
}

std::int32_t ObjectStore::Add(std::shared_ptr<runtime::Castable> object) {
    if (!IsInit()) return 0;
    const auto handle = GetUniqueHandle();
    Add(handle, std::move(object));
    return handle;
}

void ObjectStore::Add(std::int32_t handle, std::shared_ptr<runtime::Castable> object) {
    if (!IsInit()) return;
    auto& store = Store();
    const std::lock_guard lock(store.strongLock);
    if (!store.strongObjects.try_emplace(handle, std::move(object)).second) ThrowTaken(handle);
}

bool ObjectStore::Remove(std::int32_t handle) {
    if (!IsInit()) return false;
    auto& store = Store();
    std::shared_ptr<runtime::Castable> removed;
    {
        const std::lock_guard lock(store.strongLock);
        const auto found = store.strongObjects.find(handle);
        if (found == store.strongObjects.end()) return false;
        removed = std::move(found->second);
        store.strongObjects.erase(found);
    }
    return true;
}

std::int32_t ObjectStore::AddWeakReference(const std::shared_ptr<IHandle>& object) {
    if (!IsInit()) return 0;
    const auto handle = GetUniqueHandle();
    AddWeakReference(object, handle);
    return handle;
}

void ObjectStore::AddWeakReference(const std::shared_ptr<IHandle>& object, std::int32_t handle) {
    if (!IsInit()) return;
    auto& store = Store();
    const std::lock_guard lock(store.weakLock);
    auto [entry, added] = store.weakObjects.try_emplace(handle);
    // A wrapper that is gone but not yet released leaves its entry behind; its release will then leave ours alone.
    if (!added && !entry->second.object.expired()) ThrowTaken(handle);
    entry->second = {.object = object, .owner = object.get()};
}

bool ObjectStore::RemoveWeakReference(std::int32_t handle) {
    if (!IsInit()) return false;
    auto& store = Store();
    const std::lock_guard lock(store.weakLock);
    return store.weakObjects.erase(handle) > 0;
}

bool ObjectStore::Forget(std::int32_t handle, const IHandle* owner) noexcept {
    if (!IsInit()) return true;
    auto& store = Store();
    const std::lock_guard lock(store.weakLock);
    const auto found = store.weakObjects.find(handle);
    if (found == store.weakObjects.end()) return true;
    if (found->second.owner != owner) return false;
    store.weakObjects.erase(found);
    return true;
}

std::shared_ptr<runtime::Castable> ObjectStore::Get(std::int32_t handle) {
    if (!IsInit()) return nullptr;
    auto& store = Store();
    {
        const std::lock_guard lock(store.weakLock);
        const auto found = store.weakObjects.find(handle);
        if (found != store.weakObjects.end()) return found->second.object.lock();
    }
    const std::lock_guard lock(store.strongLock);
    const auto found = store.strongObjects.find(handle);
    return found == store.strongObjects.end() ? nullptr : found->second;
}

std::shared_ptr<runtime::Castable> ObjectStore::GetOrMake(std::int32_t handle, Maker make) {
    auto& store = Store();
    const std::lock_guard lock(store.getOrCreateLock);
    if (auto object = Get(handle)) return object;
    return make(handle);
}

}  // namespace Ostra::Foundation::Utilities
