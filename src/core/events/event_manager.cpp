/*
 * Keeps one shared Event per code, made at the first binding, and runs its callbacks from a plain
 * index loop. Unbinding empties the list but leaves the Event in place.
 */
#include "core/events/event_manager.h"

#include <algorithm>

namespace Zorn::Core {

void EventManager::Binding(int nMsgCode, const EventCallback& rEventCallback) {
    if (!Contains(nMsgCode)) mEvents.Add(nMsgCode, std::make_shared<Event>(Event{.MsgCode = nMsgCode}));
    auto& callbacks = mEvents[nMsgCode]->Callbacks;
    if (std::ranges::find(callbacks, rEventCallback) == callbacks.end()) callbacks.push_back(rEventCallback);
}

void EventManager::Unbinding(int nMsgCode, const EventCallback& rEventCallback) {
    // The copy matters: the argument may refer to an element of this very list, and erasing shifts
    // elements while it is still being compared.
    if (const auto& event = mEvents[nMsgCode]) std::erase(event->Callbacks, EventCallback(rEventCallback));
}

void EventManager::Unbinding(int nMsgCode) {
    if (const auto& event = mEvents[nMsgCode]) event->Callbacks.clear();
}

void EventManager::DistributeArg(int nMsgCode, const EventArg& rEventArg) {
    const auto event = mEvents[nMsgCode];
    // The size is read again at each step, and an index, unlike an iterator, survives a push_back
    // that reallocates.
    for (std::size_t i = 0; event && i < event->Callbacks.size(); ++i) event->Callbacks[i](rEventArg);
}

}  // namespace Zorn::Core
