#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/singleton.h"
#include "core/containers/dict.h"
#include "runtime/delegate.h"
#include "runtime/types.h"

namespace Zorn::Core {

/// What an event's emitter passed.
struct EventArg {
    EventArg() = default;
    explicit EventArg(runtime::ValueList rArgs) : Args(std::move(rArgs)) {}

    /// `T`'s default for a missing or null argument; throws CastError for one of another type.
    template <class T>
    [[nodiscard]] T Get(int nIndex) const {
        if (nIndex < 0 || nIndex >= std::ssize(Args)) return T();
        const auto& argument = Args[static_cast<std::size_t>(nIndex)];
        return argument.IsNull() ? T() : argument.As<T>();
    }

    runtime::ValueList Args;
};

using EventCallback = runtime::Delegate<void(const EventArg&)>;

/// Marks a method of a ZornObject as the handler of an event.
struct EventAttribute : runtime::Attribute {
    explicit EventAttribute(std::uint16_t nMsgCode) : MsgCode(nMsgCode) {}

    std::uint16_t MsgCode;
};

/// The event bus: callbacks by integer code, called at once and in the order of their binding. Main thread only.
///
/// An emission reads the list as it goes. A callback that is bound meanwhile is called too, and unbinding the running
/// one, or an earlier one, makes the emission skip the next. What a callback throws reaches the emitter.
class EventManager : public TSingleton<EventManager> {
public:
    struct Event {
        int MsgCode = 0;
        std::vector<EventCallback> Callbacks;
    };

    static void Bind(int nMsgCode, const EventCallback& rEventCallback) {
        Instance().Binding(nMsgCode, rEventCallback);
    }
    static void UnBind(int nMsgCode, const EventCallback& rEventCallback) {
        Instance().Unbinding(nMsgCode, rEventCallback);
    }
    static void Emit(int nMsgCode, runtime::ValueList rEventArgs = {}) {
        Instance().Distribute(nMsgCode, std::move(rEventArgs));
    }

    /// Starts over, with no bindings.
    void Initialize() { DictExpand::Clear(mEvents); }

    /// Whether the code has ever been bound, even if nothing is left of that.
    [[nodiscard]] bool Contains(int nMsgCode) const { return DictExpand::ContainsKey(mEvents, nMsgCode); }

    /// A callback that is already bound to the code is ignored.
    void Binding(int nMsgCode, const EventCallback& rEventCallback);
    void Unbinding(int nMsgCode, const EventCallback& rEventCallback);
    void Unbinding(int nMsgCode);

    void Distribute(int nMsgCode, runtime::ValueList rEventArgs) {
        DistributeArg(nMsgCode, EventArg(std::move(rEventArgs)));
    }
    void Distribute(int nMsgCode, const EventArg& rEventArgs) { DistributeArg(nMsgCode, rEventArgs); }
    void DistributeArg(int nMsgCode, const EventArg& rEventArg);

private:
    friend TSingleton;
    EventManager() = default;

    /// Shared with the running emissions, because a callback may call Initialize.
    Dict<int, std::shared_ptr<Event>> mEvents;
};

}  // namespace Zorn::Core
