#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/errors.h"
#include "runtime/lifetime.h"

namespace engine {

/// A weak handle to an engine object, or to an interface of one. It reads as null once the object is destroyed, and
/// following it then throws InvalidOperationError. It keeps its identity all the same: handles to one object stay
/// equal, so they can be map keys. Any thread may copy one; only the main thread follows it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object, runtime::Lifetime::Token life)
        : mObject(object), mLife(object ? life : runtime::Lifetime::Token()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : Ref(object, object ? object->Life() : runtime::Lifetime::Token()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : mObject(other.Get()), mLife(other.Life()) {}

    /// Null once the object is destroyed.
    [[nodiscard]] T* Get() const { return mLife.IsAlive() ? mObject : nullptr; }
    explicit operator bool() const { return mLife.IsAlive(); }

    T& operator*() const { return runtime::Require(Get(), "The engine object, missing or destroyed,"); }
    T* operator->() const { return &**this; }

    /// Null if the object is no `U`.
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), mLife};
    }

    /// Also after the object's destruction; 0 for a handle that never had one.
    [[nodiscard]] std::int32_t InstanceId() const { return mLife.Id(); }
    [[nodiscard]] runtime::Lifetime::Token Life() const { return mLife; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.mLife == b.mLife; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }
    friend bool operator<(const Ref& a, const Ref& b) { return a.InstanceId() < b.InstanceId(); }

    template <class U>
    bool operator==(const Ref<U>& other) const
        requires(!std::same_as<T, U>)
    {
        return mLife == other.Life();
    }

private:
    T* mObject = nullptr;
    runtime::Lifetime::Token mLife;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {  // NOLINT(cert-dcl58-cpp): a specialisation for our type is allowed
    std::size_t operator()(const engine::Ref<T>& ref) const { return static_cast<std::size_t>(ref.InstanceId()); }
};

// Defined in object.h.
namespace runtime {
template <class T>
struct ValueTraits;
template <class T>
struct ValueTraits<engine::Ref<T>>;
}  // namespace runtime
