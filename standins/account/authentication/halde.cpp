#include <fmt/format.h>

#include "account_sdk/authentication/authentication_error.h"
#include "account_sdk/authentication/halde_auth_service.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/account/core/identity_state.h"
#include "standins/account/core/logins.h"

namespace {

using namespace standins::account;
using Service = ostra::authentication::HaldeAuthService;
using Retrofit = ostra::authentication::HaldeRetrofitService;
using Code = ostra::authentication::AuthenticationError::Code;
using ostra::foundation::Error;
using ostra::foundation::FoundationError;
using Outcome = std::optional<Error>;
using Text = std::optional<std::string>;

struct HaldeState {
    std::mutex mutex;
    bool initialized = false;
    std::string clientId;
    std::string clientSecret;
    std::string cryptSecret;
    Listener conflicts;
    Handle registry = 0;
};

/// A login that waits for the caller to pick a persona.
struct Conflict {
    Handle service = 0;
    std::uint32_t userIndex = 0;
    std::set<std::string> personas;
    Routine2 routine = nullptr;
    GroupId group = 0;
    Pointer callback = nullptr;
    bool answered = false;
};

Outcome NotInitialized() {
    return FoundationFailure(FoundationError::Code::NOT_INITIALIZED, "The service has not been initialised.");
}

template <class Response>
void Answer(Handle service, Routine2 routine, GroupId group, Pointer callback, std::uint32_t userIndex, Outcome error) {
    Response response;
    response.userIndex = userIndex;
    response.status = !error;
    Complete(HubOf(service), group, routine, callback,
             [response, error] { return std::make_tuple(Give(std::optional(response)), Give(error)); });
}

void SignIn(Handle service, std::uint32_t userIndex, const std::string& name) {
    if (const auto identity = IdentityOf(HubOf(service))) {
        const std::lock_guard lock(identity->mutex);
        identity->SignIn(userIndex, name, 2);
    }
    AnnounceStatus(HubOf(service), 2, userIndex);
}

Block Initialize(Handle service, Block clientId, Block clientSecret, Block cryptSecret, Listener conflicts) {
    const auto client = TakeText(clientId);
    auto secret = TakeText(clientSecret);
    auto crypt = TakeText(cryptSecret);
    const auto state = DataOf<HaldeState>(service);
    if (!state) {
        Core::Get().Listen(0, "", conflicts);
        return Give(NotInitialized());
    }
    Core::Get().Listen(HubOf(service), fmt::format("halde.{}", service), conflicts);
    if (client.empty())
        return Give(std::optional(FoundationFailure(FoundationError::Code::INVALID_ARGUMENT, "No client id.")));
    const std::lock_guard lock(state->mutex);
    state->initialized = true;
    state->clientId = client;
    state->clientSecret = std::move(secret);
    state->cryptSecret = std::move(crypt);
    state->conflicts = conflicts;
    return nullptr;
}

void Settle(Handle resolver, const std::optional<std::string>& persona) {
    const auto conflict = DataOf<Conflict>(resolver);
    if (!conflict || conflict->answered) return;
    conflict->answered = true;
    Outcome error;
    if (!persona) {
        error = Failure(kAuthenticationDomain, static_cast<std::uint32_t>(Code::IDENTITY_LOGIN_CANCELED),
                        "The persona conflict was not resolved.");
    } else if (!conflict->personas.contains(*persona)) {
        error = Failure(kAuthenticationDomain, static_cast<std::uint32_t>(Code::PELLAR_PERSONA_ID_FAILURE),
                        "That persona was not among those in conflict.");
    } else {
        SignIn(conflict->service, conflict->userIndex, *persona);
    }
    Answer<Service::LoginResponse>(conflict->service, conflict->routine, conflict->group, conflict->callback,
                                   conflict->userIndex, error);
}

}  // namespace

