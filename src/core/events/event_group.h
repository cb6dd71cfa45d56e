#pragma once

#include <vector>

#include "core/events/event_manager.h"

namespace Zorn::Core {

/// A listener's record of what it has bound on the event bus, so that it can unbind all of it when it goes.
class EventGroup {
public:
    void AddListener(int eventId, const EventCallback& listener);

    /// Only what this group has bound.
    void RemoveListener(int eventId, const EventCallback& listener);
    void RemoveAllListener();

private:
    runtime::SlotMap<int, std::vector<EventCallback>> _cachedListener;
};

}  // namespace Zorn::Core
