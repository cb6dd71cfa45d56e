#include "account_sdk/foundation/identity_service.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"
#include "standins/account/core/identity_state.h"

namespace {

using namespace standins::account;
using Service = ostra::foundation::IIdentityService;
using Text = std::optional<std::string>;
using User = IdentityState::User;

/// Runs `action` on the state of `userIndex` under the identity state's lock; T's empty value without a hub.
template <class Action>
auto WithUser(Handle service, std::uint32_t userIndex, Action action) {
    return Safely([&] {
        const auto identity = IdentityOf(HubOf(service));
        using Result = decltype(action(std::declval<User&>()));
        if (!identity) return Result();
        const std::lock_guard lock(identity->mutex);
        return action(identity->users[userIndex]);
    });
}

/// A text field of the user's token record, as a block.
template <class Field>
Block TokenField(Handle service, std::uint32_t userIndex, Field field) {
    return WithUser(service, userIndex, [&](User& user) { return user.token ? Give((*user.token).*field) : nullptr; });
}

template <class Field>
Block PersonaField(Handle service, std::uint32_t userIndex, Field field) {
    return WithUser(service, userIndex,
                    [&](User& user) { return user.persona ? Give((*user.persona).*field) : nullptr; });
}

using Token = Service::TokenInfo;
using Persona = Service::PersonaInfo;

}  // namespace

