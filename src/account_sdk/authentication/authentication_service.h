/*
 * Defines the records exchanged with the native login service and the calls that carry them.
 * Configuration and the requests go in, the responses come back, and each is a Record whose
 * Fields() lists pointers to its members in declaration order. The login calls and logout answer
 * through ResponseCallback, which carries an optional response beside an optional error. The
 * aliases for Text, Callback, Error and HandleObject also serve the age-compliance service, whose
 * header includes this one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/bridge/record.h"
#include "account_sdk/browser/browser_provider.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/hub.h"
#include "account_sdk/foundation/platform_user.h"

namespace ostra::authentication {

using foundation::Error;
using foundation::HandleKey;
using foundation::HandleObject;
using Ostra::Foundation::Utilities::Callback;
using Ostra::Foundation::Utilities::Record;
using Text = std::optional<std::string>;

/// The account platform's login service on a hub: configured once, then interactive, silent and anonymous logins,
/// logout and the last known login state, per user index. Outcomes come through callbacks while the hub pumps; the
/// tokens that a login leaves are read through the identity service. Secrets reach it only as the caller's
/// arguments, and it keeps none.
class AuthenticationService : public HandleObject {
public:
    // getStatus turns the native answer into this enum, so the width and the numbers are part of
    // the contract with the native side and must not be renumbered alone.
    enum class Status : std::uint32_t { UNINITIALIZED = 0, INITIALIZED = 1 };

    // Every Text starts as std::nullopt, so a setting left alone is absent, which is not the same
    // as an empty string.
    struct Configuration : Record<Configuration> {
        Text clientId;
        Text prodClientSecret;
        Text prodCryptSecret;
        Text intClientSecret;
        Text intCryptSecret;
        Text locale;
        Text redirectUrl;
        bool psEnterButtonO = false;
        Text psnClientId;
        Text psnOfflineClientId;
        // Copies of a configuration share one provider, and operator== compares the pointers: two
        // separate but identical providers make two configurations unequal.
        std::shared_ptr<browserprovider::IBrowserProvider> browserProvider;

        // A new member must be added here by hand. The defaulted operator== picks it up by itself,
        // but this tuple does not, and the two would then disagree without a compile error.
        static constexpr auto Fields() {
            return std::tuple(&Configuration::clientId, &Configuration::prodClientSecret,
                              &Configuration::prodCryptSecret, &Configuration::intClientSecret,
                              &Configuration::intCryptSecret, &Configuration::locale, &Configuration::redirectUrl,
                              &Configuration::psEnterButtonO, &Configuration::psnClientId,
                              &Configuration::psnOfflineClientId, &Configuration::browserProvider);
        }
        bool operator==(const Configuration&) const = default;
    };

    // One request type for both login and loginSilent. A default one means user index 0 with both
    // flags off and everything else absent.
    struct LoginRequest : Record<LoginRequest> {
        std::uint32_t userIndex = 0;
        std::shared_ptr<foundation::IPlatformUser> userInfo;
        Text scope;
        // The verifier and the challenge are separate inputs; nothing here derives one from the
        // other or checks that they match.
        Text codeVerifier;
        Text codeChallenge;
        Text dateOfBirth;
        Text languageCode;
        Text countryCode;
        bool guestMode = false;
        bool appendAuthSource = false;

        static constexpr auto Fields() {
            return std::tuple(&LoginRequest::userIndex, &LoginRequest::userInfo, &LoginRequest::scope,
                              &LoginRequest::codeVerifier, &LoginRequest::codeChallenge, &LoginRequest::dateOfBirth,
                              &LoginRequest::languageCode, &LoginRequest::countryCode, &LoginRequest::guestMode,
                              &LoginRequest::appendAuthSource);
        }
        bool operator==(const LoginRequest&) const = default;
    };

    // Four of the fields of LoginRequest, without the platform user, the scope, the code pair and
    // the flags. The two types are unrelated, so one cannot be passed for the other.
    struct LoginAnonymousRequest : Record<LoginAnonymousRequest> {
        std::uint32_t userIndex = 0;
        Text dateOfBirth;
        Text languageCode;
        Text countryCode;

        static constexpr auto Fields() {
            return std::tuple(&LoginAnonymousRequest::userIndex, &LoginAnonymousRequest::dateOfBirth,
                              &LoginAnonymousRequest::languageCode, &LoginAnonymousRequest::countryCode);
        }
        bool operator==(const LoginAnonymousRequest&) const = default;
    };

    // A present response can still say success = false, which is also the default. Look at the
    // error, then at whether there is a response, then at the flag. The userIndex tells apart
    // answers for different users, say 0 and 1, when one callback serves both.
    struct Response : Record<Response> {
        std::uint32_t userIndex = 0;
        bool success = false;

        static constexpr auto Fields() { return std::tuple(&Response::userIndex, &Response::success); }
        bool operator==(const Response&) const = default;
    };

    struct LoginStateResponse : Record<LoginStateResponse> {
        enum class State : std::uint32_t { UNKNOWN = 0, ANONYMOUS = 1, LUMO_ACCOUNT = 2 };

        std::uint32_t userIndex = 0;
        // Starts at UNKNOWN, so a record that nobody filled in claims neither an anonymous nor an
        // account login.
        State state = State::UNKNOWN;

        static constexpr auto Fields() {
            return std::tuple(&LoginStateResponse::userIndex, &LoginStateResponse::state);
        }
        bool operator==(const LoginStateResponse&) const = default;
    };

    using ResponseCallback = Callback<std::optional<Response>, std::optional<Error>>;
    using StateCallback = Callback<std::optional<LoginStateResponse>, std::optional<Error>>;

    /// A new native service on `hub`; start the SDK first.
    [[nodiscard]] static std::shared_ptr<AuthenticationService> createService(
        const std::shared_ptr<foundation::IHub>& hub);

    using HandleObject::HandleObject;
    ~AuthenticationService() override;

    /// Absent on success, else the native side's refusal.
    [[nodiscard]] std::optional<Error> initialize(const std::optional<Configuration>& config);

    /// Each throws InvalidOperationError for a callback without an action, before anything crosses.
    void loginAnonymous(const std::optional<LoginAnonymousRequest>& request, const ResponseCallback& callback);
    void login(const std::optional<LoginRequest>& request, const ResponseCallback& callback);
    void loginSilent(const std::optional<LoginRequest>& request, const ResponseCallback& callback);
    // Needs only the index, not a request record, and answers with the same Response as a login,
    // so success here means that the logout succeeded.
    void logout(std::uint32_t userIndex, const ResponseCallback& callback);
    void getLastKnownLoginState(std::uint32_t userIndex, const StateCallback& callback);
    [[nodiscard]] Status getStatus();
};

}  // namespace ostra::authentication
