/*
 * Declares the managed face of the native identity service, where calls address one signed-in user
 * by an index that defaults to slot 0. IdentityService::getService yields the service object for a
 * hub, and its calls then read or write that user's state. Two records carry the state in bulk,
 * TokenInfo for the token and PersonaInfo for the persona, while the later getters return one
 * value per call. Absent text is nullopt throughout, but numbers and flags have no absent form.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "account_sdk/bridge/callback.h"
#include "account_sdk/bridge/record.h"
#include "account_sdk/foundation/hub.h"

namespace ostra::foundation {

// A declaration is enough here, because setUserInfo only names a shared_ptr to it; code that looks
// inside a platform user needs the full type.
class IPlatformUser;

/// Who is signed in on each local user slot, the user index: tokens, persona, status and platform user. Everything
/// lives on the native side; nothing is copied here. Secrets read from it are the caller's to keep out of logs.
class IIdentityService : public HandleObject {
public:
    // The largest 32-bit value, so it cannot be mistaken for the default slot 0.
    static constexpr std::uint32_t kInvalidUserIndex = 0xFFFF'FFFF;
    static constexpr std::uint32_t kDefaultUserIndex = 0;

    // The numbers are written out because a status is shared with the native side as a 32-bit
    // value; renumbering one side alone would change its meaning.
    enum class Status : std::uint32_t {
        UNUSED = 0,
        AUTHENTICATING = 1,
        AUTHENTICATED = 2,
        REFRESHING = 3,
        REFRESHED = 4,
        READY = 5,
    };

    enum class Version : std::uint32_t { IDENTITY_UNKNOWN = 0, IDENTITY_2_0 = 1, IDENTITY_2_1 = 2 };

    using Text = std::optional<std::string>;

    // Fields() lists the members in declaration order. A new member has to be added there as well,
    // or the defaulted comparison would see it while the field list would not.
    struct TokenInfo : Ostra::Foundation::Utilities::Record<TokenInfo> {
        // Both texts are optional, and nullopt does not equal an empty string, so two
        // authenticators that differ only in that compare unequal.
        struct Authenticator : Ostra::Foundation::Utilities::Record<Authenticator> {
            Text type;
            Text pidId;

            static constexpr auto Fields() { return std::tuple(&Authenticator::type, &Authenticator::pidId); }
            bool operator==(const Authenticator&) const = default;
        };

        Text accessToken;
        Text accessTokenType;
        Text clientId;
        Text productId;
        Text scope;
        // Not optional, so a record that was never filled in and one that really holds 0 look the
        // same.
        std::int64_t expirationTime = 0;
        Text pidId;
        Text pidType;
        Text userId;
        Text personaId;
        // False is also the value of a fresh record, so by itself it does not show that the age
        // was ever reported.
        bool isUnderage = false;
        Text telemetryId;
        Text ipGeoCountryCode;
        Text userCountryCode;
        /// A zero slot in the list reads as an absent authenticator.
        std::optional<std::vector<std::optional<Authenticator>>> authenticators;

        // The order matters and the compiler guards little of it: swapping clientId and productId
        // still compiles, since both are pointers to Text members. The list has 15 entries, with
        // expirationTime sixth.
        static constexpr auto Fields() {
            return std::tuple(&TokenInfo::accessToken, &TokenInfo::accessTokenType, &TokenInfo::clientId,
                              &TokenInfo::productId, &TokenInfo::scope, &TokenInfo::expirationTime, &TokenInfo::pidId,
                              &TokenInfo::pidType, &TokenInfo::userId, &TokenInfo::personaId, &TokenInfo::isUnderage,
                              &TokenInfo::telemetryId, &TokenInfo::ipGeoCountryCode, &TokenInfo::userCountryCode,
                              &TokenInfo::authenticators);
        }
        // Compares member by member, so an absent authenticator list differs from an empty one,
        // while two absent entries at the same position are equal.
        bool operator==(const TokenInfo&) const = default;
    };

    // Repeats personaId and pidId from TokenInfo; nothing in these types keeps the two copies in
    // step.
    struct PersonaInfo : Ostra::Foundation::Utilities::Record<PersonaInfo> {
        Text personaId;
        Text pidId;
        Text anonymousId;
        Text displayName;
        Text name;
        Text namespaceName;
        bool visible = false;
        // Free text about the persona, unrelated to the Status enum, which follows the sign-in of
        // a user index.
        Text status;
        Text statusReasonCode;
        Text privacyLevel;
        // This date and lastAuthenticated are kept as text and not parsed here, unlike the numeric
        // expirationTime of the token.
        Text dateCreated;
        Text lastAuthenticated;
        Text authenticationSource;

        static constexpr auto Fields() {
            return std::tuple(&PersonaInfo::personaId, &PersonaInfo::pidId, &PersonaInfo::anonymousId,
                              &PersonaInfo::displayName, &PersonaInfo::name, &PersonaInfo::namespaceName,
                              &PersonaInfo::visible, &PersonaInfo::status, &PersonaInfo::statusReasonCode,
                              &PersonaInfo::privacyLevel, &PersonaInfo::dateCreated, &PersonaInfo::lastAuthenticated,
                              &PersonaInfo::authenticationSource);
        }
        bool operator==(const PersonaInfo&) const = default;
    };

    /// Published for the scripts; no operation here takes it.
    struct GetAuthCodeRequest : Ostra::Foundation::Utilities::Record<GetAuthCodeRequest> {
        // Starts at the same slot as kDefaultUserIndex.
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

    // The user index comes second here but first in GetAuthCodeRequest, so the two field lists
    // cannot be swapped.
    struct GetAuthCodeResponse : Ostra::Foundation::Utilities::Record<GetAuthCodeResponse> {
        Text authCode;
        std::uint32_t userIndex = 0;

        static constexpr auto Fields() {
            return std::tuple(&GetAuthCodeResponse::authCode, &GetAuthCodeResponse::userIndex);
        }
        bool operator==(const GetAuthCodeResponse&) const = default;
    };

    using StatusCallback = Ostra::Foundation::Utilities::Callback<Status, std::uint32_t>;

    using HandleObject::HandleObject;
    ~IIdentityService() override;

    // The record comes back by value, so changing it leaves the service as it was; an edit is a
    // read, a change to the copy and a call to setTokenInfo.
    [[nodiscard]] std::optional<TokenInfo> getTokenInfo(std::uint32_t userIndex = kDefaultUserIndex);
    // The index stands last because only trailing parameters can have defaults.
    void setTokenInfo(const std::optional<TokenInfo>& info, std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] std::optional<PersonaInfo> getPersonaInfo(std::uint32_t userIndex = kDefaultUserIndex);
    void setPersonaInfo(const std::optional<PersonaInfo>& info, std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Status getStatus(std::uint32_t userIndex = kDefaultUserIndex);
    // Status is a scoped enum, so swapping the two arguments does not compile although both are 32
    // bits wide.
    void updateStatus(Status status, std::uint32_t userIndex = kDefaultUserIndex);
    /// Hears (status, user index) for each change, for as long as the native service lives.
    void addStatusUpdateCallback(const StatusCallback& callback);
    [[nodiscard]] bool isAuthenticated(std::uint32_t userIndex = kDefaultUserIndex);
    // Test the result before using it: dereferencing an empty optional is undefined behaviour.
    [[nodiscard]] Text getAccessToken(std::uint32_t userIndex = kDefaultUserIndex);
    void setAccessToken(const Text& token, std::uint32_t userIndex = kDefaultUserIndex);
    void setUserInfo(const std::shared_ptr<IPlatformUser>& user, std::uint32_t userIndex = kDefaultUserIndex);

    // This getter and those below are separate calls, so values read one after another may
    // straddle a change of user or token. Use getTokenInfo or getPersonaInfo for values that
    // belong together.
    [[nodiscard]] Text getTokenClientId(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getScope(std::uint32_t userIndex = kDefaultUserIndex);
    // A plain number, with no separate answer for a missing token.
    [[nodiscard]] std::int64_t getExpirationTime(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getPidId(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getPidType(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getUserId(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getPersonaId(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] bool isUnderage(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getTelemetryId(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getIpGeoCountryCode(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getUserCountryCode(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getAnonymousId(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getDisplayName(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getNickName(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getNamespaceName(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] bool getPersonaVisibility(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getPersonaStatus(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getPersonaStatusReasonCode(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getPrivacyLevel(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getDateCreated(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getLastAuthenticated(std::uint32_t userIndex = kDefaultUserIndex);
    [[nodiscard]] Text getAuthenticationSource(std::uint32_t userIndex = kDefaultUserIndex);
};

class IdentityService {
public:
    // The returned pointer can be null by its type, so check it before the first call.
    [[nodiscard]] static std::shared_ptr<IIdentityService> getService(const std::shared_ptr<IHub>& hub);
};

}  // namespace ostra::foundation
