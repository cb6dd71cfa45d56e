#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "standins/account/core/core.h"

namespace standins::account {

/// A first-party platform user, as the device's platform would know it.
struct PlatformUserData {
    std::uint64_t id = 0;
    std::string name;
};

/// The first-party id of the user at first-party index 0; the others follow.
inline constexpr std::uint64_t kFirstPartyIndexBase = 0x1000;

/// The handle of the user `id`: the same while it is still named, a new one once it has been dropped. `name` names
/// a user seen for the first time.
[[nodiscard]] Handle UserHandle(std::uint64_t id, const std::string& name);

/// The user under `handle`, or null.
[[nodiscard]] std::shared_ptr<PlatformUserData> UserOf(Handle handle);

}  // namespace standins::account
