#pragma once

#include "account_sdk/bridge/entry_points/foundation_services.h"
#include "account_sdk/bridge/entry_points/persistence.h"
#include "account_sdk/bridge/entry_points/types.h"

// The entry points of "OstraFoundation": X(name, result, (parameters)), each written once. The managed side makes an
// engine::EntryPoint of each (native.h), and the stand-in declares and defines the same functions.
// clang-format off
#define OSTRA_FOUNDATION_ENTRY_POINTS(X) \
    X(setAllocate, void, (AllocateFunction allocate)) \
    X(setDeallocate, void, (DeallocateFunction deallocate)) \
    X(CallbackHelper_setReleaseHandle, void, (ReleaseFunction release)) \
    X(setGetUniqueHandleFunc, void, (UniqueHandleFunction getUniqueHandle)) \
    X(ostra_foundation_getPackageNameBinding, Block, ()) \
    X(ostra_foundation_Hub_create, std::int32_t, (Handle hub, Block config)) \
    X(ostra_foundation_Hub_destroy, void, (Handle hub)) \
    X(ostra_foundation_IHub_idle, void, (Handle hub)) \
    X(ostra_foundation_IHub_invokeCallbacks_0, void, (Handle hub)) \
    X(ostra_foundation_IHub_invokeCallbacks_1, void, (Handle hub, GroupId group)) \
    X(ostra_foundation_IHub_addJob, void, (Handle hub, Handle job)) \
    X(ostra_foundation_IHub_getConfig, Block, (Handle hub)) \
    X(ostra_foundation_IHub_getLoggingService, Handle, (Handle hub)) \
    X(ostra_foundation_IHub_getDirectorService, Handle, (Handle hub)) \
    X(ostra_foundation_IHub_getApplicationLifecycleService, Handle, (Handle hub)) \
    X(ostra_foundation_IHub_getIdentityService, Handle, (Handle hub)) \
    X(ostra_foundation_IHub_getPersistenceService, Handle, (Handle hub)) \
    X(ostra_foundation_IHub_getPlatformUserUpdateService, Handle, (Handle hub)) \
    X(ostra_foundation_IHub_getPlatformUserUpdateListener, Handle, (Handle hub)) \
    X(ostra_foundation_IHub_getNetworkService, Handle, (Handle hub)) \
    X(ostra_foundation_IHub_getEnvironmentService, Handle, (Handle hub)) \
    X(ostra_foundation_FoundationError_getDomain, Block, ()) \
    X(ostra_foundation_HttpError_getDomain, Block, ()) \
    X(ostra_foundation_SslError_getDomain, Block, ()) \
    X(ostra_foundation_SocketError_getDomain, Block, ()) \
    X(ostra_foundation_GrpcStatusError_getDomain, Block, ()) \
    OSTRA_FOUNDATION_SERVICE_ENTRY_POINTS(X) \
    OSTRA_PERSISTENCE_ENTRY_POINTS(X)
// clang-format on
