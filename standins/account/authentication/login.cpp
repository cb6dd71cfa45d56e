#include <fmt/format.h>

#include "account_sdk/authentication/authentication_error.h"
#include "account_sdk/authentication/authentication_service.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/account/core/identity_state.h"
#include "standins/account/core/logins.h"

namespace {

using namespace standins::account;
using Service = ostra::authentication::AuthenticationService;
using Code = ostra::authentication::AuthenticationError::Code;
using ostra::foundation::Error;
using ostra::foundation::FoundationError;

struct AuthState {
    bool initialized = false;
};

using Outcome = std::optional<Error>;

/// Completes an operation of `service` with `response`, unless the test set an error for it.
template <class Response>
void Finish(Handle service, const std::string& operation, Routine2 routine, GroupId group, Pointer callback,
            std::optional<Response> response, Outcome error) {
    if (auto injected = Core::Get().TakeNextError(operation)) {
        error = std::move(injected);
        response.reset();
    }
    Complete(HubOf(service), group, routine, callback,
             [response, error] { return std::make_tuple(Give(response), Give(error)); });
}

Outcome NotInitialized() {
    return FoundationFailure(FoundationError::Code::NOT_INITIALIZED, "The service has not been initialised.");
}

/// Signs the request's user in, or says why not.
Outcome SignIn(Handle service, std::uint32_t userIndex, std::uint32_t kind) {
    const auto state = DataOf<AuthState>(service);
    if (!state || !state->initialized) return NotInitialized();
    const auto identity = IdentityOf(HubOf(service));
    if (!identity) return NotInitialized();
    {
        const std::lock_guard lock(identity->mutex);
        identity->SignIn(userIndex, fmt::format("player{}", userIndex), kind);
    }
    AnnounceStatus(HubOf(service),
                   static_cast<std::uint32_t>(ostra::foundation::IIdentityService::Status::AUTHENTICATED), userIndex);
    return std::nullopt;
}

std::optional<Service::Response> Answer(std::uint32_t userIndex, const Outcome& error) {
    Service::Response response;
    response.userIndex = userIndex;
    response.success = !error;
    return response;
}

}  // namespace

extern "C" {

std::int32_t ostra_authentication_AuthenticationService_createService(Handle service, Handle hub) {
    return Safely([&] {
        Core::Get().Adopt(service, {.kind = "auth", .hub = hub, .data = std::make_shared<AuthState>()});
        return 0;
    });
}

Block ostra_authentication_AuthenticationService_initialize(Handle service, Block config) {
    return Safely([&] {
        const auto configuration = Take<std::optional<Service::Configuration>>(config);
        const auto state = DataOf<AuthState>(service);
        if (!state) return Give(std::optional(NotInitialized()));
        if (!configuration || configuration->clientId.value_or("").empty()) {
            return Give(std::optional(
                FoundationFailure(FoundationError::Code::INVALID_ARGUMENT, "A configuration needs a client id.")));
        }
        state->initialized = true;
        return static_cast<void*>(nullptr);
    });
}

void ostra_authentication_AuthenticationService_login(Handle service, Block request, Routine2 routine, GroupId group,
                                                      Pointer callback) {
    Safely([&] {
        const auto login = Take<std::optional<Service::LoginRequest>>(request);
        const auto userIndex = login ? login->userIndex : 0;
        const auto error = login ? SignIn(service, userIndex, 2)
                                 : FoundationFailure(FoundationError::Code::INVALID_ARGUMENT, "No request.");
        Finish(service, "login", routine, group, callback, Answer(userIndex, error), error);
    });
}

void ostra_authentication_AuthenticationService_loginSilent(Handle service, Block request, Routine2 routine,
                                                            GroupId group, Pointer callback) {
    Safely([&] {
        const auto login = Take<std::optional<Service::LoginRequest>>(request);
        const auto userIndex = login ? login->userIndex : 0;
        Outcome error;
        const auto state = DataOf<AuthState>(service);
        const auto identity = IdentityOf(HubOf(service));
        if (!state || !state->initialized || !identity) {
            error = NotInitialized();
        } else {
            const std::lock_guard lock(identity->mutex);
            // Silently, only an account that logged in before comes back.
            if (identity->users[userIndex].loginKind != 2) {
                error =
                    Failure(kAuthenticationDomain, static_cast<std::uint32_t>(Code::IDENTITY_BROWSER_LOGIN_REQUIRED),
                            "No account has logged in on this user index.");
            }
        }
        Finish(service, "loginSilent", routine, group, callback, Answer(userIndex, error), error);
    });
}

void ostra_authentication_AuthenticationService_loginAnonymous(Handle service, Block request, Routine2 routine,
                                                               GroupId group, Pointer callback) {
    Safely([&] {
        const auto login = Take<std::optional<Service::LoginAnonymousRequest>>(request);
        const auto userIndex = login ? login->userIndex : 0;
        const auto error = SignIn(service, userIndex, 1);
        Finish(service, "loginAnonymous", routine, group, callback, Answer(userIndex, error), error);
    });
}

void ostra_authentication_AuthenticationService_logout(Handle service, std::uint32_t userIndex, Routine2 routine,
                                                       GroupId group, Pointer callback) {
    Safely([&] {
        Outcome error;
        const auto identity = IdentityOf(HubOf(service));
        if (!identity) {
            error = NotInitialized();
        } else {
            const std::lock_guard lock(identity->mutex);
            identity->SignOut(userIndex);
        }
        if (!error) AnnounceStatus(HubOf(service), 0, userIndex);
        Finish(service, "logout", routine, group, callback, Answer(userIndex, error), error);
    });
}

void ostra_authentication_AuthenticationService_getLastKnownLoginState(Handle service, std::uint32_t userIndex,
                                                                       Routine2 routine, GroupId group,
                                                                       Pointer callback) {
    Safely([&] {
        Service::LoginStateResponse response;
        response.userIndex = userIndex;
        if (const auto identity = IdentityOf(HubOf(service))) {
            const std::lock_guard lock(identity->mutex);
            response.state = static_cast<Service::LoginStateResponse::State>(identity->users[userIndex].loginKind);
        }
        Finish(service, "getLastKnownLoginState", routine, group, callback, std::optional(response), Outcome());
    });
}

std::uint32_t ostra_authentication_AuthenticationService_getStatus(Handle service) {
    return Safely([&] {
        const auto state = DataOf<AuthState>(service);
        return state && state->initialized ? 1U : 0U;
    });
}

void ostra_authentication_AuthenticationService_destroy(Handle service) {
    Safely([&] { Core::Get().Unname(service); });
}

}  // extern "C"
