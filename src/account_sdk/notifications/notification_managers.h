#pragma once

#include "account_sdk/foundation/timestamp.h"
#include "account_sdk/notifications/notification_service.h"

namespace ostra::notifications {

/// Permission for, scheduling and cancelling of local notifications, and their on/off switch. Made only from a
/// handle that NotificationService gives out. Each asynchronous operation may refuse at once, through its returned
/// error, and reports its outcome later through its callback.
class LocalNotificationManager : public HandleObject {
public:
    struct LocalNotification : Record<LocalNotification> {
        Text title;
        Text message;
        Text subtext;
        std::optional<foundation::Timestamp> fireTime;
        Text notificationId;
        std::optional<std::map<std::string, std::string>> extras;
        /// The id of an Android channel.
        Text channel;
        Text summaryArgument;
        Text soundName;

        static constexpr auto Fields() {
            return std::tuple(&LocalNotification::title, &LocalNotification::message, &LocalNotification::subtext,
                              &LocalNotification::fireTime, &LocalNotification::notificationId,
                              &LocalNotification::extras, &LocalNotification::channel,
                              &LocalNotification::summaryArgument, &LocalNotification::soundName);
        }
        bool operator==(const LocalNotification&) const = default;
    };

    using RegistrationCallback = Callback<Outcome, bool>;
    using CancelCallback = Callback<bool, Text, Outcome>;

    using HandleObject::HandleObject;
    ~LocalNotificationManager() override;

    /// The callback gets the outcome and whether the application may now notify.
    [[nodiscard]] Outcome registerForLocalNotifications(const RegistrationCallback& registrationCallback);
    /// The callback gets the native side's text for the scheduled notification and the outcome.
    [[nodiscard]] Outcome scheduleNotification(const std::optional<LocalNotification>& notification,
                                               const Callback<Text, Outcome>& scheduleCallback);
    [[nodiscard]] Outcome cancelNotification(const Text& notificationId, const CancelCallback& cancelCallback);
    [[nodiscard]] Outcome cancelAllNotifications(const CancelCallback& cancelCallback);
    [[nodiscard]] Outcome setEnabled(bool enable);
    [[nodiscard]] bool getEnabled();
};

/// Registers and unregisters the device for push messages, which then reach the message listener of
/// NotificationService::initialize. The device token stays on the native side.
class PushNotificationManager : public HandleObject {
public:
    using RegistrationCallback = Callback<Outcome, bool>;

    /// The reasons that unregisterDevice understands.
    [[nodiscard]] static Text getDisableReasonOptOut();
    [[nodiscard]] static Text getDisableReasonGameServer();
    [[nodiscard]] static Text getDisableReasonClientRegisterFailure();

    using HandleObject::HandleObject;
    ~PushNotificationManager() override;

    [[nodiscard]] Outcome registerDevice(const RegistrationCallback& registrationCallback);
    [[nodiscard]] bool isDeviceRegistered();
    [[nodiscard]] Outcome unregisterDevice(const Text& disableReason,
                                           const RegistrationCallback& unregistrationCallback);
};

}  // namespace ostra::notifications
