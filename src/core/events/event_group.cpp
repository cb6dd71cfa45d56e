/*
 * Mirrors each binding made through the group in a list per event id and passes it on to
 * EventManager. The record decides what is forwarded: a listener already in it is not bound twice,
 * and one that is not in it is not unbound.
 */
#include "core/events/event_group.h"

#include <algorithm>

namespace Zorn::Core {

void EventGroup::AddListener(int eventId, const EventCallback& listener) {
    auto& listeners = _cachedListener[eventId];
    if (std::ranges::find(listeners, listener) != listeners.end()) return;
    listeners.push_back(listener);
    EventManager::Bind(eventId, listener);
}

void EventGroup::RemoveListener(int eventId, const EventCallback& listener) {
    auto* listeners = _cachedListener.Find(eventId);
    if (listeners && std::erase(*listeners, listener) > 0) EventManager::UnBind(eventId, listener);
}

void EventGroup::RemoveAllListener() {
    for (const auto& [eventId, listeners] : _cachedListener) {
        // UnBind changes only the bus's lists, so the record can be walked meanwhile and cleared
        // afterwards.
        for (const auto& listener : listeners) EventManager::UnBind(eventId, listener);
    }
    _cachedListener.Clear();
}

}  // namespace Zorn::Core
