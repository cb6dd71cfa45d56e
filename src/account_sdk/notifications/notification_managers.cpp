/*
 * Passes local and push notification requests to the native side and converts the answers.
 * Operations that finish later go through calls::Answered, which returns an immediate Outcome
 * while the callback carries the later one; the rest go through calls::Get and are complete on
 * return. The disable reasons are fetched from static methods and given back to the native side
 * when the device is unregistered.
 */
#include "account_sdk/notifications/notification_managers.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::notifications {

namespace calls = Ostra::Foundation::Utilities::calls;
using Local = LocalNotificationManager;
using Push = PushNotificationManager;

// The alias can stand for the class before the `::`, but the destructor is still spelled with the
// class's own name.
Local::~LocalNotificationManager() { Finalise(native::ostra_notifications_LocalNotificationManager_destroy); }

Outcome Local::registerForLocalNotifications(const RegistrationCallback& registrationCallback) {
    return calls::Answered<Outcome>(native::ostra_notifications_LocalNotificationManager_registerForLocalNotifications,
                                    registrationCallback, m_handle);
}

// The callback moves ahead of the handle in the call, and the notification follows as the native
// argument. An absent notification is not rejected here.
Outcome Local::scheduleNotification(const std::optional<LocalNotification>& notification,
                                    const Callback<Text, Outcome>& scheduleCallback) {
    return calls::Answered<Outcome>(native::ostra_notifications_LocalNotificationManager_scheduleNotification,
                                    scheduleCallback, m_handle, notification);
}

Outcome Local::cancelNotification(const Text& notificationId, const CancelCallback& cancelCallback) {
    return calls::Answered<Outcome>(native::ostra_notifications_LocalNotificationManager_cancelNotification,
                                    cancelCallback, m_handle, notificationId);
}

// Shares its callback type with cancelNotification, so one handler can serve both.
Outcome Local::cancelAllNotifications(const CancelCallback& cancelCallback) {
    return calls::Answered<Outcome>(native::ostra_notifications_LocalNotificationManager_cancelAllNotifications,
                                    cancelCallback, m_handle);
}

// Takes no callback, so the returned Outcome is the whole answer.
Outcome Local::setEnabled(bool enable) {
    return calls::Get<Outcome>(native::ostra_notifications_LocalNotificationManager_setEnabled, m_handle, enable);
}

bool Local::getEnabled() {
    return calls::Get<bool>(native::ostra_notifications_LocalNotificationManager_getEnabled, m_handle);
}

// Needs no handle, so the reason can be read before a manager exists. It is fetched anew at each
// call and may be absent, as with the two getters below.
Text Push::getDisableReasonOptOut() {
    return calls::Get<Text>(native::ostra_notifications_PushNotificationManager_getDisableReasonOptOut);
}

Text Push::getDisableReasonGameServer() {
    return calls::Get<Text>(native::ostra_notifications_PushNotificationManager_getDisableReasonGameServer);
}

Text Push::getDisableReasonClientRegisterFailure() {
    return calls::Get<Text>(native::ostra_notifications_PushNotificationManager_getDisableReasonClientRegisterFailure);
}

Push::~PushNotificationManager() { Finalise(native::ostra_notifications_PushNotificationManager_destroy); }

Outcome Push::registerDevice(const RegistrationCallback& registrationCallback) {
    return calls::Answered<Outcome>(native::ostra_notifications_PushNotificationManager_registerDevice,
                                    registrationCallback, m_handle);
}

bool Push::isDeviceRegistered() {
    return calls::Get<bool>(native::ostra_notifications_PushNotificationManager_isDeviceRegistered, m_handle);
}

// `disableReason` comes first in the parameters but last in the call, after the callback and the
// handle. It is passed on without being compared with the known reasons.
Outcome Push::unregisterDevice(const Text& disableReason, const RegistrationCallback& unregistrationCallback) {
    return calls::Answered<Outcome>(native::ostra_notifications_PushNotificationManager_unregisterDevice,
                                    unregistrationCallback, m_handle, disableReason);
}

}  // namespace ostra::notifications
