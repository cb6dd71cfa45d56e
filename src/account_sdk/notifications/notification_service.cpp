/*
 * Carries the notification calls over to native routines and turns their answers back into C++
 * values. createService comes first, because the instance methods pass m_handle to say which
 * native service they act on. Nothing is cached on this side, so each getter asks the native side
 * again.
 */
#include "account_sdk/notifications/notification_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"
#include "account_sdk/notifications/notification_managers.h"

namespace ostra::notifications {

namespace calls = Ostra::Foundation::Utilities::calls;

Text NotificationError::getDomain() {
    return calls::Get<Text>(native::ostra_notifications_NotificationError_getDomain);
}

// Make supplies the handle before the native service exists, and the routine creates the service
// under that number. The lambda holds `hub` by reference, so it must run before this function
// returns.
std::shared_ptr<NotificationService> NotificationService::createService(const std::shared_ptr<foundation::IHub>& hub) {
    return HandleObject::Make<NotificationService>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_notifications_NotificationService_createService, handle, hub);
    });
}

NotificationService::~NotificationService() { Finalise(native::ostra_notifications_NotificationService_destroy); }

// The five texts share one type, so swapping two of them in the tie would still compile and send
// each in the other's place.
Outcome NotificationService::initialize(const Text& apiKey, const Text& apiSecret, const Text& deviceId,
                                        const Text& userAlias, const Text& dateOfBirth,
                                        const MessageCallback& messageCallback, bool sandbox) {
    // Unlike the other calls, the routine, group and pointer come before the last argument.
    return calls::FromNative<Outcome>(calls::CallBack(
        native::ostra_notifications_NotificationService_initialize,
        std::tie(m_handle, apiKey, apiSecret, deviceId, userAlias, dateOfBirth), messageCallback, std::tie(sandbox)));
}

void NotificationService::createChannels(const std::optional<std::vector<std::optional<AndroidChannel>>>& channels) {
    calls::Invoke(native::ostra_notifications_NotificationService_createChannels, m_handle, channels);
}

// The header only forward-declares the manager; notification_managers.h completes the type here,
// and callers that use the result must include it too.
std::shared_ptr<LocalNotificationManager> NotificationService::getLocalNotificationManager() {
    return calls::Get<std::shared_ptr<LocalNotificationManager>>(
        native::ostra_notifications_NotificationService_getLocalNotificationManager, m_handle);
}

std::shared_ptr<PushNotificationManager> NotificationService::getPushNotificationManager() {
    return calls::Get<std::shared_ptr<PushNotificationManager>>(
        native::ostra_notifications_NotificationService_getPushNotificationManager, m_handle);
}

}  // namespace ostra::notifications
