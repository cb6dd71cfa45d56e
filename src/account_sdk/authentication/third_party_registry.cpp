#include "account_sdk/authentication/third_party_registry.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::authentication {

namespace calls = Ostra::Foundation::Utilities::calls;
using Ostra::Foundation::Utilities::MarshalUtility;
using Registry = ThirdPartyRegistry;

std::shared_ptr<Registry> Registry::create(const std::shared_ptr<foundation::IHub>& hub) {
    return HandleObject::Make<Registry>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_authentication_ThirdPartyRegistry_create, handle, hub);
    });
}

Registry::~ThirdPartyRegistry() { Finalise(native::ostra_authentication_ThirdPartyRegistry_destroy); }

Registry::AuthenticatorStatus Registry::getStatus(const Text& authenticatorType, std::uint32_t userIndex) {
    return calls::Get<AuthenticatorStatus>(native::ostra_authentication_ThirdPartyRegistry_getStatus, m_handle,
                                           authenticatorType, userIndex);
}

std::optional<Error> Registry::setStatus(const Text& authenticatorType,
                                         const std::optional<std::set<AuthenticatorStatus>>& fromStatusSet,
                                         AuthenticatorStatus toStatus, std::uint32_t userIndex) {
    return calls::Get<std::optional<Error>>(native::ostra_authentication_ThirdPartyRegistry_setStatus_0, m_handle,
                                            authenticatorType, fromStatusSet, toStatus, userIndex);
}

std::optional<Error> Registry::setStatus(const Text& authenticatorType, AuthenticatorStatus fromStatus,
                                         AuthenticatorStatus toStatus, std::uint32_t userIndex) {
    return calls::Get<std::optional<Error>>(native::ostra_authentication_ThirdPartyRegistry_setStatus_1, m_handle,
                                            authenticatorType, fromStatus, toStatus, userIndex);
}

void Registry::add(const Text& id, const std::optional<Parameters>& parameters, std::uint32_t userIndex) {
    calls::Invoke(native::ostra_authentication_ThirdPartyRegistry_add, m_handle, id, parameters, userIndex);
}

void Registry::remove(const Text& id, std::uint32_t userIndex) {
    calls::Invoke(native::ostra_authentication_ThirdPartyRegistry_remove_0, m_handle, id, userIndex);
}

void Registry::remove(const Text& id, const std::optional<Parameters>& parameters, std::uint32_t userIndex) {
    calls::Invoke(native::ostra_authentication_ThirdPartyRegistry_remove_1, m_handle, id, parameters, userIndex);
}

std::optional<std::vector<std::string>> Registry::getIds() {
    return calls::Get<std::optional<std::vector<std::string>>>(native::ostra_authentication_ThirdPartyRegistry_getIds,
                                                               m_handle);
}

bool Registry::getParameters(const Text& id, Parameters& parameters, std::uint32_t userIndex) {
    const auto function = native::ostra_authentication_ThirdPartyRegistry_getParameters.Resolve();
    void* found = nullptr;
    const bool present =
        function(m_handle, calls::ToNative(id), MarshalUtility::Serialize(parameters), userIndex, &found) != 0;
    Parameters read;
    // The answer's block is freed whatever the flag says.
    if (MarshalUtility::ReadFromBridge(found, read) && present) parameters = std::move(read);
    return present;
}

void Registry::addUpdateCallback(const UpdateCallback& callback) {
    calls::Async(native::ostra_authentication_ThirdPartyRegistry_addUpdateCallback, callback, m_handle);
}

std::shared_ptr<foundation::IHub> Registry::getHub() {
    return calls::Get<std::shared_ptr<foundation::IHub>>(native::ostra_authentication_ThirdPartyRegistry_getHub,
                                                         m_handle);
}

std::shared_ptr<IUtilityService> IUtilityService::createService(const std::shared_ptr<foundation::IHub>& hub) {
    return HandleObject::Make<IUtilityService>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_authentication_IUtilityService_createService, handle, hub);
    });
}

IUtilityService::~IUtilityService() { Finalise(native::ostra_authentication_IUtilityService_destroy); }

void IUtilityService::getAuthCode(const std::optional<GetAuthCodeRequest>& request,
                                  const Callback<std::optional<GetAuthCodeResponse>, std::optional<Error>>& callback) {
    calls::Async(native::ostra_authentication_IUtilityService_getAuthCode, callback, m_handle, request);
}

}  // namespace ostra::authentication
