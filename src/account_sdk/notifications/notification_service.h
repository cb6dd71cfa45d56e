#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/bridge/record.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/hub.h"

namespace ostra::notifications {

using foundation::Error;
using foundation::HandleKey;
using foundation::HandleObject;
using Ostra::Foundation::Utilities::Callback;
using Ostra::Foundation::Utilities::Record;
using Text = std::optional<std::string>;
using Outcome = std::optional<Error>;

class LocalNotificationManager;
class PushNotificationManager;

/// The failures of the notification library; its domain text comes from the native side.
class NotificationError {
public:
    [[nodiscard]] static Text getDomain();

    enum class Code : std::uint32_t {
        UNKNOWN = 0,
        DEVICE_TOKEN_REGISTRATION_FAILURE = 1000,
        LOCAL_REGISTRATION_FAILURE = 1001,
        NOTIFICATION_NOT_FOUND = 1002,
        USER_DENY_REGISTRATION = 1003,
        SCHEDULE_FAILURE = 1004,
        REGISTRATION_TRACKING_FAILURE = 1005,
        MISSING_TOKEN_FAILURE = 1006,
    };
};

/// The account platform's notification service on a hub: started with the back end's credentials, it delivers each
/// incoming message as a text map, makes the Android channels, and gives out the local and push managers. It keeps
/// none of the credentials it passes on. Main thread; messages arrive while the hub pumps.
class NotificationService : public HandleObject {
public:
    enum class AndroidChannelPriority : std::uint32_t { MIN = 0, LOW = 1, DEFAULT = 2, HIGH = 3, MAX = 4 };
    enum class AndroidChannelVisibility : std::uint32_t { PUBLIC = 0, PRIVATE = 1, SECRET = 2 };

    struct AndroidChannel : Record<AndroidChannel> {
        Text name;
        Text description;
        Text channelId;
        std::int32_t color = 0;
        AndroidChannelPriority priority = AndroidChannelPriority::MIN;
        AndroidChannelVisibility visibility = AndroidChannelVisibility::PUBLIC;

        static constexpr auto Fields() {
            return std::tuple(&AndroidChannel::name, &AndroidChannel::description, &AndroidChannel::channelId,
                              &AndroidChannel::color, &AndroidChannel::priority, &AndroidChannel::visibility);
        }
        bool operator==(const AndroidChannel&) const = default;
    };

    using Message = std::optional<std::map<std::string, std::string>>;
    using MessageCallback = Callback<Message>;

    [[nodiscard]] static std::shared_ptr<NotificationService> createService(
        const std::shared_ptr<foundation::IHub>& hub);

    using HandleObject::HandleObject;
    ~NotificationService() override;

    /// Starts the service; `messageCallback` then hears every message for as long as the native service lives.
    /// Returns the native side's refusal, absent on success.
    [[nodiscard]] Outcome initialize(const Text& apiKey, const Text& apiSecret, const Text& deviceId,
                                     const Text& userAlias, const Text& dateOfBirth,
                                     const MessageCallback& messageCallback, bool sandbox = false);
    /// A list that holds an absent channel cannot be written, and none is sent.
    void createChannels(const std::optional<std::vector<std::optional<AndroidChannel>>>& channels);
    [[nodiscard]] std::shared_ptr<LocalNotificationManager> getLocalNotificationManager();
    [[nodiscard]] std::shared_ptr<PushNotificationManager> getPushNotificationManager();
};

}  // namespace ostra::notifications
