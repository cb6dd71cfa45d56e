#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/foundation/hub.h"

namespace ostra::foundation {

/// The application's lifecycle events as the account platform sees them, and the attributes of the event just
/// delivered, read by key.
class IApplicationLifecycleService : public HandleObject {
public:
    /// Delivered as the native side gives it, also beyond the names below.
    enum class Event : std::uint32_t {
        APP_LAUNCH = 0,
        APP_SUSPEND = 1,
        APP_RESUME = 2,
        APP_QUIT = 3,
        IOS_APP_OPENED_BY_URL = 4,
        IOS_PUSH_NOTIFICATION = 5,
        IOS_PUSH_NOTIFICATION_REGISTRATION = 6,
        IOS_LOCAL_NOTIFICATION = 7,
    };

    using Text = std::optional<std::string>;
    using Listener = Ostra::Foundation::Utilities::Callback<std::shared_ptr<IApplicationLifecycleService>, Event>;

    using HandleObject::HandleObject;
    ~IApplicationLifecycleService() override;

    void addEventCallback(const Listener& callback);
    [[nodiscard]] Text getEventAttribute(const Text& key);

    /// The keys of two attributes; they need no service.
    [[nodiscard]] static Text getAttributeIosResumedByPushNotificationFlag();
    [[nodiscard]] static Text getAttributeIosAppOpenedByUrl();
};

class ApplicationLifecycleService {
public:
    [[nodiscard]] static std::shared_ptr<IApplicationLifecycleService> getService(const std::shared_ptr<IHub>& hub);
};

}  // namespace ostra::foundation
