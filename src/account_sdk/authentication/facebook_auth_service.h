#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "account_sdk/authentication/third_party_registry.h"

namespace ostra::authentication::facebook {

/// The Facebook sign-in, made on a registry of outside authenticators, where it is known by getAuthenticatorType and
/// where the platform's login finds it. No token passes through here on the way to that login; the getters only
/// show what the native service holds. Main thread; completions arrive while the hub pumps.
class FacebookAuthService : public HandleObject {
public:
    struct FacebookTokenInfo : Record<FacebookTokenInfo> {
        Text appId;
        Text userId;
        std::optional<std::vector<std::string>> permissions;
        std::optional<std::vector<std::string>> declinedPermissions;
        /// Pointer-sized values that pass through unread, both ways.
        std::uintptr_t lastRefreshTime = 0;
        std::uintptr_t expirationTime = 0;
        std::uintptr_t dataAccessExpirationTime = 0;

        static constexpr auto Fields() {
            return std::tuple(&FacebookTokenInfo::appId, &FacebookTokenInfo::userId, &FacebookTokenInfo::permissions,
                              &FacebookTokenInfo::declinedPermissions, &FacebookTokenInfo::lastRefreshTime,
                              &FacebookTokenInfo::expirationTime, &FacebookTokenInfo::dataAccessExpirationTime);
        }
        bool operator==(const FacebookTokenInfo&) const = default;
    };

    using Parameters = std::map<std::string, std::string>;
    using TextCallback = Callback<Text, std::optional<Error>>;

    [[nodiscard]] static Text getAuthenticatorType();
    /// A new native service on `registry`; each call makes another.
    [[nodiscard]] static std::shared_ptr<FacebookAuthService> createService(
        const std::shared_ptr<ThirdPartyRegistry>& registry);

    using HandleObject::HandleObject;
    ~FacebookAuthService() override;

    void initialize();
    /// A list that holds an absent permission cannot be written, and none is sent.
    void login(const std::optional<std::vector<Text>>& permissions, const TextCallback& callback);
    [[nodiscard]] std::optional<Error> logout();
    void requestUserInfo(const std::optional<Parameters>& _params, const TextCallback& callback);
    void requestFriends(const std::optional<Parameters>& _params, const TextCallback& callback);
    [[nodiscard]] ThirdPartyRegistry::AuthenticatorStatus getStatus();
    [[nodiscard]] Text getAccessToken();
    [[nodiscard]] std::optional<std::vector<std::string>> getPermissions();
    [[nodiscard]] bool isDataAccessExpired();
    void reauthorizeDataAccess(const TextCallback& callback);
    [[nodiscard]] std::optional<FacebookTokenInfo> getTokenInfo();
};

}  // namespace ostra::authentication::facebook
