#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "account_sdk/foundation/identity_service.h"
#include "standins/account/core/core.h"

namespace standins::account {

using IdentityRecords = ostra::foundation::IIdentityService;

/// Who is signed in on each user index of a hub: what logins leave and the identity service reads.
struct IdentityState {
    struct User {
        std::optional<IdentityRecords::TokenInfo> token;
        std::optional<IdentityRecords::PersonaInfo> persona;
        std::uint32_t status = 0;
        Handle platformUser = 0;
        /// 0 none, 1 anonymous, 2 a platform account.
        std::uint32_t loginKind = 0;
    };

    std::mutex mutex;
    std::map<std::uint32_t, User> users;

    /// Signs `userIndex` in as `name`, with a token that names it; `kind` as above.
    void SignIn(std::uint32_t userIndex, const std::string& name, std::uint32_t kind);
    void SignOut(std::uint32_t userIndex);
};

/// The identity state of `hub`.
[[nodiscard]] std::shared_ptr<IdentityState> IdentityOf(Handle hub);

/// Tells the hub's status listeners of a change.
void AnnounceStatus(Handle hub, std::uint32_t status, std::uint32_t userIndex);

}  // namespace standins::account
