#pragma once

#include "account_sdk/bridge/entry_points/types.h"

// The foundation library's services: X(name, result, (parameters)), as in foundation.h.
// clang-format off
#define OSTRA_FOUNDATION_SERVICE_ENTRY_POINTS(X) \
    X(ostra_foundation_Callback_getGroupId, std::uint32_t, (Handle callback)) \
    X(ostra_foundation_Callback_setGroupId, void, (Handle callback, GroupId group)) \
    X(ostra_foundation_Callback_isValid, Flag, (Handle callback)) \
    X(ostra_foundation_Callback_reset, void, (Handle callback)) \
    X(ostra_foundation_Callback_destroy, void, (Handle callback)) \
    X(ostra_foundation_IJob_create, void, (Handle job)) \
    X(ostra_foundation_IJob_setExecute, void, (Handle job, JobFunction execute)) \
    X(ostra_foundation_IJob_setCleanup, void, (Handle job, JobFunction cleanup)) \
    X(ostra_foundation_IJob_setIsDone, Flag, (Handle job, JobQuery isDone)) \
    X(ostra_foundation_IJob_destroy, void, (Handle job)) \
    X(ostra_foundation_ILoggingService_writeMessage, void, (Handle service, Block packageName, std::uint32_t level, Block title, Block message)) \
    X(ostra_foundation_ILoggingService_setThresholdLogLevel_0, void, (Handle service, std::uint32_t threshold)) \
    X(ostra_foundation_ILoggingService_setThresholdLogLevel_1, void, (Handle service, Block packageName, std::uint32_t threshold)) \
    X(ostra_foundation_ILoggingService_getThresholdLogLevel_0, std::uint32_t, (Handle service)) \
    X(ostra_foundation_ILoggingService_getThresholdLogLevel_1, std::uint32_t, (Handle service, Block packageName)) \
    X(ostra_foundation_ILoggingService_isConsoleLoggingEnabled, Flag, (Handle service)) \
    X(ostra_foundation_ILoggingService_enableConsoleLogging, void, (Handle service, Flag enable)) \
    X(ostra_foundation_ILoggingService_enableFileLogging, void, (Handle service, Flag enable)) \
    X(ostra_foundation_ILoggingService_setLogFileName, void, (Handle service, Block name)) \
    X(ostra_foundation_ILoggingService_getLogFileName, Block, (Handle service)) \
    X(ostra_foundation_ILoggingService_deleteLogFiles, void, (Handle service, Block nameToDelete, Block newName)) \
    X(ostra_foundation_ILoggingService_getLogFilePath, Block, (Handle service)) \
    X(ostra_foundation_ILoggingService_addLoggingCallback, void, (Handle service, Routine1 routine, GroupId group, Pointer callback, std::uint32_t mode)) \
    X(ostra_foundation_ILoggingService_destroy, void, (Handle service)) \
    X(ostra_foundation_LoggingService_getService, Handle, (Handle hub)) \
    X(ostra_foundation_LoggingService_logFailure, void, (Block title, Block message)) \
    X(ostra_foundation_EnvironmentService_getService, Handle, (Handle hub)) \
    X(ostra_foundation_IEnvironmentService_getApplicationName, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getApplicationVersion, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getApplicationIdentifier, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getEnvironmentIdentifier, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getDevicePlatform, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getDeviceTypeId, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getPlatformId, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getDevicePlatformId, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getPlayerNetworkId, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getDeviceIdentifierForVendor, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getDeviceIdentifierForAdvertiser, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getReleaseType, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getValueFromConfigurationFile, Block, (Handle service, Block key)) \
    X(ostra_foundation_IEnvironmentService_getApplicationBundleFolder, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getApplicationDocumentFolder, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getOperatingSystemVersion, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getDeviceManufacturer, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getDeviceModel, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getLanguageCode, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getCountryCode, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getDeviceLocale, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_getDeviceTimeZone, Block, (Handle service)) \
    X(ostra_foundation_IEnvironmentService_setReleaseType, void, (Handle service, Block releaseType)) \
    X(ostra_foundation_IEnvironmentService_setCountryCode, Flag, (Handle service, Block countryCode)) \
    X(ostra_foundation_IEnvironmentService_setLanguageCode, Flag, (Handle service, Block languageCode)) \
    X(ostra_foundation_IEnvironmentService_destroy, void, (Handle service)) \
    X(ostra_foundation_DirectorService_getService, Handle, (Handle hub)) \
    X(ostra_foundation_IDirectorService_isConfigurationAvailable, Flag, (Handle service)) \
    X(ostra_foundation_IDirectorService_getConfigurationValue_0, Block, (Handle service, Block key)) \
    X(ostra_foundation_IDirectorService_getConfigurationValue_1, Block, (Handle service, Block key, Block defaultValue)) \
    X(ostra_foundation_IDirectorService_setConfigurationValue, void, (Handle service, Block key, Block value)) \
    X(ostra_foundation_IDirectorService_resetConfigurationValue, void, (Handle service, Block key)) \
    X(ostra_foundation_IDirectorService_finalizeConfigurationCustomization, void, (Handle service, Flag configurationReady)) \
    X(ostra_foundation_IDirectorService_updateConfiguration, void, (Handle service)) \
    X(ostra_foundation_IDirectorService_listenToConfigurationUpdate, void, (Handle service, HandleRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IDirectorService_listenToNewConfigurationAvailable, void, (Handle service, HandleRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IDirectorService_dumpAllConfigurations, Block, (Handle service)) \
    X(ostra_foundation_IDirectorService_destroy, void, (Handle service)) \
    X(ostra_foundation_ApplicationLifecycleService_getService, Handle, (Handle hub)) \
    X(ostra_foundation_IApplicationLifecycleService_addEventCallback, void, (Handle service, HandleValueRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IApplicationLifecycleService_getEventAttribute, Block, (Handle service, Block key)) \
    X(ostra_foundation_IApplicationLifecycleService_getAttributeIosResumedByPushNotificationFlag, Block, ()) \
    X(ostra_foundation_IApplicationLifecycleService_getAttributeIosAppOpenedByUrl, Block, ()) \
    X(ostra_foundation_IApplicationLifecycleService_destroy, void, (Handle service)) \
    X(ostra_foundation_PlatformUser_createForUserIndex, Handle, (std::uint32_t firstPartyUserIndex)) \
    X(ostra_foundation_PlatformUser_createForUserId, Handle, (std::uint64_t firstPartyUserId)) \
    X(ostra_foundation_PlatformUserUpdateService_getService, Handle, (Handle hub)) \
    X(ostra_foundation_PlatformUserUpdateListener_getService, Handle, (Handle hub)) \
    X(ostra_foundation_IPlatformUser_getUserId, std::uint64_t, (Handle user)) \
    X(ostra_foundation_IPlatformUser_getUserIdAsString, Block, (Handle user)) \
    X(ostra_foundation_IPlatformUser_getDisplayName, Block, (Handle user)) \
    X(ostra_foundation_IPlatformUser_isValid, Flag, (Handle user)) \
    X(ostra_foundation_IPlatformUser_getFirstPartyObject, std::uint64_t, (Handle user)) \
    X(ostra_foundation_IPlatformUser_destroy, void, (Handle user)) \
    X(ostra_foundation_IPlatformUserUpdateService_updatePlatformUser, Block, (Handle service, std::uint32_t action, Handle user, std::uint32_t userIndex)) \
    X(ostra_foundation_IPlatformUserUpdateService_refreshFromMurkSDKUserList, void, (Handle service)) \
    X(ostra_foundation_IPlatformUserUpdateService_destroy, void, (Handle service)) \
    X(ostra_foundation_IPlatformUserUpdateListener_addPlatformUserUpdatedCallback, void, (Handle listener, UserUpdateRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IPlatformUserUpdateListener_detectPlatformUserList, void, (Handle listener, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IPlatformUserUpdateListener_getPlatformUserList, Block, (Handle listener, Block outPlatformUserList)) \
    X(ostra_foundation_IPlatformUserUpdateListener_destroy, void, (Handle listener)) \
    X(ostra_foundation_IdentityService_getService, Handle, (Handle hub)) \
    X(ostra_foundation_IIdentityService_getTokenInfo, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_setTokenInfo, void, (Handle service, Block info, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getPersonaInfo, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_setPersonaInfo, void, (Handle service, Block info, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getStatus, std::uint32_t, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_updateStatus, void, (Handle service, std::uint32_t status, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_addStatusUpdateCallback, void, (Handle service, ValueIndexRoutine routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IIdentityService_isAuthenticated, Flag, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getAccessToken, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_setAccessToken, void, (Handle service, Block token, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_setUserInfo, void, (Handle service, Handle user, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getTokenClientId, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getScope, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getExpirationTime, std::int64_t, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getPidId, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getPidType, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getUserId, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getPersonaId, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_isUnderage, Flag, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getTelemetryId, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getIpGeoCountryCode, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getUserCountryCode, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getAnonymousId, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getDisplayName, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getNickName, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getNamespaceName, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getPersonaVisibility, Flag, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getPersonaStatus, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getPersonaStatusReasonCode, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getPrivacyLevel, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getDateCreated, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getLastAuthenticated, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_getAuthenticationSource, Block, (Handle service, std::uint32_t userIndex)) \
    X(ostra_foundation_IIdentityService_destroy, void, (Handle service)) \
    X(ostra_foundation_NetworkService_getService, Handle, (Handle hub)) \
    X(ostra_foundation_INetworkService_getDefaultCertificateInfo, Block, (Handle service)) \
    X(ostra_foundation_INetworkService_setDefaultCertificateInfo, void, (Handle service, Block certInfo)) \
    X(ostra_foundation_INetworkService_getRpcNetworkHandler, Handle, (Handle service, Block baseUrl, Block certInfo)) \
    X(ostra_foundation_INetworkService_getRpcNetworkHandlerWithConfiguration, Handle, (Handle service, Block configurationKey, Block certInfo)) \
    X(ostra_foundation_INetworkService_createCustomRpcNetworkHandler, Handle, (Handle service, Block baseUrl, Block certInfo)) \
    X(ostra_foundation_INetworkService_idle, void, (Handle service)) \
    X(ostra_foundation_INetworkService_destroy, void, (Handle service)) \
    X(ostra_foundation_IRpcNetworkHandler_isPendingUpdate, Flag, (Handle handler)) \
    X(ostra_foundation_IRpcNetworkHandler_openStream, std::int32_t, (Handle handler, Block relativeUrl, Handle delegator, Block error)) \
    X(ostra_foundation_IRpcNetworkHandler_sendData, std::int32_t, (Handle handler, std::int32_t streamId, const void* data, std::int32_t size, Block error)) \
    X(ostra_foundation_IRpcNetworkHandler_closeStream, void, (Handle handler, std::int32_t streamId)) \
    X(ostra_foundation_IRpcNetworkHandler_getCertificateInfo, Block, (Handle handler)) \
    X(ostra_foundation_IRpcNetworkHandler_setInterceptorCallback, void, (Handle handler, Routine1 routine, GroupId group, Pointer callback)) \
    X(ostra_foundation_IRpcNetworkHandler_setGrpcCompressionOption, void, (Handle handler, Block option)) \
    X(ostra_foundation_IRpcNetworkHandler_getGrpcCompressionOption, Block, (Handle handler)) \
    X(ostra_foundation_IRpcNetworkHandler_idle, void, (Handle handler)) \
    X(ostra_foundation_IRpcNetworkHandler_getHub, Handle, (Handle handler)) \
    X(ostra_foundation_IRpcNetworkHandler_setAutoReconnectConfig, void, (Handle handler, Block config)) \
    X(ostra_foundation_IRpcNetworkHandler_getAutoReconnectConfig, Block, (Handle handler)) \
    X(ostra_foundation_IRpcNetworkHandler_destroy, void, (Handle handler)) \
    X(ostra_foundation_RpcNetworkDelegator_getNetworkHandler, Handle, (Handle delegator)) \
    X(ostra_foundation_RpcNetworkDelegator_getStreamId, std::int32_t, (Handle delegator)) \
    X(ostra_foundation_RpcNetworkDelegator_reportHeaderReceived, void, (Handle delegator, Block header, std::uint32_t size)) \
    X(ostra_foundation_RpcNetworkDelegator_reportDataReceived, void, (Handle delegator, const void* data, std::int32_t size, Block error)) \
    X(ostra_foundation_RpcNetworkDelegator_destroy, void, (Handle delegator)) \
    X(ostra_foundation_StreamContext_create, std::int32_t, (Handle context, Handle hub)) \
    X(ostra_foundation_StreamContext_isValid, Flag, (Handle context)) \
    X(ostra_foundation_StreamContext_finish, void, (Handle context)) \
    X(ostra_foundation_StreamContext_cancel, void, (Handle context)) \
    X(ostra_foundation_StreamContext_destroy, void, (Handle context))
// clang-format on
