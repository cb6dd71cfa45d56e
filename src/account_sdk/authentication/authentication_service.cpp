/*
 * Forwards logins, logout and login-state questions to the native library through the service's
 * handle. A service is created on a hub, configured with initialize and then used for logins. Only
 * initialize and getStatus return their result directly; the logins, logout and
 * getLastKnownLoginState report through the callback they are given.
 */
#include "account_sdk/authentication/authentication_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::authentication {

namespace calls = Ostra::Foundation::Utilities::calls;
using Service = AuthenticationService;

std::shared_ptr<Service> Service::createService(const std::shared_ptr<foundation::IHub>& hub) {
    return HandleObject::Make<Service>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_authentication_AuthenticationService_createService, handle, hub);
    });
}

// Runs before the HandleObject base is destroyed, so m_handle still exists when the native service
// is released.
Service::~AuthenticationService() { Finalise(native::ostra_authentication_AuthenticationService_destroy); }

// An engaged result means failure: `if (service->initialize(config))` enters the error branch.
std::optional<Error> Service::initialize(const std::optional<Configuration>& config) {
    return calls::Get<std::optional<Error>>(native::ostra_authentication_AuthenticationService_initialize, m_handle,
                                            config);
}

void Service::loginAnonymous(const std::optional<LoginAnonymousRequest>& request, const ResponseCallback& callback) {
    calls::Async(native::ostra_authentication_AuthenticationService_loginAnonymous, callback, m_handle, request);
}

void Service::login(const std::optional<LoginRequest>& request, const ResponseCallback& callback) {
    calls::Async(native::ostra_authentication_AuthenticationService_login, callback, m_handle, request);
}

// Takes the same request and callback types as login. Only the native function differs, so mixing
// the two up still compiles.
void Service::loginSilent(const std::optional<LoginRequest>& request, const ResponseCallback& callback) {
    calls::Async(native::ostra_authentication_AuthenticationService_loginSilent, callback, m_handle, request);
}

void Service::logout(std::uint32_t userIndex, const ResponseCallback& callback) {
    calls::Async(native::ostra_authentication_AuthenticationService_logout, callback, m_handle, userIndex);
}

void Service::getLastKnownLoginState(std::uint32_t userIndex, const StateCallback& callback) {
    calls::Async(native::ostra_authentication_AuthenticationService_getLastKnownLoginState, callback, m_handle,
                 userIndex);
}

Service::Status Service::getStatus() {
    return calls::Get<Status>(native::ostra_authentication_AuthenticationService_getStatus, m_handle);
}

}  // namespace ostra::authentication
