#include <fmt/format.h>

#include "account_sdk/authentication/apple_auth_service.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/account/core/logins.h"

namespace {

using namespace standins::account;
using Status = ostra::authentication::ThirdPartyRegistry::AuthenticatorStatus;
using Code = ostra::authentication::apple::AppleAuthError::Code;
using ostra::foundation::Error;
using Outcome = std::optional<Error>;

constexpr const char* kType = "apple";
constexpr const char* kDomain = "ostra.authentication.apple";
constexpr std::uint32_t kUserIndex = 0;

struct Apple {
    std::mutex mutex;
    Handle registry = 0;
    std::optional<std::string> userId;
};

Outcome Refusal(Code code, std::string reason) {
    return Failure(kDomain, static_cast<std::uint32_t>(code), std::move(reason));
}

/// The status of the sign-in in its registry, which `change` may move; what `change` returns is the outcome.
template <class Change>
Outcome InRegistry(Handle service, Change change) {
    const auto state = DataOf<Apple>(service);
    if (!state) return Refusal(Code::INVALID_STATE, "No such service.");
    const std::lock_guard lock(state->mutex);
    const auto registry = RegistryOf(state->registry);
    if (!registry) return Refusal(Code::INVALID_STATE, "The service has no registry.");
    const std::lock_guard registryLock(registry->mutex);
    auto& status = registry->statuses[{kType, kUserIndex}];
    auto current = static_cast<Status>(status);
    auto outcome = change(*state, current);
    status = static_cast<std::uint32_t>(current);
    return outcome;
}

void Report(Handle service, const std::string& operation, Routine1 routine, GroupId group, Pointer callback,
            Outcome error) {
    if (auto injected = Core::Get().TakeNextError(operation)) error = std::move(injected);
    Complete(HubOf(service), group, routine, callback, [error] { return std::make_tuple(Give(error)); });
}

}  // namespace

extern "C" {

Block ostra_authentication_apple_AppleAuthError_getDomain() {
    return Safely([] { return Give(std::string(kDomain)); });
}

Block ostra_authentication_apple_AppleAuthError_create_0(std::uint32_t code, Block reason) {
    return Safely([&] { return Give(Failure(kDomain, code, TakeText(reason))); });
}

Block ostra_authentication_apple_AppleAuthError_create_1(std::uint32_t code, Block reason, Block cause) {
    return Safely([&] {
        auto error = Failure(kDomain, code, TakeText(reason));
        if (auto caused = Take<std::optional<Error>>(cause)) error.cause = std::move(*caused);
        return Give(error);
    });
}

Block ostra_authentication_apple_AppleAuthService_getAuthenticatorType() {
    return Safely([] { return Give(std::string(kType)); });
}

std::int32_t ostra_authentication_apple_AppleAuthService_createService(Handle service, Handle registry) {
    return Safely([&] {
        auto state = std::make_shared<Apple>();
        state->registry = registry;
        Core::Get().Adopt(service, {.kind = "apple", .hub = HubOf(registry), .data = std::move(state)});
        return 0;
    });
}

void ostra_authentication_apple_AppleAuthService_initialize(Handle service, Block clientId, Block clientSecret,
                                                            Routine1 routine, GroupId group, Pointer callback) {
    Safely([&] {
        const auto client = TakeText(clientId);
        // Offline there is no token exchange to prove the secret to.
        Discard<std::string>(clientSecret);
        const auto error = InRegistry(service, [&](Apple&, Status& status) -> Outcome {
            if (client.empty()) return Refusal(Code::NOT_INITIALIZED, "A client id is needed.");
            if (status == Status::UNINITIALIZED) status = Status::INITIALIZED;
            return std::nullopt;
        });
        Report(service, "initialize", routine, group, callback, error);
    });
}

void ostra_authentication_apple_AppleAuthService_login(Handle service, Routine1 routine, GroupId group,
                                                       Pointer callback) {
    Safely([&] {
        const auto error = InRegistry(service, [&](Apple& state, Status& status) -> Outcome {
            if (status == Status::UNINITIALIZED) return Refusal(Code::NOT_INITIALIZED, "Initialise first.");
            if (status == Status::LOGGED_IN) return Refusal(Code::ALREADY_AUTHENTICATED, "Already signed in.");
            state.userId = fmt::format("apple-{}", service);
            status = Status::LOGGED_IN;
            return std::nullopt;
        });
        Report(service, "login", routine, group, callback, error);
    });
}

void ostra_authentication_apple_AppleAuthService_logout(Handle service, Routine1 routine, GroupId group,
                                                        Pointer callback) {
    Safely([&] {
        const auto error = InRegistry(service, [&](Apple& state, Status& status) -> Outcome {
            if (status != Status::LOGGED_IN) return Refusal(Code::NOT_AUTHENTICATED, "No one is signed in.");
            state.userId.reset();
            status = Status::INITIALIZED;
            return std::nullopt;
        });
        Report(service, "logout", routine, group, callback, error);
    });
}

std::uint32_t ostra_authentication_apple_AppleAuthService_getStatus(Handle service) {
    return Safely([&] {
        std::uint32_t current = 0;
        InRegistry(service, [&](Apple&, Status& status) -> Outcome {
            current = static_cast<std::uint32_t>(status);
            return std::nullopt;
        });
        return current;
    });
}

Block ostra_authentication_apple_AppleAuthService_getUserId(Handle service) {
    return Safely([&] {
        const auto state = DataOf<Apple>(service);
        if (!state) return static_cast<Block>(nullptr);
        const std::lock_guard lock(state->mutex);
        return Give(state->userId);
    });
}

void ostra_authentication_apple_AppleAuthService_destroy(Handle service) {
    Safely([&] { Core::Get().Unname(service); });
}

}  // extern "C"