extern "C" {

Block ostra_foundation_IIdentityService_getTokenInfo(Handle service, std::uint32_t userIndex) {
    return WithUser(service, userIndex, [](User& user) { return Give(user.token); });
}

void ostra_foundation_IIdentityService_setTokenInfo(Handle service, Block info, std::uint32_t userIndex) {
    const auto token = Safely([&] { return Take<std::optional<Token>>(info); });
    WithUser(service, userIndex, [&](User& user) { user.token = token; });
}

Block ostra_foundation_IIdentityService_getPersonaInfo(Handle service, std::uint32_t userIndex) {
    return WithUser(service, userIndex, [](User& user) { return Give(user.persona); });
}

void ostra_foundation_IIdentityService_setPersonaInfo(Handle service, Block info, std::uint32_t userIndex) {
    const auto persona = Safely([&] { return Take<std::optional<Persona>>(info); });
    WithUser(service, userIndex, [&](User& user) { user.persona = persona; });
}

std::uint32_t ostra_foundation_IIdentityService_getStatus(Handle service, std::uint32_t userIndex) {
    return WithUser(service, userIndex, [](User& user) { return user.status; });
}

void ostra_foundation_IIdentityService_updateStatus(Handle service, std::uint32_t status, std::uint32_t userIndex) {
    WithUser(service, userIndex, [&](User& user) { user.status = status; });
    Safely([&] { AnnounceStatus(HubOf(service), status, userIndex); });
}

void ostra_foundation_IIdentityService_addStatusUpdateCallback(Handle service, ValueIndexRoutine routine, GroupId group,
                                                               Pointer callback) {
    Safely([&] {
        Core::Get().Listen(HubOf(service), "identity.status",
                           {.routine = reinterpret_cast<void*>(routine), .group = group, .callback = callback});
    });
}

Flag ostra_foundation_IIdentityService_isAuthenticated(Handle service, std::uint32_t userIndex) {
    return WithUser(service, userIndex, [](User& user) {
        return user.token && user.status >= static_cast<std::uint32_t>(Service::Status::AUTHENTICATED) ? 1 : 0;
    });
}

Block ostra_foundation_IIdentityService_getAccessToken(Handle service, std::uint32_t userIndex) {
    return TokenField(service, userIndex, &Token::accessToken);
}

void ostra_foundation_IIdentityService_setAccessToken(Handle service, Block token, std::uint32_t userIndex) {
    const auto text = Safely([&] { return Take<Text>(token); });
    WithUser(service, userIndex, [&](User& user) {
        if (!user.token) user.token.emplace();
        user.token->accessToken = text;
    });
}

void ostra_foundation_IIdentityService_setUserInfo(Handle service, Handle user, std::uint32_t userIndex) {
    WithUser(service, userIndex, [&](User& state) { state.platformUser = user; });
}

Block ostra_foundation_IIdentityService_getTokenClientId(Handle service, std::uint32_t userIndex) {
    return TokenField(service, userIndex, &Token::clientId);
}
Block ostra_foundation_IIdentityService_getScope(Handle service, std::uint32_t userIndex) {
    return TokenField(service, userIndex, &Token::scope);
}
std::int64_t ostra_foundation_IIdentityService_getExpirationTime(Handle service, std::uint32_t userIndex) {
    return WithUser(service, userIndex,
                    [](User& user) { return user.token ? user.token->expirationTime : std::int64_t{0}; });
}
Block ostra_foundation_IIdentityService_getPidId(Handle service, std::uint32_t userIndex) {
    return TokenField(service, userIndex, &Token::pidId);
}
Block ostra_foundation_IIdentityService_getPidType(Handle service, std::uint32_t userIndex) {
    return TokenField(service, userIndex, &Token::pidType);
}
Block ostra_foundation_IIdentityService_getUserId(Handle service, std::uint32_t userIndex) {
    return TokenField(service, userIndex, &Token::userId);
}
Block ostra_foundation_IIdentityService_getPersonaId(Handle service, std::uint32_t userIndex) {
    return TokenField(service, userIndex, &Token::personaId);
}
Flag ostra_foundation_IIdentityService_isUnderage(Handle service, std::uint32_t userIndex) {
    return WithUser(service, userIndex, [](User& user) { return user.token && user.token->isUnderage ? 1 : 0; });
}
Block ostra_foundation_IIdentityService_getTelemetryId(Handle service, std::uint32_t userIndex) {
    return TokenField(service, userIndex, &Token::telemetryId);
}
Block ostra_foundation_IIdentityService_getIpGeoCountryCode(Handle service, std::uint32_t userIndex) {
    return TokenField(service, userIndex, &Token::ipGeoCountryCode);
}
Block ostra_foundation_IIdentityService_getUserCountryCode(Handle service, std::uint32_t userIndex) {
    return TokenField(service, userIndex, &Token::userCountryCode);
}
Block ostra_foundation_IIdentityService_getAnonymousId(Handle service, std::uint32_t userIndex) {
    return PersonaField(service, userIndex, &Persona::anonymousId);
}
Block ostra_foundation_IIdentityService_getDisplayName(Handle service, std::uint32_t userIndex) {
    return PersonaField(service, userIndex, &Persona::displayName);
}
Block ostra_foundation_IIdentityService_getNickName(Handle service, std::uint32_t userIndex) {
    return PersonaField(service, userIndex, &Persona::name);
}
Block ostra_foundation_IIdentityService_getNamespaceName(Handle service, std::uint32_t userIndex) {
    return PersonaField(service, userIndex, &Persona::namespaceName);
}
Flag ostra_foundation_IIdentityService_getPersonaVisibility(Handle service, std::uint32_t userIndex) {
    return WithUser(service, userIndex, [](User& user) { return user.persona && user.persona->visible ? 1 : 0; });
}
Block ostra_foundation_IIdentityService_getPersonaStatus(Handle service, std::uint32_t userIndex) {
    return PersonaField(service, userIndex, &Persona::status);
}
Block ostra_foundation_IIdentityService_getPersonaStatusReasonCode(Handle service, std::uint32_t userIndex) {
    return PersonaField(service, userIndex, &Persona::statusReasonCode);
}
Block ostra_foundation_IIdentityService_getPrivacyLevel(Handle service, std::uint32_t userIndex) {
    return PersonaField(service, userIndex, &Persona::privacyLevel);
}
Block ostra_foundation_IIdentityService_getDateCreated(Handle service, std::uint32_t userIndex) {
    return PersonaField(service, userIndex, &Persona::dateCreated);
}
Block ostra_foundation_IIdentityService_getLastAuthenticated(Handle service, std::uint32_t userIndex) {
    return PersonaField(service, userIndex, &Persona::lastAuthenticated);
}
Block ostra_foundation_IIdentityService_getAuthenticationSource(Handle service, std::uint32_t userIndex) {
    return PersonaField(service, userIndex, &Persona::authenticationSource);
}

}  // extern "C"
