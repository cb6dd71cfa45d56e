#include "account_sdk/foundation/identity_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"
#include "account_sdk/foundation/platform_user.h"

namespace ostra::foundation {

namespace calls = Ostra::Foundation::Utilities::calls;
using Service = IIdentityService;
using Text = Service::Text;

Service::~IIdentityService() { Finalise(native::ostra_foundation_IIdentityService_destroy); }

std::optional<Service::TokenInfo> Service::getTokenInfo(std::uint32_t userIndex) {
    return calls::Get<std::optional<TokenInfo>>(native::ostra_foundation_IIdentityService_getTokenInfo, m_handle,
                                                userIndex);
}

void Service::setTokenInfo(const std::optional<TokenInfo>& info, std::uint32_t userIndex) {
    calls::Invoke(native::ostra_foundation_IIdentityService_setTokenInfo, m_handle, info, userIndex);
}

std::optional<Service::PersonaInfo> Service::getPersonaInfo(std::uint32_t userIndex) {
    return calls::Get<std::optional<PersonaInfo>>(native::ostra_foundation_IIdentityService_getPersonaInfo, m_handle,
                                                  userIndex);
}

void Service::setPersonaInfo(const std::optional<PersonaInfo>& info, std::uint32_t userIndex) {
    calls::Invoke(native::ostra_foundation_IIdentityService_setPersonaInfo, m_handle, info, userIndex);
}

Service::Status Service::getStatus(std::uint32_t userIndex) {
    return calls::Get<Status>(native::ostra_foundation_IIdentityService_getStatus, m_handle, userIndex);
}

void Service::updateStatus(Status status, std::uint32_t userIndex) {
    calls::Invoke(native::ostra_foundation_IIdentityService_updateStatus, m_handle, status, userIndex);
}

void Service::addStatusUpdateCallback(const StatusCallback& callback) {
    calls::Async(native::ostra_foundation_IIdentityService_addStatusUpdateCallback, callback, m_handle);
}

bool Service::isAuthenticated(std::uint32_t userIndex) {
    return calls::Get<bool>(native::ostra_foundation_IIdentityService_isAuthenticated, m_handle, userIndex);
}

Text Service::getAccessToken(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getAccessToken, m_handle, userIndex);
}

void Service::setAccessToken(const Text& token, std::uint32_t userIndex) {
    calls::Invoke(native::ostra_foundation_IIdentityService_setAccessToken, m_handle, token, userIndex);
}

void Service::setUserInfo(const std::shared_ptr<IPlatformUser>& user, std::uint32_t userIndex) {
    calls::Invoke(native::ostra_foundation_IIdentityService_setUserInfo, m_handle, user, userIndex);
}

Text Service::getTokenClientId(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getTokenClientId, m_handle, userIndex);
}

Text Service::getScope(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getScope, m_handle, userIndex);
}

std::int64_t Service::getExpirationTime(std::uint32_t userIndex) {
    return calls::Get<std::int64_t>(native::ostra_foundation_IIdentityService_getExpirationTime, m_handle, userIndex);
}

Text Service::getPidId(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getPidId, m_handle, userIndex);
}

Text Service::getPidType(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getPidType, m_handle, userIndex);
}

Text Service::getUserId(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getUserId, m_handle, userIndex);
}

Text Service::getPersonaId(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getPersonaId, m_handle, userIndex);
}

bool Service::isUnderage(std::uint32_t userIndex) {
    return calls::Get<bool>(native::ostra_foundation_IIdentityService_isUnderage, m_handle, userIndex);
}

Text Service::getTelemetryId(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getTelemetryId, m_handle, userIndex);
}

Text Service::getIpGeoCountryCode(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getIpGeoCountryCode, m_handle, userIndex);
}

Text Service::getUserCountryCode(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getUserCountryCode, m_handle, userIndex);
}

Text Service::getAnonymousId(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getAnonymousId, m_handle, userIndex);
}

Text Service::getDisplayName(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getDisplayName, m_handle, userIndex);
}

Text Service::getNickName(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getNickName, m_handle, userIndex);
}

Text Service::getNamespaceName(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getNamespaceName, m_handle, userIndex);
}

bool Service::getPersonaVisibility(std::uint32_t userIndex) {
    return calls::Get<bool>(native::ostra_foundation_IIdentityService_getPersonaVisibility, m_handle, userIndex);
}

Text Service::getPersonaStatus(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getPersonaStatus, m_handle, userIndex);
}

Text Service::getPersonaStatusReasonCode(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getPersonaStatusReasonCode, m_handle, userIndex);
}

Text Service::getPrivacyLevel(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getPrivacyLevel, m_handle, userIndex);
}

Text Service::getDateCreated(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getDateCreated, m_handle, userIndex);
}

Text Service::getLastAuthenticated(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getLastAuthenticated, m_handle, userIndex);
}

Text Service::getAuthenticationSource(std::uint32_t userIndex) {
    return calls::Get<Text>(native::ostra_foundation_IIdentityService_getAuthenticationSource, m_handle, userIndex);
}

std::shared_ptr<Service> IdentityService::getService(const std::shared_ptr<IHub>& hub) {
    return calls::Get<std::shared_ptr<Service>>(native::ostra_foundation_IdentityService_getService, hub);
}

}  // namespace ostra::foundation
