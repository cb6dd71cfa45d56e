/*
 * Forwards Facebook login, user and friend requests, and token questions to the native library.
 * After createService on a registry, initialize comes before login. Login, the two requests and
 * reauthorizeDataAccess answer through a TextCallback, while logout and the getters return their
 * result directly. No state is kept in the wrapper beyond its handle, so permissions, token and
 * status are asked for afresh at each call.
 */
#include "account_sdk/authentication/facebook_auth_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::authentication::facebook {

namespace calls = Ostra::Foundation::Utilities::calls;
using Service = FacebookAuthService;

Text Service::getAuthenticatorType() {
    return calls::Get<Text>(native::ostra_authentication_facebook_FacebookAuthService_getAuthenticatorType);
}

std::shared_ptr<Service> Service::createService(const std::shared_ptr<ThirdPartyRegistry>& registry) {
    return HandleObject::Make<Service>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_authentication_facebook_FacebookAuthService_createService, handle, registry);
    });
}

Service::~FacebookAuthService() { Finalise(native::ostra_authentication_facebook_FacebookAuthService_destroy); }

// Only the handle crosses, so no calls helper is needed. There is no result and no callback,
// unlike the Apple service's initialize, so this call itself tells the caller nothing of its
// outcome.
void Service::initialize() { native::ostra_authentication_facebook_FacebookAuthService_initialize(m_handle); }

void Service::login(const std::optional<std::vector<Text>>& permissions, const TextCallback& callback) {
    calls::Async(native::ostra_authentication_facebook_FacebookAuthService_login, callback, m_handle, permissions);
}

// Finishes without a callback, unlike the Apple logout: std::nullopt means success, a value is the
// error.
std::optional<Error> Service::logout() {
    return calls::Get<std::optional<Error>>(native::ostra_authentication_facebook_FacebookAuthService_logout, m_handle);
}

// Absent parameters and an empty set are different values, and the argument is passed on without
// filling in defaults.
void Service::requestUserInfo(const std::optional<Parameters>& _params, const TextCallback& callback) {
    calls::Async(native::ostra_authentication_facebook_FacebookAuthService_requestUserInfo, callback, m_handle,
                 _params);
}

void Service::requestFriends(const std::optional<Parameters>& _params, const TextCallback& callback) {
    calls::Async(native::ostra_authentication_facebook_FacebookAuthService_requestFriends, callback, m_handle, _params);
}

ThirdPartyRegistry::AuthenticatorStatus Service::getStatus() {
    return calls::Get<ThirdPartyRegistry::AuthenticatorStatus>(
        native::ostra_authentication_facebook_FacebookAuthService_getStatus, m_handle);
}

Text Service::getAccessToken() {
    return calls::Get<Text>(native::ostra_authentication_facebook_FacebookAuthService_getAccessToken, m_handle);
}

// An absent list differs from an empty one, so test the optional before looping. The elements are
// plain strings here, whereas login accepts elements that may themselves be absent.
std::optional<std::vector<std::string>> Service::getPermissions() {
    return calls::Get<std::optional<std::vector<std::string>>>(
        native::ostra_authentication_facebook_FacebookAuthService_getPermissions, m_handle);
}

bool Service::isDataAccessExpired() {
    return calls::Get<bool>(native::ostra_authentication_facebook_FacebookAuthService_isDataAccessExpired, m_handle);
}

void Service::reauthorizeDataAccess(const TextCallback& callback) {
    calls::Async(native::ostra_authentication_facebook_FacebookAuthService_reauthorizeDataAccess, callback, m_handle);
}

// The whole record may be absent; test it before reading a field.
std::optional<Service::FacebookTokenInfo> Service::getTokenInfo() {
    return calls::Get<std::optional<FacebookTokenInfo>>(
        native::ostra_authentication_facebook_FacebookAuthService_getTokenInfo, m_handle);
}

}  // namespace ostra::authentication::facebook
