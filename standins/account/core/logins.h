#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "standins/account/core/core.h"

namespace standins::account {

inline constexpr const char* kAuthenticationDomain = "ostra.authentication";

/// The code that the e-mail and phone login last sent to `address` (an e-mail address, or region code and number
/// joined), as a player would read it from the message; absent if none was sent.
[[nodiscard]] std::optional<std::string> SentCode(const std::string& address);
void RememberSentCode(const std::string& address, std::string code);
void ForgetSentCode(const std::string& address);

/// The registry of outside authenticators: entries by id and user index, and statuses by authenticator type and
/// user index. The sign-ins of every library change it.
struct RegistryState {
    std::mutex mutex;
    std::map<std::pair<std::string, std::uint32_t>, std::map<std::string, std::string>> entries;
    std::map<std::pair<std::string, std::uint32_t>, std::uint32_t> statuses;
};

/// The registry under `handle`, or null.
[[nodiscard]] std::shared_ptr<RegistryState> RegistryOf(Handle registry);

/// The event under which a registry's update listeners wait.
[[nodiscard]] std::string EntryEvent(Handle registry);

/// Tells the registry's update listeners that `id` was added or removed (as ThirdPartyRegistry::UpdateType).
void AnnounceEntry(Handle registry, const std::string& id, std::uint32_t type, std::uint32_t userIndex);

/// The personas that the Halde logins of a hub choose from, by user index.
struct HaldeChoices {
    std::mutex mutex;
    std::map<std::uint32_t, std::set<std::string>> personas;
};

/// The personas that a Halde login of `userIndex` on `hub` will have to choose from; more than one makes a conflict,
/// and the login then waits for the conflict listener's answer.
void SetHaldePersonas(Handle hub, std::uint32_t userIndex, std::set<std::string> personas);

}  // namespace standins::account
