#include "account_sdk/authentication/halde_auth_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::authentication {

namespace calls = Ostra::Foundation::Utilities::calls;
using Service = HaldeAuthService;
using Resolver = HaldeAuthService::PersonaConflictResolver;
using Retrofit = HaldeRetrofitService;
using Outcome = std::optional<Error>;

std::shared_ptr<Service> Service::createService(const std::shared_ptr<foundation::IHub>& hub) {
    return HandleObject::Make<Service>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_authentication_HaldeAuthService_createService, handle, hub);
    });
}

Service::~HaldeAuthService() { Finalise(native::ostra_authentication_HaldeAuthService_destroy); }

Outcome Service::initialize(const Text& clientId, const Text& clientSecret, const Text& cryptSecret,
                            const ConflictCallback& conflictCallback) {
    return calls::FromNative<Outcome>(calls::CallBack(native::ostra_authentication_HaldeAuthService_initialize_0,
                                                      std::tie(m_handle, clientId, clientSecret, cryptSecret),
                                                      conflictCallback, std::tuple<>()));
}

Outcome Service::initialize(const Text& clientId, const Text& intClientSecret, const Text& prodClientSecret,
                            const Text& intCryptSecret, const Text& prodCryptSecret,
                            const ConflictCallback& conflictCallback) {
    return calls::FromNative<Outcome>(calls::CallBack(
        native::ostra_authentication_HaldeAuthService_initialize_1,
        std::tie(m_handle, clientId, intClientSecret, prodClientSecret, intCryptSecret, prodCryptSecret),
        conflictCallback, std::tuple<>()));
}

void Service::login(const std::optional<LoginRequest>& request,
                    const Callback<std::optional<LoginResponse>, Outcome>& callback) {
    calls::Async(native::ostra_authentication_HaldeAuthService_login, callback, m_handle, request);
}

Text Service::getClientId() {
    return calls::Get<Text>(native::ostra_authentication_HaldeAuthService_getClientId, m_handle);
}

Text Service::getClientSecret() {
    return calls::Get<Text>(native::ostra_authentication_HaldeAuthService_getClientSecret, m_handle);
}

Text Service::getCryptSecret() {
    return calls::Get<Text>(native::ostra_authentication_HaldeAuthService_getCryptSecret, m_handle);
}

Service::Status Service::getStatus() {
    return calls::Get<Status>(native::ostra_authentication_HaldeAuthService_getStatus, m_handle);
}

std::shared_ptr<ThirdPartyRegistry> Service::getRegistry() {
    return calls::Get<std::shared_ptr<ThirdPartyRegistry>>(native::ostra_authentication_HaldeAuthService_getRegistry,
                                                           m_handle);
}

void Service::setRegistry(const std::shared_ptr<ThirdPartyRegistry>& value) {
    calls::Invoke(native::ostra_authentication_HaldeAuthService_setRegistry, m_handle, value);
}

Resolver::~PersonaConflictResolver() {
    Finalise(native::ostra_authentication_HaldeAuthService_PersonaConflictResolver_destroy);
}

std::optional<std::set<std::string>> Resolver::getConflictedPersonaIds() {
    return calls::Get<std::optional<std::set<std::string>>>(
        native::ostra_authentication_HaldeAuthService_PersonaConflictResolver_getConflictedPersonaIds, m_handle);
}

std::optional<std::map<std::string, std::set<std::string>>> Resolver::getConflictedPersonaLinks() {
    return calls::Get<std::optional<std::map<std::string, std::set<std::string>>>>(
        native::ostra_authentication_HaldeAuthService_PersonaConflictResolver_getConflictedPersonaLinks, m_handle);
}

void Resolver::resolveConflict(const Text& activePersonaId) {
    calls::Invoke(native::ostra_authentication_HaldeAuthService_PersonaConflictResolver_resolveConflict, m_handle,
                  activePersonaId);
}

void Resolver::cancelConflictResolution() {
    native::ostra_authentication_HaldeAuthService_PersonaConflictResolver_cancelConflictResolution(m_handle);
}

Text Retrofit::getGenericRetrofitGrantType() {
    return calls::Get<Text>(native::ostra_authentication_HaldeRetrofitService_getGenericRetrofitGrantType);
}

std::shared_ptr<Retrofit> Retrofit::createService(const std::shared_ptr<foundation::IHub>& hub) {
    return HandleObject::Make<Retrofit>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_authentication_HaldeRetrofitService_createService, handle, hub);
    });
}

Retrofit::~HaldeRetrofitService() { Finalise(native::ostra_authentication_HaldeRetrofitService_destroy); }

Outcome Retrofit::initialize(const Text& clientId, const Text& clientSecret, const Text& cryptSecret) {
    return calls::Get<Outcome>(native::ostra_authentication_HaldeRetrofitService_initialize_0, m_handle, clientId,
                               clientSecret, cryptSecret);
}

Outcome Retrofit::initialize(const Text& clientId, const Text& clientSecret, const Text& cryptSecret,
                             const Text& retrofitGrantType) {
    return calls::Get<Outcome>(native::ostra_authentication_HaldeRetrofitService_initialize_1, m_handle, clientId,
                               clientSecret, cryptSecret, retrofitGrantType);
}

Outcome Retrofit::initialize(const Text& clientId, const Text& intClientSecret, const Text& prodClientSecret,
                             const Text& intCryptSecret, const Text& prodCryptSecret) {
    return calls::Get<Outcome>(native::ostra_authentication_HaldeRetrofitService_initialize_2, m_handle, clientId,
                               intClientSecret, prodClientSecret, intCryptSecret, prodCryptSecret);
}

Outcome Retrofit::initialize(const Text& clientId, const Text& intClientSecret, const Text& prodClientSecret,
                             const Text& intCryptSecret, const Text& prodCryptSecret, const Text& retrofitGrantType) {
    return calls::Get<Outcome>(native::ostra_authentication_HaldeRetrofitService_initialize_3, m_handle, clientId,
                               intClientSecret, prodClientSecret, intCryptSecret, prodCryptSecret, retrofitGrantType);
}

void Retrofit::login(const std::optional<LoginRequest>& request, const ResponseCallback& callback) {
    calls::Async(native::ostra_authentication_HaldeRetrofitService_login, callback, m_handle, request);
}

void Retrofit::logout(std::uint32_t userIndex, const ResponseCallback& callback) {
    calls::Async(native::ostra_authentication_HaldeRetrofitService_logout, callback, m_handle, userIndex);
}

void Retrofit::unlink(std::uint32_t userIndex, const Text& unlinkGameToken, const ResponseCallback& callback) {
    calls::Async(native::ostra_authentication_HaldeRetrofitService_unlink_0, callback, m_handle, userIndex,
                 unlinkGameToken);
}

void Retrofit::unlink(std::uint32_t userIndex, const Text& authenticatorType, const Text& authenticatorId,
                      const ResponseCallback& callback) {
    calls::Async(native::ostra_authentication_HaldeRetrofitService_unlink_1, callback, m_handle, userIndex,
                 authenticatorType, authenticatorId);
}

Retrofit::Status Retrofit::getStatus() {
    return calls::Get<Status>(native::ostra_authentication_HaldeRetrofitService_getStatus, m_handle);
}

}  // namespace ostra::authentication
