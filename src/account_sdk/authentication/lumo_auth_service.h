#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

#include "account_sdk/authentication/third_party_registry.h"

namespace ostra::authentication {

/// Logs a user into a platform account with a one-time code sent to an e-mail address or a phone number, and
/// registers accounts the same way. Made on a registry. Every outcome comes through a callback while the hub pumps.
class LumoAuthService : public HandleObject {
public:
    struct EmailCodeLoginRequest : Record<EmailCodeLoginRequest> {
        std::uint32_t userIndex = 0;
        Text email;
        Text registrationCode;

        static constexpr auto Fields() {
            return std::tuple(&EmailCodeLoginRequest::userIndex, &EmailCodeLoginRequest::email,
                              &EmailCodeLoginRequest::registrationCode);
        }
        bool operator==(const EmailCodeLoginRequest&) const = default;
    };
    struct PhoneCodeLoginRequest : Record<PhoneCodeLoginRequest> {
        std::uint32_t userIndex = 0;
        Text phoneNum;
        Text regionCode;
        Text registrationCode;

        static constexpr auto Fields() {
            return std::tuple(&PhoneCodeLoginRequest::userIndex, &PhoneCodeLoginRequest::phoneNum,
                              &PhoneCodeLoginRequest::regionCode, &PhoneCodeLoginRequest::registrationCode);
        }
        bool operator==(const PhoneCodeLoginRequest&) const = default;
    };
    struct EmailRegisterRequest : Record<EmailRegisterRequest> {
        std::uint32_t userIndex = 0;
        Text email;
        Text dateOfBirth;
        Text languageCode;
        Text countryCode;

        static constexpr auto Fields() {
            return std::tuple(&EmailRegisterRequest::userIndex, &EmailRegisterRequest::email,
                              &EmailRegisterRequest::dateOfBirth, &EmailRegisterRequest::languageCode,
                              &EmailRegisterRequest::countryCode);
        }
        bool operator==(const EmailRegisterRequest&) const = default;
    };
    struct PhoneRegisterRequest : Record<PhoneRegisterRequest> {
        std::uint32_t userIndex = 0;
        Text phoneNum;
        Text regionCode;
        Text dateOfBirth;
        Text languageCode;
        Text countryCode;

        static constexpr auto Fields() {
            return std::tuple(&PhoneRegisterRequest::userIndex, &PhoneRegisterRequest::phoneNum,
                              &PhoneRegisterRequest::regionCode, &PhoneRegisterRequest::dateOfBirth,
                              &PhoneRegisterRequest::languageCode, &PhoneRegisterRequest::countryCode);
        }
        bool operator==(const PhoneRegisterRequest&) const = default;
    };
    struct EmailResendCodeRequest : Record<EmailResendCodeRequest> {
        std::uint32_t userIndex = 0;
        Text email;

        static constexpr auto Fields() {
            return std::tuple(&EmailResendCodeRequest::userIndex, &EmailResendCodeRequest::email);
        }
        bool operator==(const EmailResendCodeRequest&) const = default;
    };
    struct PhoneResendCodeRequest : Record<PhoneResendCodeRequest> {
        std::uint32_t userIndex = 0;
        Text phoneNum;
        Text regionCode;

        static constexpr auto Fields() {
            return std::tuple(&PhoneResendCodeRequest::userIndex, &PhoneResendCodeRequest::phoneNum,
                              &PhoneResendCodeRequest::regionCode);
        }
        bool operator==(const PhoneResendCodeRequest&) const = default;
    };
    struct Response : Record<Response> {
        Text rawJsonResponse;

        static constexpr auto Fields() { return std::tuple(&Response::rawJsonResponse); }
        bool operator==(const Response&) const = default;
    };

    using ErrorCallback = Callback<std::optional<Error>>;

    [[nodiscard]] static std::shared_ptr<LumoAuthService> createService(
        const std::shared_ptr<ThirdPartyRegistry>& registry);

    using HandleObject::HandleObject;
    ~LumoAuthService() override;

    /// The secrets are the caller's; absent on success.
    [[nodiscard]] std::optional<Error> initialize(const Text& clientId, const Text& clientSecret,
                                                  const Text& cryptSecret, std::uint32_t userIndex);
    void login(const std::optional<EmailCodeLoginRequest>& request, const ErrorCallback& callback);
    void login(const std::optional<PhoneCodeLoginRequest>& request, const ErrorCallback& callback);
    void logout(const ErrorCallback& callback, std::uint32_t userIndex);
    void registerUser(const std::optional<EmailRegisterRequest>& request, const ErrorCallback& callback);
    void registerUser(const std::optional<PhoneRegisterRequest>& request, const ErrorCallback& callback);
    void resendRegistrationCode(const std::optional<EmailResendCodeRequest>& request, const ErrorCallback& callback);
    void resendRegistrationCode(const std::optional<PhoneResendCodeRequest>& request, const ErrorCallback& callback);
    /// The access token's answer as raw JSON text, unread.
    void requestAccessToken(const Callback<std::optional<Response>, std::optional<Error>>& callback,
                            std::uint32_t userIndex);
};

}  // namespace ostra::authentication
