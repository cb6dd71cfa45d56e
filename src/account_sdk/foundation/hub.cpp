#include "account_sdk/foundation/hub.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"
#include "account_sdk/foundation/application_lifecycle_service.h"
#include "account_sdk/foundation/director_service.h"
#include "account_sdk/foundation/environment_service.h"
#include "account_sdk/foundation/identity_service.h"
#include "account_sdk/foundation/job.h"
#include "account_sdk/foundation/logging_service.h"
#include "account_sdk/foundation/network_service.h"
#include "account_sdk/foundation/platform_user.h"
#include "account_sdk/persistence/persistence_service.h"

namespace ostra::foundation {

namespace calls = Ostra::Foundation::Utilities::calls;
using Ostra::Foundation::Utilities::ObjectStore;

std::shared_ptr<IHub> Hub::create(const std::optional<HubConfig>& config) {
    return HandleObject::Make<IHub>(
        [&](std::int32_t handle) { calls::Invoke(native::ostra_foundation_Hub_create, handle, config); });
}

IHub::~IHub() { Finalise(native::ostra_foundation_Hub_destroy); }

void IHub::idle() { native::ostra_foundation_IHub_idle(m_handle); }

void IHub::invokeCallbacks() { native::ostra_foundation_IHub_invokeCallbacks_0(m_handle); }

void IHub::invokeCallbacks(std::uint32_t groupId) {
    native::ostra_foundation_IHub_invokeCallbacks_1(m_handle, groupId);
}

void IHub::addJob(const std::shared_ptr<IJob>& job) {
    const auto handle = runtime::Require(job, "The job").GetHandle();
    ObjectStore::RemoveWeakReference(handle);
    ObjectStore::Add(handle, job);
    native::ostra_foundation_IHub_addJob(m_handle, handle);
}

std::optional<HubConfig> IHub::getConfig() {
    return calls::Get<std::optional<HubConfig>>(native::ostra_foundation_IHub_getConfig, m_handle);
}

std::shared_ptr<ILoggingService> IHub::getLoggingService() {
    return calls::Get<std::shared_ptr<ILoggingService>>(native::ostra_foundation_IHub_getLoggingService, m_handle);
}

std::shared_ptr<IDirectorService> IHub::getDirectorService() {
    return calls::Get<std::shared_ptr<IDirectorService>>(native::ostra_foundation_IHub_getDirectorService, m_handle);
}

std::shared_ptr<IApplicationLifecycleService> IHub::getApplicationLifecycleService() {
    return calls::Get<std::shared_ptr<IApplicationLifecycleService>>(
        native::ostra_foundation_IHub_getApplicationLifecycleService, m_handle);
}

std::shared_ptr<IIdentityService> IHub::getIdentityService() {
    return calls::Get<std::shared_ptr<IIdentityService>>(native::ostra_foundation_IHub_getIdentityService, m_handle);
}

std::shared_ptr<IPersistenceService> IHub::getPersistenceService() {
    return calls::Get<std::shared_ptr<IPersistenceService>>(native::ostra_foundation_IHub_getPersistenceService,
                                                            m_handle);
}

std::shared_ptr<IPlatformUserUpdateService> IHub::getPlatformUserUpdateService() {
    return calls::Get<std::shared_ptr<IPlatformUserUpdateService>>(
        native::ostra_foundation_IHub_getPlatformUserUpdateService, m_handle);
}

std::shared_ptr<IPlatformUserUpdateListener> IHub::getPlatformUserUpdateListener() {
    return calls::Get<std::shared_ptr<IPlatformUserUpdateListener>>(
        native::ostra_foundation_IHub_getPlatformUserUpdateListener, m_handle);
}

std::shared_ptr<INetworkService> IHub::getNetworkService() {
    return calls::Get<std::shared_ptr<INetworkService>>(native::ostra_foundation_IHub_getNetworkService, m_handle);
}

std::shared_ptr<IEnvironmentService> IHub::getEnvironmentService() {
    return calls::Get<std::shared_ptr<IEnvironmentService>>(native::ostra_foundation_IHub_getEnvironmentService,
                                                            m_handle);
}

}  // namespace ostra::foundation
