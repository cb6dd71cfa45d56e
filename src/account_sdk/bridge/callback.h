#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace Ostra::Foundation::Utilities {

/// What every callback of the SDK shares: the group in which the native side delivers it (see IHub::invokeCallbacks).
class CallbackBase {
public:
    explicit CallbackBase(std::uint32_t groupId) : mGroupId(groupId) {}
    virtual ~CallbackBase() = default;

    [[nodiscard]] std::uint32_t GroupId() const { return mGroupId; }

private:
    std::uint32_t mGroupId;
};

/// The completion of an asynchronous call, or a listener: an action and its group. An operation refuses a callback
/// without an action before it does anything else.
template <class... Results>
class Callback final : public CallbackBase {
public:
    using ActionType = std::function<void(Results...)>;

    Callback(ActionType action, std::uint32_t groupId = 0) : CallbackBase(groupId), mAction(std::move(action)) {}

    [[nodiscard]] const ActionType& Action() const { return mAction; }

private:
    ActionType mAction;
};

}  // namespace Ostra::Foundation::Utilities
