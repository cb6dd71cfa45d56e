#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "standins/account/core/core.h"

namespace standins::account {

/// What the platform tells the lifecycle listeners of `hub`: an application event (as
/// IApplicationLifecycleService::Event) and the attributes that belong to it, delivered at the hub's next pump.
void RaiseLifecycleEvent(Handle hub, std::uint32_t event, std::map<std::string, std::string> attributes = {});

/// The attributes of the event last raised on `hub`.
[[nodiscard]] std::map<std::string, std::string> LifecycleAttributes(Handle hub);

}  // namespace standins::account
