#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account_sdk/foundation/hub.h"

namespace ostra::foundation {
class IHub;
}

namespace Ostra::Foundation {

/// Starts the SDK. Main thread.
class SdkManager {
public:
    /// Shares the bridge allocator and the callback release with the native side, initialises the handle store
    /// (once), and makes a hub from `config`. The module names are not used.
    static std::shared_ptr<ostra::foundation::IHub> StartSdk(const std::optional<ostra::foundation::HubConfig>& config,
                                                             const std::vector<std::string>& moduleList);

    /// Neither does anything.
    static void StopSdk() {}
    static void SetupEditor(const std::vector<std::string>& /*moduleList*/) {}
};

}  // namespace Ostra::Foundation
