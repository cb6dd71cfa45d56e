#include <chrono>

#include <fmt/format.h>

#include "account_sdk/authentication/facebook_auth_service.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/account/core/logins.h"

namespace {

using namespace standins::account;
using Service = ostra::authentication::facebook::FacebookAuthService;
using Status = ostra::authentication::ThirdPartyRegistry::AuthenticatorStatus;
using Code = ostra::foundation::FoundationError::Code;
using ostra::foundation::Error;
using Outcome = std::optional<Error>;
using Text = std::optional<std::string>;

constexpr const char* kType = "facebook";
constexpr std::uint32_t kUserIndex = 0;

/// A Facebook sign-in, as an offline account would give it: the permissions asked for are granted, and the token
/// only names whom it was issued to.
struct Facebook {
    std::mutex mutex;
    Handle registry = 0;
    Text token;
    std::string userId;
    std::vector<std::string> permissions;
    bool dataAccessExpired = true;
    std::uintptr_t refreshed = 0;
};

std::shared_ptr<Facebook> StateOf(Handle service) { return DataOf<Facebook>(service); }

Status StatusOf(const Facebook& state) {
    const auto registry = RegistryOf(state.registry);
    if (!registry) return Status::UNINITIALIZED;
    const std::lock_guard lock(registry->mutex);
    return static_cast<Status>(registry->statuses[{kType, kUserIndex}]);
}

void SetStatus(const Facebook& state, Status status) {
    const auto registry = RegistryOf(state.registry);
    if (!registry) return;
    const std::lock_guard lock(registry->mutex);
    registry->statuses[{kType, kUserIndex}] = static_cast<std::uint32_t>(status);
}

std::uintptr_t Now() {
    return static_cast<std::uintptr_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

Outcome NotLoggedIn() { return FoundationFailure(Code::NOT_AUTHENTICATED, "No one is signed in with Facebook."); }

/// Completes with a text and an error, unless the test set an error for `operation`.
void Reply(Handle service, const std::string& operation, Routine2 routine, GroupId group, Pointer callback, Text text,
           Outcome error) {
    if (auto injected = Core::Get().TakeNextError(operation)) {
        error = std::move(injected);
        text.reset();
    }
    Complete(HubOf(service), group, routine, callback,
             [text, error] { return std::make_tuple(Give(text), Give(error)); });
}

/// Runs `action` on a signed-in service and replies with what it gives; refuses when no one is signed in.
template <class Action>
void WhenSignedIn(Handle service, const std::string& operation, Routine2 routine, GroupId group, Pointer callback,
                  Action action) {
    const auto state = StateOf(service);
    Text text;
    Outcome error = NotLoggedIn();
    if (state) {
        const std::lock_guard lock(state->mutex);
        if (state->token) {
            text = action(*state);
            error.reset();
        }
    }
    Reply(service, operation, routine, group, callback, text, error);
}

}  // namespace

extern "C" {

Block ostra_authentication_facebook_FacebookAuthService_getAuthenticatorType() {
    return Safely([] { return Give(std::string(kType)); });
}

std::int32_t ostra_authentication_facebook_FacebookAuthService_createService(Handle service, Handle registry) {
    return Safely([&] {
        auto state = std::make_shared<Facebook>();
        state->registry = registry;
        Core::Get().Adopt(service, {.kind = "facebook", .hub = HubOf(registry), .data = std::move(state)});
        return 0;
    });
}

void ostra_authentication_facebook_FacebookAuthService_initialize(Handle service) {
    Safely([&] {
        const auto state = StateOf(service);
        if (!state) return;
        const std::lock_guard lock(state->mutex);
        if (StatusOf(*state) == Status::UNINITIALIZED) SetStatus(*state, Status::INITIALIZED);
    });
}

void ostra_authentication_facebook_FacebookAuthService_login(Handle service, Block permissions, Routine2 routine,
                                                             GroupId group, Pointer callback) {
    Safely([&] {
        const auto asked = Take<std::optional<std::vector<std::string>>>(permissions);
        const auto state = StateOf(service);
        Text result;
        Outcome error;
        if (!state) {
            error = FoundationFailure(Code::NOT_READY, "No such service.");
        } else {
            const std::lock_guard lock(state->mutex);
            if (StatusOf(*state) == Status::UNINITIALIZED) {
                error = FoundationFailure(Code::NOT_INITIALIZED, "The sign-in has not been initialised.");
            } else {
                state->userId = fmt::format("fb-{}", service);
                state->token = fmt::format("offline-facebook-{}", service);
                state->permissions = asked.value_or(std::vector<std::string>());
                state->dataAccessExpired = false;
                state->refreshed = Now();
                SetStatus(*state, Status::LOGGED_IN);
                if (const auto registry = RegistryOf(state->registry)) {
                    const std::lock_guard registryLock(registry->mutex);
                    registry->entries[{kType, kUserIndex}] = {{"userId", state->userId}};
                }
                result = fmt::format(R"({{"userId":"{}","granted":{}}})", state->userId, state->permissions.size());
            }
        }
        if (!error && state) AnnounceEntry(state->registry, kType, 0, kUserIndex);
        Reply(service, "login", routine, group, callback, result, error);
    });
}

Block ostra_authentication_facebook_FacebookAuthService_logout(Handle service) {
    return Safely([&] {
        const auto state = StateOf(service);
        if (!state) return Give(NotLoggedIn());
        {
            const std::lock_guard lock(state->mutex);
            if (!state->token) return Give(NotLoggedIn());
            state->token.reset();
            state->permissions.clear();
            state->dataAccessExpired = true;
            SetStatus(*state, Status::INITIALIZED);
            if (const auto registry = RegistryOf(state->registry)) {
                const std::lock_guard registryLock(registry->mutex);
                registry->entries.erase({kType, kUserIndex});
            }
        }
        AnnounceEntry(state->registry, kType, 1, kUserIndex);
        return static_cast<Block>(nullptr);
    });
}

void ostra_authentication_facebook_FacebookAuthService_requestUserInfo(Handle service, Block params, Routine2 routine,
                                                                       GroupId group, Pointer callback) {
    Safely([&] {
        Discard<std::map<std::string, std::string>>(params);
        WhenSignedIn(service, "requestUserInfo", routine, group, callback, [](Facebook& state) {
            return fmt::format(R"({{"id":"{}","name":"Offline Player"}})", state.userId);
        });
    });
}

void ostra_authentication_facebook_FacebookAuthService_requestFriends(Handle service, Block params, Routine2 routine,
                                                                      GroupId group, Pointer callback) {
    Safely([&] {
        Discard<std::map<std::string, std::string>>(params);
        WhenSignedIn(service, "requestFriends", routine, group, callback,
                     [](Facebook&) { return std::string(R"({"data":[]})"); });
    });
}

std::uint32_t ostra_authentication_facebook_FacebookAuthService_getStatus(Handle service) {
    return Safely([&] {
        const auto state = StateOf(service);
        if (!state) return 0U;
        const std::lock_guard lock(state->mutex);
        return static_cast<std::uint32_t>(StatusOf(*state));
    });
}

Block ostra_authentication_facebook_FacebookAuthService_getAccessToken(Handle service) {
    return Safely([&] {
        const auto state = StateOf(service);
        if (!state) return static_cast<Block>(nullptr);
        const std::lock_guard lock(state->mutex);
        return Give(state->token);
    });
}

Block ostra_authentication_facebook_FacebookAuthService_getPermissions(Handle service) {
    return Safely([&] {
        const auto state = StateOf(service);
        if (!state) return static_cast<Block>(nullptr);
        const std::lock_guard lock(state->mutex);
        return Give(state->permissions);
    });
}

Flag ostra_authentication_facebook_FacebookAuthService_isDataAccessExpired(Handle service) {
    return Safely([&] {
        const auto state = StateOf(service);
        if (!state) return 1;
        const std::lock_guard lock(state->mutex);
        return state->dataAccessExpired ? 1 : 0;
    });
}

void ostra_authentication_facebook_FacebookAuthService_reauthorizeDataAccess(Handle service, Routine2 routine,
                                                                             GroupId group, Pointer callback) {
    Safely([&] {
        WhenSignedIn(service, "reauthorizeDataAccess", routine, group, callback, [](Facebook& state) {
            state.dataAccessExpired = false;
            state.refreshed = Now();
            return std::string(R"({"reauthorized":true})");
        });
    });
}

Block ostra_authentication_facebook_FacebookAuthService_getTokenInfo(Handle service) {
    return Safely([&] {
        const auto state = StateOf(service);
        if (!state) return static_cast<Block>(nullptr);
        const std::lock_guard lock(state->mutex);
        if (!state->token) return static_cast<Block>(nullptr);
        Service::FacebookTokenInfo info;
        info.appId = "offline-app";
        info.userId = state->userId;
        info.permissions = state->permissions;
        info.declinedPermissions = std::vector<std::string>();
        info.lastRefreshTime = state->refreshed;
        info.expirationTime = state->refreshed + 3600;
        info.dataAccessExpirationTime = state->refreshed + 90 * 24 * 3600;
        return Give(info);
    });
}

void ostra_authentication_facebook_FacebookAuthService_destroy(Handle service) {
    Safely([&] { Core::Get().Unname(service); });
}

}  // extern "C"
