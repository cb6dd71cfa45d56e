#pragma once

#include <utility>

#include "account_sdk/bridge/marshal.h"
#include "standins/account/core/core.h"

/// How the stand-ins read what they are given and write what they hand back, in the bridge's own format. Whatever
/// they are given they free, whether they use it or not.
namespace standins::account {

using Ostra::Foundation::Utilities::MarshalUtility;

/// Reads a block that the stand-in was given, and frees it.
template <class T>
[[nodiscard]] T Take(void* block) {
    return MarshalUtility::Deserialize<T>(block);
}

/// A new block for the managed side, or null for an absent value.
template <class T>
[[nodiscard]] void* Give(const T& value) {
    return MarshalUtility::Serialize(value);
}

/// A text that the stand-in was given, empty if absent.
[[nodiscard]] inline std::string TakeText(void* block) { return Take<std::optional<std::string>>(block).value_or(""); }

/// Queues a one-shot completion: at the pump, `routine` gets the callback pointer and the blocks that `make` writes
/// then; afterwards the pointer is released.
template <class Routine, class Make>
void Complete(Handle hub, GroupId group, Routine routine, Pointer callback, Make make) {
    Core::Get().Post(
        hub, group,
        [routine, callback, make = std::move(make)] {
            std::apply([&](auto... values) { routine(callback, values...); }, make());
        },
        callback);
}

/// Calls `action` where nothing may escape into the managed side: what it throws is logged, and the result is then
/// the empty value.
template <class Action>
auto Safely(Action&& action) noexcept {
    using Result = std::invoke_result_t<Action>;
    if constexpr (std::is_void_v<Result>) {
        runtime::Guarded(action);
    } else {
        try {
            return action();
        } catch (...) {
            runtime::LogException(std::current_exception());
            return Result();
        }
    }
}

/// The state of type `State` of the object under `handle`, or null.
template <class State>
[[nodiscard]] std::shared_ptr<State> DataOf(Handle handle) {
    const auto object = Core::Get().Find(handle);
    return object ? object->data.As<State>() : nullptr;
}

/// The hub of the object under `handle`, or 0.
[[nodiscard]] inline Handle HubOf(Handle handle) {
    const auto object = Core::Get().Find(handle);
    return object ? object->hub : 0;
}

/// An error in `domain`.
[[nodiscard]] inline ostra::foundation::Error Failure(std::string domain, std::uint32_t code, std::string reason) {
    ostra::foundation::Error error;
    error.domain = std::move(domain);
    error.code = code;
    error.reason = std::move(reason);
    return error;
}

/// Frees a block that the stand-in was given and has no use for.
template <class T>
void Discard(void* block) {
    MarshalUtility::Discard<T>(block);
}

}  // namespace standins::account
