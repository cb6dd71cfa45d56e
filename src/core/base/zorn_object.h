#pragma once

#include <typeinfo>
#include <vector>

#include "core/events/event_manager.h"
#include "runtime/task.h"

namespace Zorn::Core {

/// A plain object of the gameplay scripts. Its owner initialises, updates and disposes it, on the main thread.
class IZornObject : public runtime::Castable {
public:
    virtual runtime::Task<> Initialize() = 0;
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

/// One handler's binding to the event bus.
struct ZornEvent {
    int EventCode = 0;
    EventCallback EventHandler;
};

namespace detail {

/// Appends to `events` and binds each method of the object's registered type that carries an EventAttribute.
void BindMarkedHandlers(IZornObject& object, std::vector<ZornEvent>& events);
void UnbindHandlers(std::vector<ZornEvent>& events);

}  // namespace detail

/// Listens to the event bus from Initialize to Dispose, or to its destruction. The handlers are the methods that its
/// class, or a base that does not keep them private, marks in the type registry:
///
///     type.Base<ZornObject>().Method("OnGoal", &Scoreboard::OnGoal, EventAttribute(kGoal));
template <class T>
class TZornObject : public IZornObject {
public:
    TZornObject() = default;
    TZornObject(const TZornObject&) = delete;
    TZornObject& operator=(const TZornObject&) = delete;
    ~TZornObject() override { detail::UnbindHandlers(mEvents); }

    runtime::Task<> Initialize() override {
        detail::UnbindHandlers(mEvents);
        detail::BindMarkedHandlers(*this, mEvents);
        co_return;
    }

    void Update() override {}
    void Dispose() override { detail::UnbindHandlers(mEvents); }

protected:
    std::vector<ZornEvent> mEvents;
};

/// A TZornObject with steps to override. It must stay until its Initialize has ended.
class ZornObject : public TZornObject<ZornObject> {
public:
    runtime::Task<> Initialize() final;
    void Update() final { OnUpdate(); }
    void Dispose() final;

protected:
    /// The handlers are bound by now.
    virtual runtime::Task<> OnInitialize() { return {}; }
    virtual void OnUpdate() {}

    /// The handlers are still bound.
    virtual void OnDispose() {}
};

}  // namespace Zorn::Core