namespace {

std::set<std::string> PersonasOf(Handle hub, std::uint32_t userIndex) {
    const auto choices = Core::Get().Service<HaldeChoices>(hub, "halde.personas");
    if (!choices) return {};
    const std::lock_guard lock(choices->mutex);
    return choices->personas[userIndex];
}

}  // namespace

extern "C" {

std::int32_t ostra_authentication_HaldeAuthService_createService(Handle service, Handle hub) {
    return Safely([&] {
        Core::Get().Adopt(service, {.kind = "halde", .hub = hub, .data = std::make_shared<HaldeState>()});
        return 0;
    });
}

Block ostra_authentication_HaldeAuthService_initialize_0(Handle service, Block clientId, Block clientSecret,
                                                         Block cryptSecret, HandleRoutine routine, GroupId group,
                                                         Pointer callback) {
    return Safely([&] {
        return Initialize(service, clientId, clientSecret, cryptSecret,
                          {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
    });
}

Block ostra_authentication_HaldeAuthService_initialize_1(Handle service, Block clientId, Block intClientSecret,
                                                         Block prodClientSecret, Block intCryptSecret,
                                                         Block prodCryptSecret, HandleRoutine routine, GroupId group,
                                                         Pointer callback) {
    return Safely([&] {
        // Offline is production: the integration pair is dropped.
        Discard<std::string>(intClientSecret);
        Discard<std::string>(intCryptSecret);
        return Initialize(service, clientId, prodClientSecret, prodCryptSecret,
                          {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
    });
}

void ostra_authentication_HaldeAuthService_login(Handle service, Block request, Routine2 routine, GroupId group,
                                                 Pointer callback) {
    Safely([&] {
        const auto login = Take<std::optional<Service::LoginRequest>>(request).value_or(Service::LoginRequest());
        const auto state = DataOf<HaldeState>(service);
        if (!state || !state->initialized) {
            Answer<Service::LoginResponse>(service, routine, group, callback, login.userIndex, NotInitialized());
            return;
        }
        auto personas = PersonasOf(HubOf(service), login.userIndex);
        if (personas.size() <= 1) {
            SignIn(service, login.userIndex,
                   personas.empty() ? fmt::format("halde{}", login.userIndex) : *personas.begin());
            Answer<Service::LoginResponse>(service, routine, group, callback, login.userIndex, std::nullopt);
            return;
        }
        // The login waits for the conflict listener's answer.
        auto conflict = std::make_shared<Conflict>(Conflict{.service = service,
                                                            .userIndex = login.userIndex,
                                                            .personas = std::move(personas),
                                                            .routine = routine,
                                                            .group = group,
                                                            .callback = callback});
        const auto resolver = Core::Get().Name({.kind = "resolver", .hub = HubOf(service), .data = conflict});
        const auto listener = state->conflicts;
        const auto onConflict = reinterpret_cast<HandleRoutine>(listener.routine);
        Core::Get().Post(
            HubOf(service), listener.group,
            [onConflict, pointer = listener.callback, resolver] { onConflict(pointer, resolver); }, nullptr);
    });
}

Block ostra_authentication_HaldeAuthService_getClientId(Handle service) {
    return Safely([&] {
        const auto state = DataOf<HaldeState>(service);
        return state && state->initialized ? Give(state->clientId) : nullptr;
    });
}

Block ostra_authentication_HaldeAuthService_getClientSecret(Handle service) {
    return Safely([&] {
        const auto state = DataOf<HaldeState>(service);
        return state && state->initialized ? Give(state->clientSecret) : nullptr;
    });
}

Block ostra_authentication_HaldeAuthService_getCryptSecret(Handle service) {
    return Safely([&] {
        const auto state = DataOf<HaldeState>(service);
        return state && state->initialized ? Give(state->cryptSecret) : nullptr;
    });
}

std::uint32_t ostra_authentication_HaldeAuthService_getStatus(Handle service) {
    return Safely([&] {
        const auto state = DataOf<HaldeState>(service);
        return state && state->initialized ? 1U : 0U;
    });
}

Handle ostra_authentication_HaldeAuthService_getRegistry(Handle service) {
    return Safely([&] {
        const auto state = DataOf<HaldeState>(service);
        if (!state) return 0;
        const std::lock_guard lock(state->mutex);
        if (state->registry == 0 || !Core::Get().Find(state->registry)) {
            state->registry = Core::Get().NewHandle();
            ostra_authentication_ThirdPartyRegistry_create(state->registry, HubOf(service));
        }
        return state->registry;
    });
}

void ostra_authentication_HaldeAuthService_setRegistry(Handle service, Handle registry) {
    Safely([&] {
        if (const auto state = DataOf<HaldeState>(service)) state->registry = registry;
    });
}

void ostra_authentication_HaldeAuthService_destroy(Handle service) {
    Safely([&] { Core::Get().Unname(service); });
}

Block ostra_authentication_HaldeAuthService_PersonaConflictResolver_getConflictedPersonaIds(Handle resolver) {
    return Safely([&] {
        const auto conflict = DataOf<Conflict>(resolver);
        return conflict ? Give(conflict->personas) : nullptr;
    });
}

Block ostra_authentication_HaldeAuthService_PersonaConflictResolver_getConflictedPersonaLinks(Handle resolver) {
    return Safely([&] {
        const auto conflict = DataOf<Conflict>(resolver);
        if (!conflict) return static_cast<void*>(nullptr);
        std::map<std::string, std::set<std::string>> links;
        for (const auto& persona : conflict->personas) links[persona] = {"account-of-" + persona};
        return Give(links);
    });
}

void ostra_authentication_HaldeAuthService_PersonaConflictResolver_resolveConflict(Handle resolver,
                                                                                   Block activePersonaId) {
    Safely([&] { Settle(resolver, Take<std::optional<std::string>>(activePersonaId)); });
}

void ostra_authentication_HaldeAuthService_PersonaConflictResolver_cancelConflictResolution(Handle resolver) {
    Safely([&] { Settle(resolver, std::nullopt); });
}

void ostra_authentication_HaldeAuthService_PersonaConflictResolver_destroy(Handle resolver) {
    Safely([&] {
        // A conflict that nobody answered is cancelled, so that its login still completes once.
        Settle(resolver, std::nullopt);
        Core::Get().Unname(resolver);
    });
}

// Game-token logins.

Block ostra_authentication_HaldeRetrofitService_getGenericRetrofitGrantType() {
    return Safely([] { return Give(std::string("retrofit_game_token")); });
}

std::int32_t ostra_authentication_HaldeRetrofitService_createService(Handle service, Handle hub) {
    return Safely([&] {
        Core::Get().Adopt(service, {.kind = "retrofit", .hub = hub, .data = std::make_shared<HaldeState>()});
        return 0;
    });
}

Block ostra_authentication_HaldeRetrofitService_initialize_0(Handle service, Block clientId, Block clientSecret,
                                                             Block cryptSecret) {
    return Safely([&] {
        const auto client = TakeText(clientId);
        Discard<std::string>(clientSecret);
        Discard<std::string>(cryptSecret);
        const auto state = DataOf<HaldeState>(service);
        if (!state) return Give(NotInitialized());
        if (client.empty())
            return Give(std::optional(FoundationFailure(FoundationError::Code::INVALID_ARGUMENT, "No client id.")));
        state->initialized = true;
        return static_cast<void*>(nullptr);
    });
}

Block ostra_authentication_HaldeRetrofitService_initialize_1(Handle service, Block clientId, Block clientSecret,
                                                             Block cryptSecret, Block retrofitGrantType) {
    Safely([&] { Discard<std::string>(retrofitGrantType); });
    return ostra_authentication_HaldeRetrofitService_initialize_0(service, clientId, clientSecret, cryptSecret);
}

Block ostra_authentication_HaldeRetrofitService_initialize_2(Handle service, Block clientId, Block intClientSecret,
                                                             Block prodClientSecret, Block intCryptSecret,
                                                             Block prodCryptSecret) {
    Safely([&] {
        Discard<std::string>(intClientSecret);
        Discard<std::string>(intCryptSecret);
    });
    return ostra_authentication_HaldeRetrofitService_initialize_0(service, clientId, prodClientSecret, prodCryptSecret);
}

Block ostra_authentication_HaldeRetrofitService_initialize_3(Handle service, Block clientId, Block intClientSecret,
                                                             Block prodClientSecret, Block intCryptSecret,
                                                             Block prodCryptSecret, Block retrofitGrantType) {
    Safely([&] { Discard<std::string>(retrofitGrantType); });
    return ostra_authentication_HaldeRetrofitService_initialize_2(service, clientId, intClientSecret, prodClientSecret,
                                                                  intCryptSecret, prodCryptSecret);
}

void ostra_authentication_HaldeRetrofitService_login(Handle service, Block request, Routine2 routine, GroupId group,
                                                     Pointer callback) {
    Safely([&] {
        const auto login = Take<std::optional<Retrofit::LoginRequest>>(request).value_or(Retrofit::LoginRequest());
        const auto state = DataOf<HaldeState>(service);
        Outcome error;
        if (!state || !state->initialized) {
            error = NotInitialized();
        } else if (login.gameToken.value_or("").empty()) {
            error = Failure(kAuthenticationDomain, static_cast<std::uint32_t>(Code::IDENTITY_INVALID_JWT_TOKEN),
                            "A game-token login needs a token.");
        } else {
            SignIn(service, login.userIndex, fmt::format("retrofit{}", login.userIndex));
        }
        Answer<Retrofit::AuthResponse>(service, routine, group, callback, login.userIndex, error);
    });
}

void ostra_authentication_HaldeRetrofitService_logout(Handle service, std::uint32_t userIndex, Routine2 routine,
                                                      GroupId group, Pointer callback) {
    Safely([&] {
        if (const auto identity = IdentityOf(HubOf(service))) {
            const std::lock_guard lock(identity->mutex);
            identity->SignOut(userIndex);
        }
        Answer<Retrofit::AuthResponse>(service, routine, group, callback, userIndex, std::nullopt);
    });
}

void ostra_authentication_HaldeRetrofitService_unlink_0(Handle service, std::uint32_t userIndex, Block unlinkGameToken,
                                                        Routine2 routine, GroupId group, Pointer callback) {
    Safely([&] {
        const auto token = TakeText(unlinkGameToken);
        Outcome error;
        if (token.empty()) {
            error = Failure(kAuthenticationDomain, static_cast<std::uint32_t>(Code::IDENTITY_USER_NOT_LINKED),
                            "No game token to unlink.");
        }
        Answer<Retrofit::AuthResponse>(service, routine, group, callback, userIndex, error);
    });
}

void ostra_authentication_HaldeRetrofitService_unlink_1(Handle service, std::uint32_t userIndex,
                                                        Block authenticatorType, Block authenticatorId,
                                                        Routine2 routine, GroupId group, Pointer callback) {
    Safely([&] {
        const auto type = TakeText(authenticatorType);
        const auto id = TakeText(authenticatorId);
        Outcome error;
        if (type.empty() || id.empty()) {
            error = Failure(kAuthenticationDomain, static_cast<std::uint32_t>(Code::IDENTITY_USER_NOT_LINKED),
                            "No authenticator to unlink.");
        }
        Answer<Retrofit::AuthResponse>(service, routine, group, callback, userIndex, error);
    });
}

std::uint32_t ostra_authentication_HaldeRetrofitService_getStatus(Handle service) {
    return ostra_authentication_HaldeAuthService_getStatus(service);
}

void ostra_authentication_HaldeRetrofitService_destroy(Handle service) {
    Safely([&] { Core::Get().Unname(service); });
}

}  // extern "C"
