#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "account_sdk/authentication/third_party_registry.h"

namespace ostra::authentication::apple {

/// The failures of the Apple sign-in. Tell them apart by comparing an error's domain with getDomain first: a code of
/// another domain means something else.
class AppleAuthError {
public:
    [[nodiscard]] static Text getDomain();

    enum class Code : std::uint32_t {
        SIGN_IN_WITH_APPLE_FAILURE = 50000,
        NOT_INITIALIZED = 50001,
        NOT_AUTHENTICATED = 50002,
        ALREADY_AUTHENTICATED = 50003,
        INVALID_STATE = 50004,
        TOKEN_EXCHANGE_FAILURE = 50005,
    };
};

/// The Sign in with Apple, made on a registry of outside authenticators, where it is known by getAuthenticatorType.
/// No token crosses here: callers see the user id, the status and the errors. Main thread; completions arrive while
/// the hub pumps.
class AppleAuthService : public HandleObject {
public:
    using ErrorCallback = Callback<std::optional<Error>>;

    [[nodiscard]] static Text getAuthenticatorType();
    [[nodiscard]] static std::shared_ptr<AppleAuthService> createService(
        const std::shared_ptr<ThirdPartyRegistry>& registry);

    using HandleObject::HandleObject;
    ~AppleAuthService() override;

    /// The client id and secret are the caller's; nothing here keeps them.
    void initialize(const Text& clientId, const Text& clientSecret, const ErrorCallback& callback);
    void login(const ErrorCallback& callback);
    void logout(const ErrorCallback& callback);
    [[nodiscard]] ThirdPartyRegistry::AuthenticatorStatus getStatus();
    [[nodiscard]] Text getUserId();
};

}  // namespace ostra::authentication::apple
