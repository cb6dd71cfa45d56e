#pragma once

#include "account_sdk/bridge/entry_points/types.h"

// The entry points of "OstraAuthenticationApple": X(name, result, (parameters)), as in foundation.h.
// clang-format off
#define OSTRA_AUTHENTICATION_APPLE_ENTRY_POINTS(X) \
    X(ostra_authentication_apple_getPackageNameBinding, Block, ()) \
    X(ostra_authentication_apple_AppleAuthError_getDomain, Block, ()) \
    X(ostra_authentication_apple_AppleAuthError_create_0, Block, (std::uint32_t code, Block reason)) \
    X(ostra_authentication_apple_AppleAuthError_create_1, Block, (std::uint32_t code, Block reason, Block cause)) \
    X(ostra_authentication_apple_AppleAuthService_getAuthenticatorType, Block, ()) \
    X(ostra_authentication_apple_AppleAuthService_createService, std::int32_t, (Handle service, Handle registry)) \
    X(ostra_authentication_apple_AppleAuthService_initialize, void, (Handle service, Block clientId, Block clientSecret, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_apple_AppleAuthService_login, void, (Handle service, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_apple_AppleAuthService_logout, void, (Handle service, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_apple_AppleAuthService_getStatus, std::uint32_t, (Handle service)) \
    X(ostra_authentication_apple_AppleAuthService_getUserId, Block, (Handle service)) \
    X(ostra_authentication_apple_AppleAuthService_destroy, void, (Handle service))
// clang-format on
