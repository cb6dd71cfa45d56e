#include "standins/account/core/identity_state.h"

#include <fmt/format.h>

namespace standins::account {

void IdentityState::SignIn(std::uint32_t userIndex, const std::string& name, std::uint32_t kind) {
    auto& user = users[userIndex];
    IdentityRecords::TokenInfo token;
    // Offline, a token only names whom it was issued to; it opens nothing.
    token.accessToken = fmt::format("offline-token-{}-{}", userIndex, name);
    token.accessTokenType = "Bearer";
    token.pidId = fmt::format("pid-{}", name);
    token.personaId = fmt::format("persona-{}", name);
    token.userId = name;
    token.expirationTime = 3600;
    user.token = token;
    IdentityRecords::PersonaInfo persona;
    persona.personaId = token.personaId;
    persona.pidId = token.pidId;
    persona.displayName = name;
    persona.visible = true;
    user.persona = persona;
    user.status = static_cast<std::uint32_t>(IdentityRecords::Status::AUTHENTICATED);
    user.loginKind = kind;
}

void IdentityState::SignOut(std::uint32_t userIndex) {
    auto& user = users[userIndex];
    user.token.reset();
    user.persona.reset();
    user.status = static_cast<std::uint32_t>(IdentityRecords::Status::UNUSED);
    user.loginKind = 0;
}

std::shared_ptr<IdentityState> IdentityOf(Handle hub) { return Core::Get().Service<IdentityState>(hub, "identity"); }

void AnnounceStatus(Handle hub, std::uint32_t status, std::uint32_t userIndex) {
    for (const auto& listener : Core::Get().ListenersOf(hub, "identity.status")) {
        const auto routine = reinterpret_cast<ValueIndexRoutine>(listener.routine);
        Core::Get().Post(
            hub, listener.group, [=, pointer = listener.callback] { routine(pointer, status, userIndex); }, nullptr);
    }
}

}  // namespace standins::account
