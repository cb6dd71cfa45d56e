#include <atomic>

#include <fmt/format.h>

#include "account_sdk/authentication/authentication_error.h"
#include "account_sdk/authentication/lumo_auth_service.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/account/core/identity_state.h"
#include "standins/account/core/logins.h"

namespace {

using namespace standins::account;
using Service = ostra::authentication::LumoAuthService;
using Code = ostra::authentication::AuthenticationError::Code;
using ostra::foundation::Error;
using ostra::foundation::FoundationError;
using Outcome = std::optional<Error>;

struct LumoState {
    std::mutex mutex;
    std::set<std::uint32_t> initialized;
};

Outcome Refusal(Handle service, std::uint32_t userIndex) {
    const auto state = DataOf<LumoState>(service);
    if (!state) return FoundationFailure(FoundationError::Code::NOT_INITIALIZED, "No such service.");
    const std::lock_guard lock(state->mutex);
    if (!state->initialized.contains(userIndex)) {
        return FoundationFailure(FoundationError::Code::NOT_INITIALIZED, "The service has not been initialised.");
    }
    return std::nullopt;
}

void Report(Handle service, const std::string& operation, Routine1 routine, GroupId group, Pointer callback,
            Outcome error) {
    if (auto injected = Core::Get().TakeNextError(operation)) error = std::move(injected);
    Complete(HubOf(service), group, routine, callback, [error] { return std::make_tuple(Give(error)); });
}

/// Sends a new code to `address`.
void SendCode(const std::string& address) {
    static std::atomic<std::uint32_t> sent = 0;
    RememberSentCode(address, fmt::format("{:06}", (sent.fetch_add(1) * 7919U + 104729U) % 1'000'000U));
}

Outcome Register(Handle service, std::uint32_t userIndex, const std::string& address) {
    if (auto refusal = Refusal(service, userIndex)) return refusal;
    if (address.empty()) return FoundationFailure(FoundationError::Code::INVALID_ARGUMENT, "No address.");
    SendCode(address);
    return std::nullopt;
}

Outcome Resend(Handle service, std::uint32_t userIndex, const std::string& address) {
    if (auto refusal = Refusal(service, userIndex)) return refusal;
    if (!SentCode(address)) return FoundationFailure(FoundationError::Code::INVALID_STATUS, "Nothing was sent there.");
    SendCode(address);
    return std::nullopt;
}

/// Logs in with the code that was sent to `address`, which is good once.
Outcome LogIn(Handle service, std::uint32_t userIndex, const std::string& address, const std::string& code) {
    if (auto refusal = Refusal(service, userIndex)) return refusal;
    const auto sent = SentCode(address);
    if (!sent || code != *sent) {
        return Failure(kAuthenticationDomain, static_cast<std::uint32_t>(Code::PELLAR_INVALID_AUTH_CODE),
                       "The code is not the one that was sent.");
    }
    ForgetSentCode(address);
    const auto identity = IdentityOf(HubOf(service));
    if (!identity) return FoundationFailure(FoundationError::Code::NOT_READY, "The hub is gone.");
    {
        const std::lock_guard lock(identity->mutex);
        identity->SignIn(userIndex, address, 2);
    }
    AnnounceStatus(HubOf(service), 2, userIndex);
    return std::nullopt;
}

std::string PhoneAddress(const std::optional<std::string>& region, const std::optional<std::string>& number) {
    return region.value_or("") + number.value_or("");
}

}  // namespace

