/*
 * Distributes the configured event id through the event manager, on a direct call or on a message
 * that names the operation.
 */
#include "matchview/helpers/time_line_call_event.h"

#include "core/events/event_manager.h"
#include "runtime/type_builder.h"

namespace Game {

void TimeLineCallEvent::Describe(runtime::TypeBuilder<TimeLineCallEvent>& type) {
    type.Base<engine::Component>().Field("GameEventID", &TimeLineCallEvent::GameEventID);
}

void TimeLineCallEvent::OnDispatchEvent() const {
    Zorn::Core::EventManager::Instance().Distribute(GameEventID, runtime::ValueList{});
}

bool TimeLineCallEvent::OnMessage(std::string_view operation, const std::string& /*text*/) {
    // False reports an operation that is not handled here; nothing is raised then.
    if (operation != "OnDispatchEvent") return false;
    OnDispatchEvent();
    return true;
}

}  // namespace Game
