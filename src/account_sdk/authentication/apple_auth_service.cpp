/*
 * Forwards Sign in with Apple to the native library. The error domain and the authenticator type
 * are static and need no service; the other calls work on the handle that createService makes from
 * a registry. The outcomes of initialize, login and logout arrive only through their callbacks, so
 * wait for one before relying on it, whereas getStatus and getUserId answer directly.
 */
#include "account_sdk/authentication/apple_auth_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::authentication::apple {

namespace calls = Ostra::Foundation::Utilities::calls;
using Service = AppleAuthService;

Text AppleAuthError::getDomain() {
    return calls::Get<Text>(native::ostra_authentication_apple_AppleAuthError_getDomain);
}

Text Service::getAuthenticatorType() {
    return calls::Get<Text>(native::ostra_authentication_apple_AppleAuthService_getAuthenticatorType);
}

std::shared_ptr<Service> Service::createService(const std::shared_ptr<ThirdPartyRegistry>& registry) {
    return HandleObject::Make<Service>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_authentication_apple_AppleAuthService_createService, handle, registry);
    });
}

Service::~AppleAuthService() { Finalise(native::ostra_authentication_apple_AppleAuthService_destroy); }

// The callback comes last here but goes ahead of the handle in calls::Async. Both credentials are
// Text, so swapping them still compiles.
void Service::initialize(const Text& clientId, const Text& clientSecret, const ErrorCallback& callback) {
    calls::Async(native::ostra_authentication_apple_AppleAuthService_initialize, callback, m_handle, clientId,
                 clientSecret);
}

void Service::login(const ErrorCallback& callback) {
    calls::Async(native::ostra_authentication_apple_AppleAuthService_login, callback, m_handle);
}

void Service::logout(const ErrorCallback& callback) {
    calls::Async(native::ostra_authentication_apple_AppleAuthService_logout, callback, m_handle);
}

ThirdPartyRegistry::AuthenticatorStatus Service::getStatus() {
    return calls::Get<ThirdPartyRegistry::AuthenticatorStatus>(
        native::ostra_authentication_apple_AppleAuthService_getStatus, m_handle);
}

// An absent id is std::nullopt, which differs from an empty string.
Text Service::getUserId() {
    return calls::Get<Text>(native::ostra_authentication_apple_AppleAuthService_getUserId, m_handle);
}

}  // namespace ostra::authentication::apple
