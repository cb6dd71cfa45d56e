#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "account_sdk/bridge/handle_object.h"
#include "account_sdk/foundation/hub_config.h"

namespace ostra::foundation {

using Ostra::Foundation::Utilities::HandleKey;
using Ostra::Foundation::Utilities::HandleObject;

class IApplicationLifecycleService;
class IDirectorService;
class IEnvironmentService;
class IIdentityService;
class IJob;
class ILoggingService;
class INetworkService;
class IPersistenceService;
class IPlatformUserUpdateListener;
class IPlatformUserUpdateService;

/// The root of the SDK: it gives out the foundation services, runs the native side's idle work and delivers pending
/// callbacks when pumped. Made by Hub::create; the native hub ends when the last owner lets go. Main thread.
class IHub : public HandleObject {
public:
    using HandleObject::HandleObject;
    ~IHub() override;

    void idle();

    /// Delivers every pending result and listener event, of all groups or of one, inside this call.
    void invokeCallbacks();
    void invokeCallbacks(std::uint32_t groupId);

    /// Keeps `job` alive under its own handle while the native job runner holds it; its cleanup lets go.
    void addJob(const std::shared_ptr<IJob>& job);

    [[nodiscard]] std::optional<HubConfig> getConfig();

    /// The hub's services: the same object while one is held, null if the native side has none.
    [[nodiscard]] std::shared_ptr<ILoggingService> getLoggingService();
    [[nodiscard]] std::shared_ptr<IDirectorService> getDirectorService();
    [[nodiscard]] std::shared_ptr<IApplicationLifecycleService> getApplicationLifecycleService();
    [[nodiscard]] std::shared_ptr<IIdentityService> getIdentityService();
    [[nodiscard]] std::shared_ptr<IPersistenceService> getPersistenceService();
    [[nodiscard]] std::shared_ptr<IPlatformUserUpdateService> getPlatformUserUpdateService();
    [[nodiscard]] std::shared_ptr<IPlatformUserUpdateListener> getPlatformUserUpdateListener();
    [[nodiscard]] std::shared_ptr<INetworkService> getNetworkService();
    [[nodiscard]] std::shared_ptr<IEnvironmentService> getEnvironmentService();
};

class Hub {
public:
    /// A new native hub; an absent configuration passes none.
    [[nodiscard]] static std::shared_ptr<IHub> create(const std::optional<HubConfig>& config);
};

}  // namespace ostra::foundation
