#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "account_sdk/bridge/callback_helper.h"
#include "account_sdk/bridge/entry_points/types.h"
#include "account_sdk/bridge/marshal.h"
#include "runtime/log.h"

/// How operations call the native libraries: arguments become what crosses (a handle object its handle, a text or a
/// record a block that the callee then owns, a boolean or an enumeration 32 bits), and results come back from it.
/// An asynchronous call and a listener registration hand over a completion routine, the callback's group and a
/// callback pointer. They check the callback and resolve the entry point before anything is built, so a refused call
/// leaves nothing behind.
namespace Ostra::Foundation::Utilities::calls {

template <class T>
auto ToNative(const T& value) {
    if constexpr (bridge::Handle<T>) {
        return MarshalUtility::GetHandle(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return static_cast<ostra::native::Flag>(value ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        return static_cast<std::conditional_t<std::is_signed_v<Underlying>, std::int32_t, std::uint32_t>>(
            static_cast<Underlying>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_pointer_v<T>) {
        return value;
    } else {
        return MarshalUtility::Serialize(value);
    }
}

/// A string literal is a text.
inline void* ToNative(const char* text) { return MarshalUtility::Serialize(std::string(text)); }

/// What a native result or delivered value `native` is as a `T`; a block is read and freed.
template <class T, class Native>
T FromNative(Native native) {
    if constexpr (bridge::Handle<T>) {
        return ObjectStore::GetOrCreate<typename T::element_type>(static_cast<std::int32_t>(native));
    } else if constexpr (std::is_same_v<T, bool>) {
        return native != 0;
    } else if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>) {
        return static_cast<T>(native);
    } else {
        static_assert(std::is_same_v<Native, void*>, "A value that is not inline arrives as a block.");
        return MarshalUtility::Deserialize<T>(native);
    }
}

/// Frees a delivered value that will not be read.
template <class T, class Native>
void DiscardNative(Native native) {
    if constexpr (std::is_same_v<Native, void*> && bridge::kBlock<T>) MarshalUtility::Discard<T>(native);
}

/// The completion routine of a `Callback<Results...>` whose values arrive as `Native...`. No failure leaves it for the
/// native side: an unknown pointer, a callback of another form or an action that throws is logged, and every block
/// delivered is freed. It does not release the pointer; the native side does.
template <class Form, class... Native>
struct Routine;

template <class... Results, class... Native>
struct Routine<Callback<Results...>, Native...> {
    static_assert(sizeof...(Results) == sizeof...(Native));

    static void Deliver(void* pointer, Native... native) noexcept {
        try {
            const auto callback = CallbackHelper::Resolve<Callback<Results...>>(pointer);
            if (!callback) {
                DiscardAll(0, native...);
                runtime::LogError("A native completion names no pending callback of its kind.");
                return;
            }
            std::size_t read = 0;
            try {
                std::tuple<Results...> values{Read<Results>(native, read)...};
                read = sizeof...(Native);
                std::apply(callback->Action(), std::move(values));
            } catch (...) {
                DiscardAll(read, native...);
                throw;
            }
        } catch (...) {
            runtime::LogException(std::current_exception());
        }
    }

private:
    template <class T, class N>
    static T Read(N native, std::size_t& read) {
        T value = FromNative<T>(native);
        ++read;
        return value;
    }

    /// Frees the values from index `first` on.
    static void DiscardAll(std::size_t first, Native... native) noexcept {
        std::size_t index = 0;
        ((index++ >= first ? runtime::Guarded([&] { DiscardNative<Results>(native); }) : false), ...);
    }
};

template <class Function>
struct Parameters;
template <class Result, class... Arguments>
struct Parameters<Result (*)(Arguments...)> {
    using Types = std::tuple<Arguments...>;
};

/// The routine of `Form` that fits the routine parameter type `RoutinePointer`.
template <class Form, class RoutinePointer>
struct RoutineFor;
template <class Form, class... Native>
struct RoutineFor<Form, void (*)(void*, Native...)> {
    static constexpr auto kAddress = &Routine<Form, Native...>::Deliver;
};

/// Refuses a callback without an action, before anything else.
template <class... Results>
void CheckCallback(const Callback<Results...>& callback) {
    if (!callback.Action()) throw runtime::InvalidOperationError("The callback has no action.");
}

/// Calls `entry` with `arguments`, as they cross, and gives its native result.
template <class Entry, class... Arguments>
decltype(auto) Invoke(const Entry& entry, const Arguments&... arguments) {
    const auto function = entry.Resolve();
    return function(ToNative(arguments)...);
}

/// Calls `entry` and gives its result as a `T`.
template <class T, class Entry, class... Arguments>
T Get(const Entry& entry, const Arguments&... arguments) {
    const auto function = entry.Resolve();
    return FromNative<T>(function(ToNative(arguments)...));
}

/// An asynchronous call or a listener registration: `entry` gets `before...`, then the routine, the group and the
/// callback pointer, then `after...`. Gives the entry point's native result.
template <class Entry, class Before, class... Results, class After>
decltype(auto) CallBack(const Entry& entry, const Before& before, const Callback<Results...>& callback,
                        const After& after) {
    CheckCallback(callback);
    const auto function = entry.Resolve();
    using Form = Callback<Results...>;
    using Types = typename Parameters<std::remove_const_t<decltype(function)>>::Types;
    using RoutinePointer = std::tuple_element_t<std::tuple_size_v<Before>, Types>;
    const auto routine = static_cast<RoutinePointer>(RoutineFor<Form, RoutinePointer>::kAddress);
    auto native = std::apply([](const auto&... first) { return std::make_tuple(ToNative(first)...); }, before);
    void* pointer = CallbackHelper::StoreCallback(std::make_shared<const Form>(callback));
    auto all =
        std::tuple_cat(std::move(native), std::make_tuple(routine, callback.GroupId(), pointer),
                       std::apply([](const auto&... last) { return std::make_tuple(ToNative(last)...); }, after));
    return std::apply(function, all);
}

/// The common case: nothing follows the callback.
template <class Entry, class... Results, class... Before>
void Async(const Entry& entry, const Callback<Results...>& callback, const Before&... before) {
    CallBack(entry, std::tie(before...), callback, std::tuple<>());
}

/// An asynchronous call whose entry point also answers at once, as a `T` (an immediate refusal, say).
template <class T, class Entry, class... Results, class... Before>
T Answered(const Entry& entry, const Callback<Results...>& callback, const Before&... before) {
    return FromNative<T>(CallBack(entry, std::tie(before...), callback, std::tuple<>()));
}

}  // namespace Ostra::Foundation::Utilities::calls
