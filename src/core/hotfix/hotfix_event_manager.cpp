/*
 * Keeps the scripts' handlers in two levels, scene object and then event code, and calls them when
 * an event is raised. Binding creates the missing levels on the way down; unbinding drops a code's
 * record when its count reaches 0, and the object's entry when the sum over its codes does.
 * Records are held by shared pointers, and the methods that raise or unbind keep a local one, so
 * an entry can be dropped from the dictionaries while it is still in use.
 */
#include "core/hotfix/hotfix_event_manager.h"

namespace Zorn::Core {
// Both kinds of handler share one count: a plain one and one that takes the event make 2, and the
// record stays until both are taken off.
void HotfixEventObject::AddEvent(const HotfixEventHandler& rEventHandler) {
    Event += rEventHandler;
    ++ReferCount;
}

void HotfixEventObject::AddEvent(const HotfixEventDataHandler& rEventWithDataHandler) {
    EventWithData += rEventWithDataHandler;
    ++ReferCount;
}

void HotfixEventObject::RemoveEvent(const HotfixEventHandler& rEventHandler) {
    Event -= rEventHandler;
    ReferCount = std::max(ReferCount - 1, 0);
}

void HotfixEventObject::RemoveEvent(const HotfixEventDataHandler& rEventWithDataHandler) {
    EventWithData -= rEventWithDataHandler;
    ReferCount = std::max(ReferCount - 1, 0);
}

void HotfixEventObject::Handle() const {
    // Runs a local copy, so a handler that binds, unbinds or disposes during the call changes
    // Event and not the list being run.
    const auto handlers = Event;
    handlers(Target);
}

void HotfixEventObject::Handle(engine::UiEvent& eventData) const {
    const auto handlers = EventWithData;
    handlers(Target, eventData);
}

// Leaves an empty record behind for whoever still holds a pointer to it, for instance a raise that
// is under way.
void HotfixEventObject::Dispose() {
    Target = nullptr;
    Type = HEventTriggerType::Null;
    ReferCount = 0;
    Event = nullptr;
    EventWithData = nullptr;
}

template <class Handler>
void HotfixEventTypeObject::Add(std::int16_t type, const Handler& handler) {
    // A code without a record reads as null, which is what tells the first handler of a code from
    // later ones.
    auto record = EventTypeObjs[type];
    if (!record) {
        record = std::make_shared<HotfixEventObject>(TargetGo, type);
        EventTypeObjs.Add(type, record);
    }
    record->AddEvent(handler);
}

template <class Handler>
void HotfixEventTypeObject::Take(std::int16_t type, const Handler& handler) {
    // This pointer keeps the record alive while Remove takes it out of the dictionary.
    const auto record = EventTypeObjs[type];
    if (!record) return;
    record->RemoveEvent(handler);
    if (record->ReferCount == 0) Remove(type);
}

void HotfixEventTypeObject::AddEvent(std::int16_t rEventType, const HotfixEventHandler& rEventHandler) {
    Add(rEventType, rEventHandler);
}

void HotfixEventTypeObject::AddEvent(std::int16_t rEventType, const HotfixEventDataHandler& rEventWithDataHandler) {
    Add(rEventType, rEventWithDataHandler);
}

void HotfixEventTypeObject::RemoveEvent(std::int16_t rEventType, const HotfixEventHandler& rEventHandler) {
    Take(rEventType, rEventHandler);
}

void HotfixEventTypeObject::RemoveEvent(std::int16_t rEventType, const HotfixEventDataHandler& rEventWithDataHandler) {
    Take(rEventType, rEventWithDataHandler);
}

void HotfixEventTypeObject::Handle(std::int16_t rEventType) const {
    // The local pointer lets a handler unbind itself, and so drop this very record, while Handle
    // is still running on it.
    if (const auto record = EventTypeObjs[rEventType]) record->Handle();
}

void HotfixEventTypeObject::Handle(std::int16_t rEventType, engine::UiEvent& eventData) const {
    if (const auto record = EventTypeObjs[rEventType]) record->Handle(eventData);
}

void HotfixEventTypeObject::Remove(std::int16_t rEventType) {
    if (const auto record = EventTypeObjs[rEventType]) {
        // Disposed first, so that remaining holders of the record see it without handlers; leaving
        // the dictionary alone would not clear it for them.
        record->Dispose();
        DictExpand::Remove(EventTypeObjs, rEventType);
    }
}

void HotfixEventTypeObject::RemoveAll() {
    for (const auto& [type, record] : EventTypeObjs) record->Dispose();
    DictExpand::Clear(EventTypeObjs);
}

// Summed afresh on each call, so no total has to be kept in step: two handlers under one code and
// one under another give 3.
std::int32_t HotfixEventTypeObject::ReferCount() const {
    std::int32_t sum = 0;
    for (const auto& [type, record] : EventTypeObjs) sum += record->ReferCount;
    return sum;
}

void HotfixEventManager::Initialize() {
    // Calling this again starts with an empty dictionary, and the earlier registrations are gone.
    mEvents = std::make_unique<Dict<engine::Ref<engine::Node>, std::shared_ptr<EventTypeObject>>>();
}

// Tests the instance id, whereas Bind and Unbind first test the reference itself. A null answer
// covers a missing dictionary, an id of 0 and an unregistered object alike.
std::shared_ptr<HotfixEventTypeObject> HotfixEventManager::Find(engine::Ref<engine::Node> target) const {
    if (!mEvents || target.InstanceId() == 0) return nullptr;
    return (*mEvents)[target];
}

template <class Handler>
void HotfixEventManager::Bind(engine::Ref<engine::Node> target, std::int16_t type, const Handler& handler) {
    // Checked before the target, so binding too early throws even for a null object.
    if (!mEvents) throw runtime::InvalidOperationError("HotfixEventManager is not initialised.");
    if (!target) return;
    auto events = Find(target);
    if (!events) {
        events = std::make_shared<EventTypeObject>(target);
        mEvents->Add(target, events);
    }
    events->AddEvent(type, handler);
}

// With one handler each under codes 2 and 4, the first unbinding drops record 2 and leaves a sum
// of 1; the second brings it to 0 and removes the object's entry too.
template <class Handler>
void HotfixEventManager::Unbind(engine::Ref<engine::Node> target, std::int16_t type, const Handler& handler) {
    const auto events = target ? Find(target) : nullptr;
    if (!events) return;
    events->RemoveEvent(type, handler);
    if (events->ReferCount() == 0) RemoveOne(target);
}

void HotfixEventManager::Binding(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType,
                                 const HotfixEventHandler& rEventHandler) {
    Bind(rTargetGo, rEventType, rEventHandler);
}

void HotfixEventManager::Binding(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType,
                                 const HotfixEventDataHandler& rEventWithDataHandler) {
    Bind(rTargetGo, rEventType, rEventWithDataHandler);
}

void HotfixEventManager::UnBinding(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType,
                                   const HotfixEventHandler& rEventHandler) {
    // Before Initialize this overload does nothing, while the one for handlers that take the event
    // throws.
    if (!rTargetGo || !rEventHandler || !mEvents) return;
    Unbind(rTargetGo, rEventType, rEventHandler);
}

void HotfixEventManager::UnBinding(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType,
                                   const HotfixEventDataHandler& rEventWithDataHandler) {
    if (!mEvents) throw runtime::InvalidOperationError("HotfixEventManager is not initialised.");
    Unbind(rTargetGo, rEventType, rEventWithDataHandler);
}

void HotfixEventManager::Handle(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType) const {
    // Holding the pointer keeps the object's entry alive if a handler unbinds the last one and
    // RemoveOne runs during the call.
    if (const auto events = Find(rTargetGo)) events->Handle(rEventType);
}

void HotfixEventManager::Handle(engine::Ref<engine::Node> rTargetGo, std::int16_t rEventType,
                                engine::UiEvent& eventData) const {
    if (const auto events = Find(rTargetGo)) events->Handle(rEventType, eventData);
}

void HotfixEventManager::RemoveOne(engine::Ref<engine::Node> rObj) {
    const auto events = Find(rObj);
    if (!events) return;
    events->Dispose();
    // Find answers null without a dictionary, so mEvents is set once this line is reached.
    DictExpand::Remove(*mEvents, rObj);
}

void HotfixEventManager::RemoveAll() {
    if (!mEvents) return;
    // Dispose clears only the entry's own records and not mEvents, so the loop stays valid. The
    // dictionary itself remains, and binding works again afterwards without Initialize.
    for (const auto& [target, events] : *mEvents) events->Dispose();
    DictExpand::Clear(*mEvents);
}

}  // namespace Zorn::Core