extern "C" {

std::int32_t ostra_authentication_LumoAuthService_createService(Handle service, Handle registry) {
    return Safely([&] {
        Core::Get().Adopt(service, {.kind = "lumo", .hub = HubOf(registry), .data = std::make_shared<LumoState>()});
        return 0;
    });
}

Block ostra_authentication_LumoAuthService_initialize(Handle service, Block clientId, Block clientSecret,
                                                      Block cryptSecret, std::uint32_t userIndex) {
    return Safely([&] {
        const auto client = TakeText(clientId);
        // The secrets are taken and dropped unread: offline there is nothing to prove to.
        Discard<std::string>(clientSecret);
        Discard<std::string>(cryptSecret);
        const auto state = DataOf<LumoState>(service);
        Outcome error;
        if (!state) {
            error = FoundationFailure(FoundationError::Code::NOT_INITIALIZED, "No such service.");
        } else if (client.empty()) {
            error = FoundationFailure(FoundationError::Code::INVALID_ARGUMENT, "No client id.");
        } else {
            const std::lock_guard lock(state->mutex);
            state->initialized.insert(userIndex);
        }
        return Give(error);
    });
}

void ostra_authentication_LumoAuthService_login_0(Handle service, Block request, Routine1 routine, GroupId group,
                                                  Pointer callback) {
    Safely([&] {
        const auto login =
            Take<std::optional<Service::EmailCodeLoginRequest>>(request).value_or(Service::EmailCodeLoginRequest());
        Report(service, "login", routine, group, callback,
               LogIn(service, login.userIndex, login.email.value_or(""), login.registrationCode.value_or("")));
    });
}

void ostra_authentication_LumoAuthService_login_1(Handle service, Block request, Routine1 routine, GroupId group,
                                                  Pointer callback) {
    Safely([&] {
        const auto login =
            Take<std::optional<Service::PhoneCodeLoginRequest>>(request).value_or(Service::PhoneCodeLoginRequest());
        Report(service, "login", routine, group, callback,
               LogIn(service, login.userIndex, PhoneAddress(login.regionCode, login.phoneNum),
                     login.registrationCode.value_or("")));
    });
}

void ostra_authentication_LumoAuthService_registerUser_0(Handle service, Block request, Routine1 routine, GroupId group,
                                                         Pointer callback) {
    Safely([&] {
        const auto asked =
            Take<std::optional<Service::EmailRegisterRequest>>(request).value_or(Service::EmailRegisterRequest());
        Report(service, "registerUser", routine, group, callback,
               Register(service, asked.userIndex, asked.email.value_or("")));
    });
}

void ostra_authentication_LumoAuthService_registerUser_1(Handle service, Block request, Routine1 routine, GroupId group,
                                                         Pointer callback) {
    Safely([&] {
        const auto asked =
            Take<std::optional<Service::PhoneRegisterRequest>>(request).value_or(Service::PhoneRegisterRequest());
        Report(service, "registerUser", routine, group, callback,
               Register(service, asked.userIndex, PhoneAddress(asked.regionCode, asked.phoneNum)));
    });
}

void ostra_authentication_LumoAuthService_resendRegistrationCode_0(Handle service, Block request, Routine1 routine,
                                                                   GroupId group, Pointer callback) {
    Safely([&] {
        const auto asked =
            Take<std::optional<Service::EmailResendCodeRequest>>(request).value_or(Service::EmailResendCodeRequest());
        Report(service, "resendRegistrationCode", routine, group, callback,
               Resend(service, asked.userIndex, asked.email.value_or("")));
    });
}

void ostra_authentication_LumoAuthService_resendRegistrationCode_1(Handle service, Block request, Routine1 routine,
                                                                   GroupId group, Pointer callback) {
    Safely([&] {
        const auto asked =
            Take<std::optional<Service::PhoneResendCodeRequest>>(request).value_or(Service::PhoneResendCodeRequest());
        Report(service, "resendRegistrationCode", routine, group, callback,
               Resend(service, asked.userIndex, PhoneAddress(asked.regionCode, asked.phoneNum)));
    });
}

void ostra_authentication_LumoAuthService_logout(Handle service, Routine1 routine, GroupId group, Pointer callback,
                                                 std::uint32_t userIndex) {
    Safely([&] {
        auto error = Refusal(service, userIndex);
        if (!error) {
            if (const auto identity = IdentityOf(HubOf(service))) {
                const std::lock_guard lock(identity->mutex);
                identity->SignOut(userIndex);
            }
            AnnounceStatus(HubOf(service), 0, userIndex);
        }
        Report(service, "logout", routine, group, callback, error);
    });
}

void ostra_authentication_LumoAuthService_requestAccessToken(Handle service, Routine2 routine, GroupId group,
                                                             Pointer callback, std::uint32_t userIndex) {
    Safely([&] {
        std::optional<Service::Response> response;
        auto error = Refusal(service, userIndex);
        if (!error) {
            std::optional<std::string> token;
            if (const auto identity = IdentityOf(HubOf(service))) {
                const std::lock_guard lock(identity->mutex);
                const auto& user = identity->users[userIndex];
                if (user.loginKind == 2 && user.token) token = user.token->accessToken;
            }
            if (token) {
                response.emplace();
                response->rawJsonResponse =
                    fmt::format(R"({{"access_token":"{}","token_type":"Bearer","expires_in":3600}})", *token);
            } else {
                error = FoundationFailure(FoundationError::Code::NOT_AUTHENTICATED, "No one is logged in.");
            }
        }
        Complete(HubOf(service), group, routine, callback,
                 [response, error] { return std::make_tuple(Give(response), Give(error)); });
    });
}

void ostra_authentication_LumoAuthService_destroy(Handle service) {
    Safely([&] { Core::Get().Unname(service); });
}

}  // extern "C"
