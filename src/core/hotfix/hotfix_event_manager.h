#pragma once

#include <cstdint>
#include <memory>

#include "core/base/singleton.h"
#include "core/containers/dict.h"
#include "engine/ui/ui_events.h"
#include "runtime/delegate.h"

namespace Zorn::Core {

/// The event codes under which the scripts register handlers. 17 and 18 are raised by the scripts themselves.
struct HEventTriggerType {
    static constexpr std::int16_t Null = -1;
    static constexpr std::int16_t PointerEnter = 0;
    static constexpr std::int16_t PointerExit = 1;
    static constexpr std::int16_t PointerDown = 2;
    static constexpr std::int16_t PointerUp = 3;
    static constexpr std::int16_t PointerClick = 4;
    static constexpr std::int16_t Drop = 5;
    static constexpr std::int16_t Drag = 6;
    static constexpr std::int16_t Scroll = 7;
    static constexpr std::int16_t UpdateSelected = 8;
    static constexpr std::int16_t Select = 9;
    static constexpr std::int16_t Deselect = 10;
    static constexpr std::int16_t Move = 11;
    static constexpr std::int16_t InitializePotentialDrag = 12;
    static constexpr std::int16_t BeginDrag = 13;
    static constexpr std::int16_t EndDrag = 14;
    static constexpr std::int16_t Submit = 15;
    static constexpr std::int16_t Cancel = 16;
    static constexpr std::int16_t ScrollRectFillCell = 17;
    static constexpr std::int16_t TabChanged = 18;
};

using HotfixEventHandler = runtime::Delegate<void(engine::Ref<engine::Node>)>;
using HotfixEventDataHandler = runtime::Delegate<void(engine::Ref<engine::Node>, engine::UiEvent&)>;

/// The scripts' handlers of one event code on one scene object, counted: each addition counts one and each removal
/// takes one off, down to 0, whether or not the handler was there.
class HotfixEventObject {
public:
    HotfixEventObject(engine::Ref<engine::Node> target, std::int16_t type) : Target(target), Type(type) {}

    void AddEvent(const HotfixEventHandler& rEventHandler);
    void AddEvent(const HotfixEventDataHandler& rEventWithDataHandler);
    void RemoveEvent(const HotfixEventHandler& rEventHandler);
    void RemoveEvent(const HotfixEventDataHandler& rEventWithDataHandler);
    void Handle() const;
    void Handle(engine::UiEvent& eventData) const;
    void Dispose();

    engine::Ref<engine::Node> Target;
    std::int16_t Type;
    std::int32_t ReferCount = 0;
    HotfixEventHandler Event;
    HotfixEventDataHandler EventWithData;
};

/// The records of one scene object, by event code. A record whose count falls to 0 is dropped.
class HotfixEventTypeObject {
public:
    explicit HotfixEventTypeObject(engine::Ref<engine::Node> targetGo) : TargetGo(targetGo) {}

    void AddEvent(std::int16_t rEventType, const HotfixEventHandler& rEventHandler);
    void AddEvent(std::int16_t rEventType, const HotfixEventDataHandler& rEventWithDataHandler);
    void RemoveEvent(std::int16_t rEventType, const HotfixEventHandler& rEventHandler);
    void RemoveEvent(std::int16_t rEventType, const HotfixEventDataHandler& rEventWithDataHandler);
    void Handle(std::int16_t rEventType) const;
    void Handle(std::int16_t rEventType, engine::UiEvent& eventData) const;

    /// Drops the record of that code even while it has handlers.
    void Remove(std::int16_t rEventType);
    void RemoveAll();
    void Dispose() { RemoveAll(); }

    /// The sum of the records' counts.
    [[nodiscard]] std::int32_t ReferCount() const;

    engine::Ref<engine::Node> TargetGo;
    Dict<std::int16_t, std::shared_ptr<HotfixEventObject>> EventTypeObjs;

private:
    template <class Handler>
    void Add(std::int16_t type, const Handler& handler);
    template <class Handler>
    void Take(std::int16_t type, const Handler& handler);
};

/// Where the scripts register handlers per scene object and event code, and where HotfixEventTrigger raises them.
/// The scripts initialise it before their first binding. Main thread only.
class HotfixEventManager final : public TSingleton<HotfixEventManager> {
public:
    using EventObject = HotfixEventObject;
    using EventTypeObject = HotfixEventTypeObject;

    void Initialize();

    /// Nothing for a null object. InvalidOperationError before Initialize.
    void Binding(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType, const HotfixEventHandler& rEventHandler);
    void Binding(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType,
                 const HotfixEventDataHandler& rEventWithDataHandler);

    /// Drops the object once its counts sum to 0. Nothing for a null object or handler, or before Initialize.
    void UnBinding(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType,
                   const HotfixEventHandler& rEventHandler);
    /// The same; InvalidOperationError before Initialize.
    void UnBinding(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType,
                   const HotfixEventDataHandler& rEventWithDataHandler);

    /// Nothing before Initialize, for an object not registered, or a code without a record.
    void Handle(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType) const;
    void Handle(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType, engine::UiEvent& eventData) const;

    void RemoveOne(engine::Ref<engine::Node> rObj);
    void RemoveAll();

    /// Null until Initialize.
    [[nodiscard]] Dict<engine::Ref<engine::Node>, std::shared_ptr<EventTypeObject>>* Events() const {
        return mEvents.get();
    }

private:
    friend TSingleton<HotfixEventManager>;
    HotfixEventManager() = default;

    template <class Handler>
    void Bind(engine::Ref<engine::Node> target, std::int16_t type, const Handler& handler);
    template <class Handler>
    void Unbind(engine::Ref<engine::Node> target, std::int16_t type, const Handler& handler);
    [[nodiscard]] std::shared_ptr<EventTypeObject> Find(engine::Ref<engine::Node> target) const;

    std::unique_ptr<Dict<engine::Ref<engine::Node>, std::shared_ptr<EventTypeObject>>> mEvents;
};

}  // namespace Zorn::Core
