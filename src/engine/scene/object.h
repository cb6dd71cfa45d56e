#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/ref.h"
#include "runtime/value.h"

namespace engine {

/// What nodes, components and assets have in common: a name, an id, and a life that can be ended while others still
/// refer to them. The scene owns nodes and components; assets are made with `make_shared` and owned by their users.
/// Main thread only, unless a subclass says otherwise.
class Object : public runtime::Castable, public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    explicit Object(std::string name) : mName(std::move(name)) {}

    [[nodiscard]] virtual const std::string& Name() const { return mName; }
    virtual void SetName(std::string name) { mName = std::move(name); }

    /// Positive, and never given to another object.
    [[nodiscard]] std::int32_t InstanceId() const { return Life().Id(); }
    [[nodiscard]] bool IsAlive() const { return Life().IsAlive(); }
    [[nodiscard]] runtime::Lifetime::Token Life() const { return mLifetime.Watch(); }

protected:
    /// Gives up what the object holds, once, when it is destroyed; handles to it are still good meanwhile.
    /// It does not run for an asset that simply loses its last owner.
    virtual void Dismantle() {}

    /// From the start of its destruction on.
    [[nodiscard]] bool IsDoomed() const { return mDoomed; }

    /// Makes the handles null, and keeps the memory until the end of the frame.
    void Bury();

private:
    friend void DestroyNow(Ref<Object> object);

    std::string mName;
    runtime::Lifetime mLifetime;
    bool mDoomed = false;
};

/// Destroys the object, and a node's components and descendants with it. The memory stays until the end of the frame,
/// so a hook may destroy its own object. A null handle is ignored.
void DestroyNow(Ref<Object> object);

/// DestroyNow at the end of this frame, or of the first one after `delay` seconds of scaled time.
void DestroyLater(Ref<Object> object, float delay = 0);

namespace detail {

/// Carries out what DestroyLater has made due, and frees what has been destroyed.
void CollectDestroyed();

/// The first component that `matches`, if `object` is a node.
[[nodiscard]] Object* FindComponentOf(Object& object, bool (*matches)(Object*));

}  // namespace detail
}  // namespace engine

/// Leniently, a node also serves for its component of the wanted type.
template <class T>
struct runtime::ValueTraits<engine::Ref<T>> {
    using Held = T;

    static Value Box(const engine::Ref<T>& ref) {
        return ref ? Value::Borrow(dynamic_cast<const engine::Object&>(*ref)) : Value();
    }

    static std::optional<engine::Ref<T>> Unbox(const Value& value, Conversion conversion) {
        if (value.IsNull()) return engine::Ref<T>();
        constexpr auto kMatches = [](engine::Object* object) { return dynamic_cast<T*>(object) != nullptr; };
        auto* object = value.Object<engine::Object>();
        if (object && !kMatches(object)) {
            object = conversion == Conversion::Lenient ? engine::detail::FindComponentOf(*object, kMatches) : nullptr;
        }
        return object ? std::optional(engine::Ref<T>(dynamic_cast<T*>(object), object->Life())) : std::nullopt;
    }
};
