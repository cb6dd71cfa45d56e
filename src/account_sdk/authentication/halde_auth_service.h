#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "account_sdk/authentication/third_party_registry.h"

namespace ostra::authentication {

/// The login service of the Halde identity system. When a login meets several personas that could be the user's, the
/// conflict listener gets a resolver, through which the caller picks the active persona or cancels.
class HaldeAuthService : public HandleObject {
public:
    enum class Status : std::uint32_t { UNINITIALIZED = 0, INITIALIZED = 1 };

    struct LoginRequest : Record<LoginRequest> {
        std::uint32_t userIndex = 0;
        Text dateOfBirth;
        Text languageCode;
        Text countryCode;

        static constexpr auto Fields() {
            return std::tuple(&LoginRequest::userIndex, &LoginRequest::dateOfBirth, &LoginRequest::languageCode,
                              &LoginRequest::countryCode);
        }
        bool operator==(const LoginRequest&) const = default;
    };
    struct LoginResponse : Record<LoginResponse> {
        std::uint32_t userIndex = 0;
        bool status = false;

        static constexpr auto Fields() { return std::tuple(&LoginResponse::userIndex, &LoginResponse::status); }
        bool operator==(const LoginResponse&) const = default;
    };

    /// The question of a persona conflict and its answer; the native side owns it.
    class PersonaConflictResolver : public HandleObject {
    public:
        using HandleObject::HandleObject;
        ~PersonaConflictResolver() override;

        [[nodiscard]] std::optional<std::set<std::string>> getConflictedPersonaIds();
        [[nodiscard]] std::optional<std::map<std::string, std::set<std::string>>> getConflictedPersonaLinks();
        void resolveConflict(const Text& activePersonaId);
        void cancelConflictResolution();
    };

    using ConflictCallback = Callback<std::shared_ptr<PersonaConflictResolver>>;

    [[nodiscard]] static std::shared_ptr<HaldeAuthService> createService(const std::shared_ptr<foundation::IHub>& hub);

    using HandleObject::HandleObject;
    ~HaldeAuthService() override;

    /// Registers the conflict listener for good and gives the native side's verdict. The five-secret form takes the
    /// integration value of each kind before the production one.
    [[nodiscard]] std::optional<Error> initialize(const Text& clientId, const Text& clientSecret,
                                                  const Text& cryptSecret, const ConflictCallback& conflictCallback);
    [[nodiscard]] std::optional<Error> initialize(const Text& clientId, const Text& intClientSecret,
                                                  const Text& prodClientSecret, const Text& intCryptSecret,
                                                  const Text& prodCryptSecret,
                                                  const ConflictCallback& conflictCallback);
    void login(const std::optional<LoginRequest>& request,
               const Callback<std::optional<LoginResponse>, std::optional<Error>>& callback);
    [[nodiscard]] Text getClientId();
    [[nodiscard]] Text getClientSecret();
    [[nodiscard]] Text getCryptSecret();
    [[nodiscard]] Status getStatus();
    [[nodiscard]] std::shared_ptr<ThirdPartyRegistry> getRegistry();
    void setRegistry(const std::shared_ptr<ThirdPartyRegistry>& value);
};

/// Logs a user index in with a game token, and undoes such links.
class HaldeRetrofitService : public HandleObject {
public:
    enum class Status : std::uint32_t { UNINITIALIZED = 0, INITIALIZED = 1 };

    struct LoginRequest : Record<LoginRequest> {
        std::uint32_t userIndex = 0;
        Text dateOfBirth;
        Text languageCode;
        Text countryCode;
        Text gameToken;

        static constexpr auto Fields() {
            return std::tuple(&LoginRequest::userIndex, &LoginRequest::dateOfBirth, &LoginRequest::languageCode,
                              &LoginRequest::countryCode, &LoginRequest::gameToken);
        }
        bool operator==(const LoginRequest&) const = default;
    };
    struct AuthResponse : Record<AuthResponse> {
        std::uint32_t userIndex = 0;
        bool status = false;

        static constexpr auto Fields() { return std::tuple(&AuthResponse::userIndex, &AuthResponse::status); }
        bool operator==(const AuthResponse&) const = default;
    };

    using ResponseCallback = Callback<std::optional<AuthResponse>, std::optional<Error>>;

    [[nodiscard]] static Text getGenericRetrofitGrantType();
    [[nodiscard]] static std::shared_ptr<HaldeRetrofitService> createService(
        const std::shared_ptr<foundation::IHub>& hub);

    using HandleObject::HandleObject;
    ~HaldeRetrofitService() override;

    [[nodiscard]] std::optional<Error> initialize(const Text& clientId, const Text& clientSecret,
                                                  const Text& cryptSecret);
    [[nodiscard]] std::optional<Error> initialize(const Text& clientId, const Text& clientSecret,
                                                  const Text& cryptSecret, const Text& retrofitGrantType);
    [[nodiscard]] std::optional<Error> initialize(const Text& clientId, const Text& intClientSecret,
                                                  const Text& prodClientSecret, const Text& intCryptSecret,
                                                  const Text& prodCryptSecret);
    [[nodiscard]] std::optional<Error> initialize(const Text& clientId, const Text& intClientSecret,
                                                  const Text& prodClientSecret, const Text& intCryptSecret,
                                                  const Text& prodCryptSecret, const Text& retrofitGrantType);
    void login(const std::optional<LoginRequest>& request, const ResponseCallback& callback);
    void logout(std::uint32_t userIndex, const ResponseCallback& callback);
    void unlink(std::uint32_t userIndex, const Text& unlinkGameToken, const ResponseCallback& callback);
    void unlink(std::uint32_t userIndex, const Text& authenticatorType, const Text& authenticatorId,
                const ResponseCallback& callback);
    [[nodiscard]] Status getStatus();
};

}  // namespace ostra::authentication
