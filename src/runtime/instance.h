#pragma once

#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <typeinfo>

#include "runtime/lifetime.h"

namespace runtime {

/// A root that lets an Instance be cast to every base and interface of its object, registered or not.
class Castable {
public:
    virtual ~Castable() = default;
};

/// A reference to an object of any type, with a checked cast. It can be cast to the type that it was made from, to the
/// object's own type, to the bases and interfaces that the type registry lists, and to anything if the object is
/// Castable.
class Instance {
public:
    /// `owner` keeps the object alive. Without one the object is borrowed: a Mortal then reads as gone once it is
    /// destroyed, and anything else must outlive the instance.
    template <class T>
    explicit Instance(T& object, std::shared_ptr<const void> owner = {}) {
        auto* declared = const_cast<std::remove_const_t<T>*>(&object);
        Data data{.owner = std::move(owner), .declared = {declared, &typeid(T)}, .whole = {declared, &typeid(object)}};
        if constexpr (std::is_polymorphic_v<T>) {
            data.whole.address = dynamic_cast<void*>(declared);
            data.root = dynamic_cast<Castable*>(declared);
        }
        if constexpr (Mortal<T>) data.lifetime = object.Life();
        data.isCollection = std::ranges::range<T>;
        mData = std::make_shared<const Data>(std::move(data));
    }

    [[nodiscard]] bool IsAlive() const { return !mData->lifetime || mData->lifetime->IsAlive(); }
    [[nodiscard]] const std::type_info& TypeId() const { return *mData->whole.type; }
    [[nodiscard]] const void* Address() const { return mData->whole.address; }
    [[nodiscard]] const std::shared_ptr<const void>& Owner() const { return mData->owner; }

    /// Whether the type that it was made from can be enumerated.
    [[nodiscard]] bool IsCollection() const { return mData->isCollection; }

    /// Null if the object is gone or no `T`.
    template <class T>
    [[nodiscard]] T* TryCast() const {
        if (!IsAlive()) return nullptr;
        if constexpr (std::is_class_v<T>) {
            if (mData->root) return dynamic_cast<T*>(mData->root);
        }
        return static_cast<T*>(CastByRegistry(typeid(T)));
    }

    friend bool operator==(const Instance& a, const Instance& b) { return a.Address() == b.Address(); }

private:
    struct View {
        void* address;
        const std::type_info* type;
    };

    struct Data {
        std::shared_ptr<const void> owner;
        View declared;
        View whole;
        Castable* root = nullptr;
        std::optional<Lifetime::Token> lifetime;
        bool isCollection = false;
    };

    [[nodiscard]] void* CastByRegistry(const std::type_info& target) const;

    std::shared_ptr<const Data> mData;
};

}  // namespace runtime
