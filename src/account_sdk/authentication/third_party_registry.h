#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "account_sdk/authentication/authentication_service.h"

namespace ostra::authentication {

/// The native registry of outside authenticators: entries (an id with text parameters, per user index), the status
/// of each authenticator type per user index, and a listener for entries that come and go. The e-mail and phone
/// login and the social sign-ins are made on one.
class ThirdPartyRegistry : public HandleObject {
public:
    enum class AuthenticatorStatus : std::uint32_t {
        UNINITIALIZED = 0,
        INITIALIZING = 1,
        INITIALIZED = 2,
        LOGGING_IN = 3,
        LOGGED_IN = 4,
        LOGGING_OUT = 5,
    };

    enum class UpdateType : std::uint32_t { ADD = 0, REMOVE = 1 };

    using Parameters = std::map<std::string, std::string>;
    using UpdateCallback = Callback<Text, UpdateType, std::uint32_t>;

    [[nodiscard]] static std::shared_ptr<ThirdPartyRegistry> create(const std::shared_ptr<foundation::IHub>& hub);

    using HandleObject::HandleObject;
    ~ThirdPartyRegistry() override;

    [[nodiscard]] AuthenticatorStatus getStatus(const Text& authenticatorType, std::uint32_t userIndex);
    /// Moves the status from one of `fromStatusSet` to `toStatus`; the native side's refusal, or absent when done.
    [[nodiscard]] std::optional<Error> setStatus(const Text& authenticatorType,
                                                 const std::optional<std::set<AuthenticatorStatus>>& fromStatusSet,
                                                 AuthenticatorStatus toStatus, std::uint32_t userIndex);
    [[nodiscard]] std::optional<Error> setStatus(const Text& authenticatorType, AuthenticatorStatus fromStatus,
                                                 AuthenticatorStatus toStatus, std::uint32_t userIndex);
    void add(const Text& id, const std::optional<Parameters>& parameters, std::uint32_t userIndex);
    void remove(const Text& id, std::uint32_t userIndex);
    void remove(const Text& id, const std::optional<Parameters>& parameters, std::uint32_t userIndex);
    /// The ids of all entries, of every user index.
    [[nodiscard]] std::optional<std::vector<std::string>> getIds();
    /// Whether the entry is there; if it is, `parameters` becomes its parameters.
    bool getParameters(const Text& id, Parameters& parameters, std::uint32_t userIndex);
    /// Hears (id, ADD or REMOVE, user index) for as long as the native registry lives.
    void addUpdateCallback(const UpdateCallback& callback);
    [[nodiscard]] std::shared_ptr<foundation::IHub> getHub();
};

/// Asks the native side for an authorisation code for the user of a user index.
class IUtilityService : public HandleObject {
public:
    static constexpr std::uint32_t kDefaultUserIndex = 0;

    struct GetAuthCodeRequest : Record<GetAuthCodeRequest> {
        std::uint32_t userIndex = 0;
        Text clientId;
        Text redirectUri;
        Text scope;
        Text authenticationSource;

        static constexpr auto Fields() {
            return std::tuple(&GetAuthCodeRequest::userIndex, &GetAuthCodeRequest::clientId,
                              &GetAuthCodeRequest::redirectUri, &GetAuthCodeRequest::scope,
                              &GetAuthCodeRequest::authenticationSource);
        }
        bool operator==(const GetAuthCodeRequest&) const = default;
    };

    struct GetAuthCodeResponse : Record<GetAuthCodeResponse> {
        Text authCode;
        std::uint32_t userIndex = 0;

        static constexpr auto Fields() {
            return std::tuple(&GetAuthCodeResponse::authCode, &GetAuthCodeResponse::userIndex);
        }
        bool operator==(const GetAuthCodeResponse&) const = default;
    };

    [[nodiscard]] static std::shared_ptr<IUtilityService> createService(const std::shared_ptr<foundation::IHub>& hub);

    using HandleObject::HandleObject;
    ~IUtilityService() override;

    void getAuthCode(const std::optional<GetAuthCodeRequest>& request,
                     const Callback<std::optional<GetAuthCodeResponse>, std::optional<Error>>& callback);
};

}  // namespace ostra::authentication
