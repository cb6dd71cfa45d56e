#pragma once

#include "account_sdk/bridge/entry_points/authentication.h"
#include "account_sdk/bridge/entry_points/authentication_apple.h"
#include "account_sdk/bridge/entry_points/authentication_facebook.h"
#include "account_sdk/bridge/entry_points/browser_provider.h"
#include "account_sdk/bridge/entry_points/foundation.h"
#include "account_sdk/bridge/entry_points/notifications.h"

// Each stand-in library defines the entry points of its table; declared from the same table, a definition whose
// signature differs from it does not compile.
#define STANDIN_DECLARE_ENTRY_POINT(name, result, parameters) \
    extern "C" __attribute__((visibility("default"))) result name parameters;

using namespace ostra::native;

OSTRA_FOUNDATION_ENTRY_POINTS(STANDIN_DECLARE_ENTRY_POINT)
OSTRA_AUTHENTICATION_ENTRY_POINTS(STANDIN_DECLARE_ENTRY_POINT)
OSTRA_AUTHENTICATION_FACEBOOK_ENTRY_POINTS(STANDIN_DECLARE_ENTRY_POINT)
OSTRA_AUTHENTICATION_APPLE_ENTRY_POINTS(STANDIN_DECLARE_ENTRY_POINT)
OSTRA_BROWSER_PROVIDER_ENTRY_POINTS(STANDIN_DECLARE_ENTRY_POINT)
OSTRA_NOTIFICATIONS_ENTRY_POINTS(STANDIN_DECLARE_ENTRY_POINT)
