#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"

namespace {

using namespace standins::account;
using ostra::foundation::Error;
using ostra::foundation::HubConfig;

Core& core() { return Core::Get(); }

}  // namespace

extern "C" {

void setAllocate(AllocateFunction allocate) { core().allocate = allocate; }
void setDeallocate(DeallocateFunction deallocate) { core().deallocate = deallocate; }
void CallbackHelper_setReleaseHandle(ReleaseFunction release) { core().release = release; }
void setGetUniqueHandleFunc(UniqueHandleFunction getUniqueHandle) { core().uniqueHandle = getUniqueHandle; }

Block ostra_foundation_getPackageNameBinding() {
    return Safely([] { return Give(std::string("ostra.foundation")); });
}

std::int32_t ostra_foundation_Hub_create(Handle hub, Block config) {
    return Safely([&] { return core().CreateHub(hub, Take<std::optional<HubConfig>>(config)); });
}

void ostra_foundation_Hub_destroy(Handle hub) {
    Safely([&] { core().DestroyHub(hub); });
}

void ostra_foundation_IHub_idle(Handle hub) {
    Safely([&] { core().Idle(hub); });
}

void ostra_foundation_IHub_invokeCallbacks_0(Handle hub) {
    Safely([&] { core().Pump(hub, std::nullopt); });
}

void ostra_foundation_IHub_invokeCallbacks_1(Handle hub, GroupId group) {
    Safely([&] { core().Pump(hub, group); });
}

void ostra_foundation_IHub_addJob(Handle hub, Handle job) {
    Safely([&] { core().AddJob(hub, job); });
}

Block ostra_foundation_IHub_getConfig(Handle hub) {
    return Safely([&] { return Give(core().ConfigOf(hub)); });
}

Handle ostra_foundation_IHub_getLoggingService(Handle hub) {
    return Safely([&] { return ServiceHandle(hub, "logging"); });
}
Handle ostra_foundation_IHub_getDirectorService(Handle hub) {
    return Safely([&] { return ServiceHandle(hub, "director"); });
}
Handle ostra_foundation_IHub_getApplicationLifecycleService(Handle hub) {
    return Safely([&] { return ServiceHandle(hub, "lifecycle"); });
}
Handle ostra_foundation_IHub_getIdentityService(Handle hub) {
    return Safely([&] { return ServiceHandle(hub, "identity"); });
}
Handle ostra_foundation_IHub_getPersistenceService(Handle hub) {
    return Safely([&] { return ServiceHandle(hub, "persistence"); });
}
Handle ostra_foundation_IHub_getPlatformUserUpdateService(Handle hub) {
    return Safely([&] { return ServiceHandle(hub, "userUpdates"); });
}
Handle ostra_foundation_IHub_getPlatformUserUpdateListener(Handle hub) {
    return Safely([&] { return ServiceHandle(hub, "userListener"); });
}
Handle ostra_foundation_IHub_getNetworkService(Handle hub) {
    return Safely([&] { return ServiceHandle(hub, "network"); });
}
Handle ostra_foundation_IHub_getEnvironmentService(Handle hub) {
    return Safely([&] { return ServiceHandle(hub, "environment"); });
}

Handle ostra_foundation_LoggingService_getService(Handle hub) { return ostra_foundation_IHub_getLoggingService(hub); }
Handle ostra_foundation_EnvironmentService_getService(Handle hub) {
    return ostra_foundation_IHub_getEnvironmentService(hub);
}
Handle ostra_foundation_DirectorService_getService(Handle hub) { return ostra_foundation_IHub_getDirectorService(hub); }
Handle ostra_foundation_ApplicationLifecycleService_getService(Handle hub) {
    return ostra_foundation_IHub_getApplicationLifecycleService(hub);
}
Handle ostra_foundation_PlatformUserUpdateService_getService(Handle hub) {
    return ostra_foundation_IHub_getPlatformUserUpdateService(hub);
}
Handle ostra_foundation_PlatformUserUpdateListener_getService(Handle hub) {
    return ostra_foundation_IHub_getPlatformUserUpdateListener(hub);
}
Handle ostra_foundation_IdentityService_getService(Handle hub) { return ostra_foundation_IHub_getIdentityService(hub); }
Handle ostra_foundation_NetworkService_getService(Handle hub) { return ostra_foundation_IHub_getNetworkService(hub); }
Handle ostra_foundation_PersistenceService_getService(Handle hub) {
    return ostra_foundation_IHub_getPersistenceService(hub);
}

Block ostra_foundation_FoundationError_getDomain() {
    return Safely([] { return Give(std::string(kFoundationDomain)); });
}
Block ostra_foundation_HttpError_getDomain() {
    return Safely([] { return Give(std::string("ostra.foundation.http")); });
}
Block ostra_foundation_SslError_getDomain() {
    return Safely([] { return Give(std::string("ostra.foundation.ssl")); });
}
Block ostra_foundation_SocketError_getDomain() {
    return Safely([] { return Give(std::string("ostra.foundation.socket")); });
}
Block ostra_foundation_GrpcStatusError_getDomain() {
    return Safely([] { return Give(std::string("ostra.foundation.grpc")); });
}

// Services whose wrapper ends: only that name goes; the state stays the hub's.
void ostra_foundation_ILoggingService_destroy(Handle service) {
    Safely([&] { core().Unname(service); });
}
void ostra_foundation_IEnvironmentService_destroy(Handle service) {
    Safely([&] { core().Unname(service); });
}
void ostra_foundation_IDirectorService_destroy(Handle service) {
    Safely([&] { core().Unname(service); });
}
void ostra_foundation_IApplicationLifecycleService_destroy(Handle service) {
    Safely([&] { core().Unname(service); });
}
void ostra_foundation_IPlatformUserUpdateService_destroy(Handle service) {
    Safely([&] { core().Unname(service); });
}
void ostra_foundation_IPlatformUserUpdateListener_destroy(Handle service) {
    Safely([&] { core().Unname(service); });
}
void ostra_foundation_IIdentityService_destroy(Handle service) {
    Safely([&] { core().Unname(service); });
}
void ostra_foundation_INetworkService_destroy(Handle service) {
    Safely([&] { core().Unname(service); });
}
void ostra_foundation_IPersistenceService_destroy(Handle service) {
    Safely([&] { core().Unname(service); });
}

}  // extern "C"
