#pragma once

#include "account_sdk/bridge/entry_points/types.h"

// The entry points of "OstraNotifications": X(name, result, (parameters)), as in foundation.h.
// clang-format off
#define OSTRA_NOTIFICATIONS_ENTRY_POINTS(X) \
    X(ostra_notifications_getPackageNameBinding, Block, ()) \
    X(ostra_notifications_NotificationError_getDomain, Block, ()) \
    X(ostra_notifications_NotificationService_createService, std::int32_t, (Handle service, Handle hub)) \
    X(ostra_notifications_NotificationService_initialize, Block, (Handle service, Block apiKey, Block apiSecret, Block deviceId, Block userAlias, Block dateOfBirth, Routine1 routine, GroupId group, Pointer callback, Flag sandbox)) \
    X(ostra_notifications_NotificationService_createChannels, void, (Handle service, Block channels)) \
    X(ostra_notifications_NotificationService_getLocalNotificationManager, Handle, (Handle service)) \
    X(ostra_notifications_NotificationService_getPushNotificationManager, Handle, (Handle service)) \
    X(ostra_notifications_NotificationService_destroy, void, (Handle service)) \
    X(ostra_notifications_LocalNotificationManager_registerForLocalNotifications, Block, (Handle manager, ErrorFlagRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_notifications_LocalNotificationManager_scheduleNotification, Block, (Handle manager, Block notification, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_notifications_LocalNotificationManager_cancelNotification, Block, (Handle manager, Block notificationId, FlagTextErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_notifications_LocalNotificationManager_cancelAllNotifications, Block, (Handle manager, FlagTextErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_notifications_LocalNotificationManager_setEnabled, Block, (Handle manager, Flag enable)) \
    X(ostra_notifications_LocalNotificationManager_getEnabled, Flag, (Handle manager)) \
    X(ostra_notifications_LocalNotificationManager_destroy, void, (Handle manager)) \
    X(ostra_notifications_PushNotificationManager_getDisableReasonOptOut, Block, ()) \
    X(ostra_notifications_PushNotificationManager_getDisableReasonGameServer, Block, ()) \
    X(ostra_notifications_PushNotificationManager_getDisableReasonClientRegisterFailure, Block, ()) \
    X(ostra_notifications_PushNotificationManager_registerDevice, Block, (Handle manager, ErrorFlagRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_notifications_PushNotificationManager_isDeviceRegistered, Flag, (Handle manager)) \
    X(ostra_notifications_PushNotificationManager_unregisterDevice, Block, (Handle manager, Block disableReason, ErrorFlagRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_notifications_PushNotificationManager_destroy, void, (Handle manager))
// clang-format on
