#pragma once

#include "account_sdk/bridge/entry_points/authentication.h"
#include "account_sdk/bridge/entry_points/authentication_apple.h"
#include "account_sdk/bridge/entry_points/authentication_facebook.h"
#include "account_sdk/bridge/entry_points/browser_provider.h"
#include "account_sdk/bridge/entry_points/foundation.h"
#include "account_sdk/bridge/entry_points/notifications.h"
#include "engine/native/entry_point.h"

/// The managed side's handle on every native entry point of the six libraries: each is looked up in its library at
/// its first call, and its address kept for the life of the process.
namespace ostra::native {

// clang-format off
#define OSTRA_ENTRY_POINT_OBJECT(library, name, result, parameters) \
    inline constinit const engine::EntryPoint<result parameters> name{library, #name};
#define OSTRA_FOUNDATION_OBJECT(name, result, parameters) OSTRA_ENTRY_POINT_OBJECT("OstraFoundation", name, result, parameters)
#define OSTRA_AUTHENTICATION_OBJECT(name, result, parameters) OSTRA_ENTRY_POINT_OBJECT("OstraAuthentication", name, result, parameters)
#define OSTRA_FACEBOOK_OBJECT(name, result, parameters) OSTRA_ENTRY_POINT_OBJECT("OstraAuthenticationFacebook", name, result, parameters)
#define OSTRA_APPLE_OBJECT(name, result, parameters) OSTRA_ENTRY_POINT_OBJECT("OstraAuthenticationApple", name, result, parameters)
#define OSTRA_BROWSER_OBJECT(name, result, parameters) OSTRA_ENTRY_POINT_OBJECT("OstraBrowserProvider", name, result, parameters)
#define OSTRA_NOTIFICATIONS_OBJECT(name, result, parameters) OSTRA_ENTRY_POINT_OBJECT("OstraNotifications", name, result, parameters)

OSTRA_FOUNDATION_ENTRY_POINTS(OSTRA_FOUNDATION_OBJECT)
OSTRA_AUTHENTICATION_ENTRY_POINTS(OSTRA_AUTHENTICATION_OBJECT)
OSTRA_AUTHENTICATION_FACEBOOK_ENTRY_POINTS(OSTRA_FACEBOOK_OBJECT)
OSTRA_AUTHENTICATION_APPLE_ENTRY_POINTS(OSTRA_APPLE_OBJECT)
OSTRA_BROWSER_PROVIDER_ENTRY_POINTS(OSTRA_BROWSER_OBJECT)
OSTRA_NOTIFICATIONS_ENTRY_POINTS(OSTRA_NOTIFICATIONS_OBJECT)

/// Every entry point of the tables, by library, for what checks that all of them are there.
struct EntryPointName {
    const char* library;
    const char* name;
};

#define OSTRA_FOUNDATION_NAME(name, result, parameters) EntryPointName{"OstraFoundation", #name},
#define OSTRA_AUTHENTICATION_NAME(name, result, parameters) EntryPointName{"OstraAuthentication", #name},
#define OSTRA_FACEBOOK_NAME(name, result, parameters) EntryPointName{"OstraAuthenticationFacebook", #name},
#define OSTRA_APPLE_NAME(name, result, parameters) EntryPointName{"OstraAuthenticationApple", #name},
#define OSTRA_BROWSER_NAME(name, result, parameters) EntryPointName{"OstraBrowserProvider", #name},
#define OSTRA_NOTIFICATIONS_NAME(name, result, parameters) EntryPointName{"OstraNotifications", #name},

inline constexpr EntryPointName kEntryPoints[] = {
    OSTRA_FOUNDATION_ENTRY_POINTS(OSTRA_FOUNDATION_NAME)
    OSTRA_AUTHENTICATION_ENTRY_POINTS(OSTRA_AUTHENTICATION_NAME)
    OSTRA_AUTHENTICATION_FACEBOOK_ENTRY_POINTS(OSTRA_FACEBOOK_NAME)
    OSTRA_AUTHENTICATION_APPLE_ENTRY_POINTS(OSTRA_APPLE_NAME)
    OSTRA_BROWSER_PROVIDER_ENTRY_POINTS(OSTRA_BROWSER_NAME)
    OSTRA_NOTIFICATIONS_ENTRY_POINTS(OSTRA_NOTIFICATIONS_NAME)
};
// clang-format on

}  // namespace ostra::native
