#pragma once

#include <string>
#include <vector>

#include "standins/account/core/core.h"

namespace standins::account {

/// A native listener of browser outcomes, as the authentication library would make one for a web login; it keeps
/// what it heard, one line each ("url <url>", "error <code>", "cancel").
[[nodiscard]] Handle MakeBrowserListener(Handle hub);
void TellBrowserListener(Handle listener, std::string heard);
[[nodiscard]] std::vector<std::string> HeardBy(Handle listener);

}  // namespace standins::account
