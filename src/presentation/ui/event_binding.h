#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/events/event_manager.h"
#include "engine/math/values.h"
#include "runtime/delegate.h"
#include "runtime/errors.h"
#include "runtime/lifetime.h"

/// Binds the events of widgets to the callbacks of view models, which take the event's arguments as an EventArg.
/// Main thread only.
namespace Game {

using BinderAction = std::function<void(const Zorn::Core::EventArg&)>;

class AnvilEventBinderBase {
public:
    AnvilEventBinderBase() = default;
    AnvilEventBinderBase(const AnvilEventBinderBase&) = delete;
    AnvilEventBinderBase& operator=(const AnvilEventBinderBase&) = delete;
    virtual ~AnvilEventBinderBase() = default;

    /// Unsubscribes and forgets the event.
    virtual void Dispose() = 0;
};

/// Binds an event of `Args`, which are none or one. The event's owner, when given, may go first: the binder then
/// leaves the event alone.
template <class... Args>
class AnvilEventBinder final : public AnvilEventBinderBase {
    static_assert(sizeof...(Args) <= 1, "Cannot bind event with more than 5 arguments");

public:
    using Event = runtime::Delegate<void(Args...)>;

    /// Without an event nothing is subscribed.
    AnvilEventBinder(Event* rAnvilEvent, BinderAction rAction, runtime::Lifetime::Token rOwner = {})
        : mAnvilEvent(rAnvilEvent), mAction(std::move(rAction)), mOwner(rOwner), mWatchesOwner(rOwner.IsAlive()) {
        if (mAnvilEvent) *mAnvilEvent += Handler();
    }

    ~AnvilEventBinder() override { Dispose(); }

    void Dispose() override {
        if (mAnvilEvent && (!mWatchesOwner || mOwner.IsAlive())) *mAnvilEvent -= Handler();
        mAnvilEvent = nullptr;
    }

    void OnEvent(Args... arguments) {
        const auto action = mAction;
        if (action) action(Zorn::Core::EventArg(runtime::ValueList{runtime::Value(arguments)...}));
    }

private:
    [[nodiscard]] Event Handler() { return Event(this, &AnvilEventBinder::OnEvent); }

    Event* mAnvilEvent;
    BinderAction mAction;
    runtime::Lifetime::Token mOwner;
    bool mWatchesOwner;
};

/// Makes the binder that fits the event.
class AnvilEventBinderFactory {
public:
    template <class... Args>
    static std::unique_ptr<AnvilEventBinderBase> Create(runtime::Delegate<void(Args...)>& rAnvilEvent,
                                                        BinderAction rAction, runtime::Lifetime::Token rOwner = {}) {
        if constexpr (sizeof...(Args) > 1) {
            throw runtime::ArgumentError("Cannot bind event with more than 5 arguments");
        } else {
            return std::make_unique<AnvilEventBinder<Args...>>(&rAnvilEvent, std::move(rAction), rOwner);
        }
    }
};

/// Where a bindable event was found.
struct BindableEvent {
    std::string Component;
    std::string Name;
    std::string DeclaringType;
    std::string ComponentType;
};

/// Instantiates the binders of the common argument types, so that a build made ahead of time has them.
struct DataBindingAOTHelper {
    static void EnsureGenericTypes();
};

}  // namespace Game
