#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "runtime/errors.h"
#include "runtime/lifetime.h"

namespace runtime {

template <class Signature>
class Delegate;

/// A list of callbacks that can be compared, and so found and removed again.
///
/// Two callbacks are equal when they call the same method of the same object, or the same function. Any other callable
/// is equal to its own copies only. A call runs the callbacks that were listed when it began, in order, and gives the
/// last result; what one throws ends it. Copies are cheap and independent.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// An empty `std::function` or a null function pointer gives an empty delegate.
    template <class Callable>
        requires(!std::same_as<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
    Delegate(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) {
            if (callable) Start({.call = callable, .code = CodeOf(callable)});
        } else if (std::function<Result(Args...)> call = std::move(callable)) {
            Start({.call = std::move(call)});
        }
    }

    /// Calls `method` of `*target`. A scene object is skipped once it is destroyed; any other must outlive its calls.
    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(Target* target, Method method) {
        auto callback = Bind(target, method);
        if constexpr (Mortal<Target>) callback.lifetime = target->Life();
        Start(std::move(callback));
    }

    /// Calls `method` of `*target` for as long as somebody else keeps it alive.
    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(const std::shared_ptr<Target>& target, Method method) {
        auto callback = Bind(target.get(), method);
        callback.owner = target;
        callback.isOwned = true;
        Start(std::move(callback));
    }

    explicit operator bool() const { return mCallbacks != nullptr; }
    [[nodiscard]] std::size_t Count() const { return mCallbacks ? mCallbacks->size() : 0; }

    /// With no callback to run, a delegate without a result does nothing; one with a result throws.
    Result operator()(Args... args) const {
        const auto callbacks = mCallbacks;
        if constexpr (std::is_void_v<Result>) {
            ForEachLive(callbacks, [&](const auto& call) { call(args...); });
        } else {
            std::optional<Result> result;
            ForEachLive(callbacks, [&](const auto& call) { result.emplace(call(args...)); });
            return std::move(Require(result, "The delegate"));
        }
    }

    Delegate& operator+=(const Delegate& other) {
        if (!other) return *this;
        if (!mCallbacks) return *this = other;
        auto joined = std::make_shared<List>(*mCallbacks);
        joined->insert(joined->end(), other.mCallbacks->begin(), other.mCallbacks->end());
        mCallbacks = std::move(joined);
        return *this;
    }

    /// Removes the last occurrence of `other`, if there is one.
    Delegate& operator-=(const Delegate& other) {
        if (!Contains(other)) return *this;
        auto rest = std::make_shared<List>(*mCallbacks);
        const auto found = std::ranges::find_end(*rest, *other.mCallbacks, Same);
        rest->erase(found.begin(), found.end());
        mCallbacks = rest->empty() ? nullptr : std::move(rest);
        return *this;
    }

    [[nodiscard]] bool Contains(const Delegate& other) const {
        return mCallbacks && other && !std::ranges::search(*mCallbacks, *other.mCallbacks, Same).empty();
    }

    /// One delegate for each callback.
    [[nodiscard]] std::vector<Delegate> Split() const {
        std::vector<Delegate> parts(Count());
        for (std::size_t i = 0; i < parts.size(); ++i)
            parts[i].mCallbacks = std::make_shared<List>(1, (*mCallbacks)[i]);
        return parts;
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.mCallbacks == b.mCallbacks || (a && b && std::ranges::equal(*a.mCallbacks, *b.mCallbacks, Same));
    }

private:
    /// The bytes of a function or method pointer; all zero for any other callable.
    using Code = std::array<std::uintptr_t, 2>;

    struct Callback {
        std::function<Result(Args...)> call;
        const void* target = nullptr;
        Code code{};
        std::optional<Lifetime::Token> lifetime;
        std::weak_ptr<const void> owner;
        bool isOwned = false;
    };
    using List = std::vector<std::shared_ptr<const Callback>>;

    template <class Pointer>
    static Code CodeOf(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof(Code));
        Code code{};
        std::memcpy(code.data(), &pointer, sizeof pointer);
        return code;
    }

    template <class Target, class Class, class Function>
    static Callback Bind(Target* target, Function Class::* method) {
        // Through the method's own class, so that it does not matter which pointer type the object was known by.
        std::conditional_t<std::is_const_v<Target>, const Class, Class>* object = &Require(target, "The target");
        return {.call = std::bind_front(method, object), .target = object, .code = CodeOf(method)};
    }

    static bool Same(const std::shared_ptr<const Callback>& a, const std::shared_ptr<const Callback>& b) {
        // An address can be reused, so two objects at one address are told apart by their lifetimes.
        return a == b || (a->code != Code{} && a->code == b->code && a->target == b->target &&
                          a->lifetime == b->lifetime && IsOwnerGone(*a) == IsOwnerGone(*b));
    }

    static bool IsOwnerGone(const Callback& callback) { return callback.isOwned && callback.owner.expired(); }

    template <class Visit>
    static void ForEachLive(const std::shared_ptr<const List>& callbacks, Visit visit) {
        if (!callbacks) return;
        for (const auto& callback : *callbacks) {
            const auto keepAlive = callback->owner.lock();
            if (callback->isOwned && !keepAlive) continue;
            if (!callback->lifetime || callback->lifetime->IsAlive()) visit(callback->call);
        }
    }

    void Start(Callback callback) {
        mCallbacks = std::make_shared<List>(1, std::make_shared<const Callback>(std::move(callback)));
    }

    std::shared_ptr<const List> mCallbacks;
};

}  // namespace runtime
