#pragma once

#include <cstdint>
#include <memory>

#include "account_sdk/bridge/handle_object.h"
#include "runtime/errors.h"

namespace Ostra::Foundation::Utilities {

/// The handle space that the managed side shares with the native libraries: one counter for all handles, a weak
/// table of the wrappers of native objects, and a strong table of objects that only the native side holds.
///
/// Any thread may call it. Nothing works until Init: handles are 0 and nothing is recorded or found. Objects that a
/// call drops are destroyed after its locks are released, so their destructors may come back here.
class ObjectStore {
public:
    /// Once: registers GetUniqueHandle with the native foundation library and starts the counter at 1.
    static void Init();

    /// The next handle: never 0 nor -1, never recycled. After -2 it warns and starts again at 1.
    static std::int32_t GetUniqueHandle() noexcept;

    /// Holds `object` strongly under a fresh handle, which it returns.
    static std::int32_t Add(std::shared_ptr<runtime::Castable> object);
    /// Holds `object` strongly under a handle that it already has. Throws ArgumentError if the handle is taken.
    static void Add(std::int32_t handle, std::shared_ptr<runtime::Castable> object);
    static bool Remove(std::int32_t handle);

    /// Holds `object` weakly under a fresh handle, which it returns.
    static std::int32_t AddWeakReference(const std::shared_ptr<IHandle>& object);
    /// Holds `object` weakly under `handle`. Throws ArgumentError if a live object holds that handle already; the
    /// entry of one that is gone but not yet released is taken over.
    static void AddWeakReference(const std::shared_ptr<IHandle>& object, std::int32_t handle);
    static bool RemoveWeakReference(std::int32_t handle);

    /// The object under `handle`, or null. A weak entry whose object is gone gives null.
    [[nodiscard]] static std::shared_ptr<runtime::Castable> Get(std::int32_t handle);

    /// The live object under `handle`, or a new T wrapping it; null for handle 0. Throws CastError if the object
    /// under the handle is not a T.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> GetOrCreate(std::int32_t handle);

private:
    friend class HandleObject;

    /// Drops the weak entry of `owner` under `handle`; false if the entry belongs to another object.
    static bool Forget(std::int32_t handle, const IHandle* owner) noexcept;

    using Maker = std::shared_ptr<runtime::Castable> (*)(std::int32_t handle);
    static std::shared_ptr<runtime::Castable> GetOrMake(std::int32_t handle, Maker make);

    template <class T>
    static std::shared_ptr<runtime::Castable> MakeWrapper(std::int32_t handle) {
        return HandleObject::Wrap<T>(handle);
    }
};

// Implementation

template <class T, class Create, class... Arguments>
std::shared_ptr<T> HandleObject::Make(Create&& create, Arguments&&... arguments) {
    auto object = std::make_shared<T>(HandleKey(), std::forward<Arguments>(arguments)...);
    object->m_handle = ObjectStore::AddWeakReference(object);
    object->mState = State::Registered;
    create(object->m_handle);
    object->mState = State::Native;
    return object;
}

template <class T>
std::shared_ptr<T> HandleObject::Wrap(std::int32_t handle) {
    auto object = std::make_shared<T>(HandleKey());
    object->m_handle = handle;
    ObjectStore::AddWeakReference(object, handle);
    object->mState = State::Native;
    return object;
}

template <class T>
std::shared_ptr<T> ObjectStore::GetOrCreate(std::int32_t handle) {
    if (handle == 0) return nullptr;
    auto object = GetOrMake(handle, &MakeWrapper<T>);
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed && object) {
        throw runtime::CastError("The object under handle " + std::to_string(handle) + " is of another type.");
    }
    return typed;
}

}  // namespace Ostra::Foundation::Utilities
