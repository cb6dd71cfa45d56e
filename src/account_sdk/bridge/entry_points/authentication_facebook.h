#pragma once

#include "account_sdk/bridge/entry_points/types.h"

// The entry points of "OstraAuthenticationFacebook": X(name, result, (parameters)), as in foundation.h.
// clang-format off
#define OSTRA_AUTHENTICATION_FACEBOOK_ENTRY_POINTS(X) \
    X(ostra_authentication_facebook_getPackageNameBinding, Block, ()) \
    X(ostra_authentication_facebook_FacebookAuthService_getAuthenticatorType, Block, ()) \
    X(ostra_authentication_facebook_FacebookAuthService_createService, std::int32_t, (Handle service, Handle registry)) \
    X(ostra_authentication_facebook_FacebookAuthService_initialize, void, (Handle service)) \
    X(ostra_authentication_facebook_FacebookAuthService_login, void, (Handle service, Block permissions, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_facebook_FacebookAuthService_logout, Block, (Handle service)) \
    X(ostra_authentication_facebook_FacebookAuthService_requestUserInfo, void, (Handle service, Block params, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_facebook_FacebookAuthService_requestFriends, void, (Handle service, Block params, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_facebook_FacebookAuthService_getStatus, std::uint32_t, (Handle service)) \
    X(ostra_authentication_facebook_FacebookAuthService_getAccessToken, Block, (Handle service)) \
    X(ostra_authentication_facebook_FacebookAuthService_getPermissions, Block, (Handle service)) \
    X(ostra_authentication_facebook_FacebookAuthService_isDataAccessExpired, Flag, (Handle service)) \
    X(ostra_authentication_facebook_FacebookAuthService_reauthorizeDataAccess, void, (Handle service, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_facebook_FacebookAuthService_getTokenInfo, Block, (Handle service)) \
    X(ostra_authentication_facebook_FacebookAuthService_destroy, void, (Handle service))
// clang-format on
