#pragma once

#include "account_sdk/bridge/entry_points/types.h"

// The entry points of "OstraAuthentication": X(name, result, (parameters)), as in foundation.h.
// clang-format off
#define OSTRA_AUTHENTICATION_ENTRY_POINTS(X) \
    X(ostra_authentication_getPackageNameBinding, Block, ()) \
    X(ostra_authentication_AuthenticationService_createService, std::int32_t, (Handle service, Handle hub)) \
    X(ostra_authentication_AuthenticationService_initialize, Block, (Handle service, Block config)) \
    X(ostra_authentication_AuthenticationService_loginAnonymous, void, (Handle service, Block request, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_AuthenticationService_login, void, (Handle service, Block request, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_AuthenticationService_loginSilent, void, (Handle service, Block request, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_AuthenticationService_logout, void, (Handle service, std::uint32_t userIndex, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_AuthenticationService_getLastKnownLoginState, void, (Handle service, std::uint32_t userIndex, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_AuthenticationService_getStatus, std::uint32_t, (Handle service)) \
    X(ostra_authentication_AuthenticationService_destroy, void, (Handle service)) \
    X(ostra_authentication_ThirdPartyRegistry_create, std::int32_t, (Handle registry, Handle hub)) \
    X(ostra_authentication_ThirdPartyRegistry_getStatus, std::uint32_t, (Handle registry, Block authenticatorType, std::uint32_t userIndex)) \
    X(ostra_authentication_ThirdPartyRegistry_setStatus_0, Block, (Handle registry, Block authenticatorType, Block fromStatusSet, std::uint32_t toStatus, std::uint32_t userIndex)) \
    X(ostra_authentication_ThirdPartyRegistry_setStatus_1, Block, (Handle registry, Block authenticatorType, std::uint32_t fromStatus, std::uint32_t toStatus, std::uint32_t userIndex)) \
    X(ostra_authentication_ThirdPartyRegistry_add, void, (Handle registry, Block id, Block parameters, std::uint32_t userIndex)) \
    X(ostra_authentication_ThirdPartyRegistry_remove_0, void, (Handle registry, Block id, std::uint32_t userIndex)) \
    X(ostra_authentication_ThirdPartyRegistry_remove_1, void, (Handle registry, Block id, Block parameters, std::uint32_t userIndex)) \
    X(ostra_authentication_ThirdPartyRegistry_getIds, Block, (Handle registry)) \
    X(ostra_authentication_ThirdPartyRegistry_getParameters, Flag, (Handle registry, Block id, Block parameters, std::uint32_t userIndex, Block* outParameters)) \
    X(ostra_authentication_ThirdPartyRegistry_addUpdateCallback, void, (Handle registry, TextValueIndexRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_ThirdPartyRegistry_getHub, Handle, (Handle registry)) \
    X(ostra_authentication_ThirdPartyRegistry_destroy, void, (Handle registry)) \
    X(ostra_authentication_IUtilityService_createService, std::int32_t, (Handle service, Handle hub)) \
    X(ostra_authentication_IUtilityService_getAuthCode, void, (Handle service, Block request, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_IUtilityService_destroy, void, (Handle service)) \
    X(ostra_authentication_LumoAuthService_createService, std::int32_t, (Handle service, Handle registry)) \
    X(ostra_authentication_LumoAuthService_initialize, Block, (Handle service, Block clientId, Block clientSecret, Block cryptSecret, std::uint32_t userIndex)) \
    X(ostra_authentication_LumoAuthService_login_0, void, (Handle service, Block request, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_LumoAuthService_login_1, void, (Handle service, Block request, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_LumoAuthService_registerUser_0, void, (Handle service, Block request, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_LumoAuthService_registerUser_1, void, (Handle service, Block request, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_LumoAuthService_resendRegistrationCode_0, void, (Handle service, Block request, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_LumoAuthService_resendRegistrationCode_1, void, (Handle service, Block request, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_LumoAuthService_logout, void, (Handle service, Routine1 routine, GroupId group, Pointer callback, std::uint32_t userIndex)) \
    X(ostra_authentication_LumoAuthService_requestAccessToken, void, (Handle service, Routine2 routine, GroupId group, Pointer callback, std::uint32_t userIndex)) \
    X(ostra_authentication_LumoAuthService_destroy, void, (Handle service)) \
    X(ostra_authentication_HaldeAuthService_createService, std::int32_t, (Handle service, Handle hub)) \
    X(ostra_authentication_HaldeAuthService_initialize_0, Block, (Handle service, Block clientId, Block clientSecret, Block cryptSecret, HandleRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_HaldeAuthService_initialize_1, Block, (Handle service, Block clientId, Block intClientSecret, Block prodClientSecret, Block intCryptSecret, Block prodCryptSecret, HandleRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_HaldeAuthService_login, void, (Handle service, Block request, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_HaldeAuthService_getClientId, Block, (Handle service)) \
    X(ostra_authentication_HaldeAuthService_getClientSecret, Block, (Handle service)) \
    X(ostra_authentication_HaldeAuthService_getCryptSecret, Block, (Handle service)) \
    X(ostra_authentication_HaldeAuthService_getStatus, std::uint32_t, (Handle service)) \
    X(ostra_authentication_HaldeAuthService_getRegistry, Handle, (Handle service)) \
    X(ostra_authentication_HaldeAuthService_setRegistry, void, (Handle service, Handle registry)) \
    X(ostra_authentication_HaldeAuthService_destroy, void, (Handle service)) \
    X(ostra_authentication_HaldeAuthService_PersonaConflictResolver_getConflictedPersonaIds, Block, (Handle resolver)) \
    X(ostra_authentication_HaldeAuthService_PersonaConflictResolver_getConflictedPersonaLinks, Block, (Handle resolver)) \
    X(ostra_authentication_HaldeAuthService_PersonaConflictResolver_resolveConflict, void, (Handle resolver, Block activePersonaId)) \
    X(ostra_authentication_HaldeAuthService_PersonaConflictResolver_cancelConflictResolution, void, (Handle resolver)) \
    X(ostra_authentication_HaldeAuthService_PersonaConflictResolver_destroy, void, (Handle resolver)) \
    X(ostra_authentication_HaldeRetrofitService_getGenericRetrofitGrantType, Block, ()) \
    X(ostra_authentication_HaldeRetrofitService_createService, std::int32_t, (Handle service, Handle hub)) \
    X(ostra_authentication_HaldeRetrofitService_initialize_0, Block, (Handle service, Block clientId, Block clientSecret, Block cryptSecret)) \
    X(ostra_authentication_HaldeRetrofitService_initialize_1, Block, (Handle service, Block clientId, Block clientSecret, Block cryptSecret, Block retrofitGrantType)) \
    X(ostra_authentication_HaldeRetrofitService_initialize_2, Block, (Handle service, Block clientId, Block intClientSecret, Block prodClientSecret, Block intCryptSecret, Block prodCryptSecret)) \
    X(ostra_authentication_HaldeRetrofitService_initialize_3, Block, (Handle service, Block clientId, Block intClientSecret, Block prodClientSecret, Block intCryptSecret, Block prodCryptSecret, Block retrofitGrantType)) \
    X(ostra_authentication_HaldeRetrofitService_login, void, (Handle service, Block request, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_HaldeRetrofitService_logout, void, (Handle service, std::uint32_t userIndex, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_HaldeRetrofitService_unlink_0, void, (Handle service, std::uint32_t userIndex, Block unlinkGameToken, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_HaldeRetrofitService_unlink_1, void, (Handle service, std::uint32_t userIndex, Block authenticatorType, Block authenticatorId, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_HaldeRetrofitService_getStatus, std::uint32_t, (Handle service)) \
    X(ostra_authentication_HaldeRetrofitService_destroy, void, (Handle service)) \
    X(ostra_authentication_AgeComplianceService_createService, std::int32_t, (Handle service, Handle hub)) \
    X(ostra_authentication_AgeComplianceService_initialize, void, (Handle service, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_AgeComplianceService_getUserAgeInfo, Handle, (Handle service, std::uint32_t userIndex)) \
    X(ostra_authentication_AgeComplianceService_setUserAgeInfo, void, (Handle service, std::uint32_t userIndex, Handle info, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_AgeComplianceService_checkAgeCompliance_0, void, (Handle service, std::uint32_t userIndex, HandleErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_AgeComplianceService_checkAgeCompliance_1, void, (Handle service, Handle info, HandleErrorRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_AgeComplianceService_checkGeoRequirements, void, (Handle service, Block defaultCountry, Routine2 routine, GroupId group, Pointer callback)) \
    X(ostra_authentication_AgeComplianceService_destroy, void, (Handle service)) \
    X(ostra_authentication_AgeComplianceService_UserAgeInfo_getDateOfBirth, std::int64_t, (Handle info)) \
    X(ostra_authentication_AgeComplianceService_UserAgeInfo_setDateOfBirth_0, void, (Handle info, std::int64_t value)) \
    X(ostra_authentication_AgeComplianceService_UserAgeInfo_setDateOfBirth_1, Flag, (Handle info, Block dob)) \
    X(ostra_authentication_AgeComplianceService_UserAgeInfo_getFormattedDateOfBirth, Block, (Handle info)) \
    X(ostra_authentication_AgeComplianceService_UserAgeInfo_getCountryCode, Block, (Handle info)) \
    X(ostra_authentication_AgeComplianceService_UserAgeInfo_setCountryCode, void, (Handle info, Block value)) \
    X(ostra_authentication_AgeComplianceService_UserAgeInfo_isValid, Flag, (Handle info)) \
    X(ostra_authentication_AgeComplianceService_UserAgeInfo_setValid, void, (Handle info, Flag value)) \
    X(ostra_authentication_AgeComplianceService_UserAgeInfo_destroy, void, (Handle info)) \
    X(ostra_authentication_AgeComplianceService_AgeComplianceResponse_isUnderage, Flag, (Handle response)) \
    X(ostra_authentication_AgeComplianceService_AgeComplianceResponse_setUnderage, void, (Handle response, Flag value)) \
    X(ostra_authentication_AgeComplianceService_AgeComplianceResponse_destroy, void, (Handle response))
// clang-format on
