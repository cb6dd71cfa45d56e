#include "account_sdk/authentication/lumo_auth_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::authentication {

namespace calls = Ostra::Foundation::Utilities::calls;
using Service = LumoAuthService;

std::shared_ptr<Service> Service::createService(const std::shared_ptr<ThirdPartyRegistry>& registry) {
    return HandleObject::Make<Service>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_authentication_LumoAuthService_createService, handle, registry);
    });
}

Service::~LumoAuthService() { Finalise(native::ostra_authentication_LumoAuthService_destroy); }

std::optional<Error> Service::initialize(const Text& clientId, const Text& clientSecret, const Text& cryptSecret,
                                         std::uint32_t userIndex) {
    return calls::Get<std::optional<Error>>(native::ostra_authentication_LumoAuthService_initialize, m_handle, clientId,
                                            clientSecret, cryptSecret, userIndex);
}

void Service::login(const std::optional<EmailCodeLoginRequest>& request, const ErrorCallback& callback) {
    calls::Async(native::ostra_authentication_LumoAuthService_login_0, callback, m_handle, request);
}

void Service::login(const std::optional<PhoneCodeLoginRequest>& request, const ErrorCallback& callback) {
    calls::Async(native::ostra_authentication_LumoAuthService_login_1, callback, m_handle, request);
}

void Service::registerUser(const std::optional<EmailRegisterRequest>& request, const ErrorCallback& callback) {
    calls::Async(native::ostra_authentication_LumoAuthService_registerUser_0, callback, m_handle, request);
}

void Service::registerUser(const std::optional<PhoneRegisterRequest>& request, const ErrorCallback& callback) {
    calls::Async(native::ostra_authentication_LumoAuthService_registerUser_1, callback, m_handle, request);
}

void Service::resendRegistrationCode(const std::optional<EmailResendCodeRequest>& request,
                                     const ErrorCallback& callback) {
    calls::Async(native::ostra_authentication_LumoAuthService_resendRegistrationCode_0, callback, m_handle, request);
}

void Service::resendRegistrationCode(const std::optional<PhoneResendCodeRequest>& request,
                                     const ErrorCallback& callback) {
    calls::Async(native::ostra_authentication_LumoAuthService_resendRegistrationCode_1, callback, m_handle, request);
}

void Service::logout(const ErrorCallback& callback, std::uint32_t userIndex) {
    calls::CallBack(native::ostra_authentication_LumoAuthService_logout, std::tie(m_handle), callback,
                    std::tie(userIndex));
}

void Service::requestAccessToken(const Callback<std::optional<Response>, std::optional<Error>>& callback,
                                 std::uint32_t userIndex) {
    calls::CallBack(native::ostra_authentication_LumoAuthService_requestAccessToken, std::tie(m_handle), callback,
                    std::tie(userIndex));
}

}  // namespace ostra::authentication
