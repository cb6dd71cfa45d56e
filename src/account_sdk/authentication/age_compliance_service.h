#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

#include "account_sdk/authentication/authentication_service.h"

namespace ostra::authentication {

/// The age questions of the account platform: an age record per user index, whether a user is under age, and the
/// legal ages of a country. The rules are all the native side's.
class AgeComplianceService : public HandleObject {
public:
    /// One user's age record, owned by the native side.
    class UserAgeInfo : public HandleObject {
    public:
        using HandleObject::HandleObject;
        ~UserAgeInfo() override;

        [[nodiscard]] std::int64_t getDateOfBirth();
        void setDateOfBirth(std::int64_t value);
        /// Whether the native side accepts the text.
        bool setDateOfBirth(const Text& dob);
        [[nodiscard]] Text getFormattedDateOfBirth();
        [[nodiscard]] Text getCountryCode();
        void setCountryCode(const Text& value);
        [[nodiscard]] bool isValid();
        void setValid(bool value);
    };

    /// The answer of a compliance check, owned by the native side.
    class AgeComplianceResponse : public HandleObject {
    public:
        using HandleObject::HandleObject;
        ~AgeComplianceResponse() override;

        [[nodiscard]] bool isUnderage();
        void setUnderage(bool value);
    };

    struct GeoRequirements : Record<GeoRequirements> {
        std::int64_t minLegalRegAge = 0;
        std::int64_t minLegalContactAge = 0;
        Text minAgeWithConsent;
        Text country;

        static constexpr auto Fields() {
            return std::tuple(&GeoRequirements::minLegalRegAge, &GeoRequirements::minLegalContactAge,
                              &GeoRequirements::minAgeWithConsent, &GeoRequirements::country);
        }
        bool operator==(const GeoRequirements&) const = default;
    };

    struct GeoRequirementsResponse : Record<GeoRequirementsResponse> {
        std::optional<GeoRequirements> geoRequirements;

        static constexpr auto Fields() { return std::tuple(&GeoRequirementsResponse::geoRequirements); }
        bool operator==(const GeoRequirementsResponse&) const = default;
    };

    using ErrorCallback = Callback<std::optional<Error>>;
    using ComplianceCallback = Callback<std::shared_ptr<AgeComplianceResponse>, std::optional<Error>>;

    [[nodiscard]] static std::shared_ptr<AgeComplianceService> createService(
        const std::shared_ptr<foundation::IHub>& hub);

    using HandleObject::HandleObject;
    ~AgeComplianceService() override;

    /// Registers a listener for every later error of the service.
    void initialize(const ErrorCallback& errorCallback);
    [[nodiscard]] std::shared_ptr<UserAgeInfo> getUserAgeInfo(std::uint32_t userIndex);
    void setUserAgeInfo(std::uint32_t userIndex, const std::shared_ptr<UserAgeInfo>& info,
                        const ErrorCallback& callback);
    void checkAgeCompliance(std::uint32_t userIndex, const ComplianceCallback& callback);
    void checkAgeCompliance(const std::shared_ptr<UserAgeInfo>& info, const ComplianceCallback& callback);
    void checkGeoRequirements(const Text& defaultCountry,
                              const Callback<std::optional<GeoRequirementsResponse>, std::optional<Error>>& callback);
};

}  // namespace ostra::authentication
