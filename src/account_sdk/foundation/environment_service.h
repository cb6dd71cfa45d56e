#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account_sdk/foundation/hub.h"

namespace ostra::foundation {

/// The running application, the device and the platform environment, as the native side sees them. It checks
/// nothing itself; every answer is the native side's, absent where it has none.
class IEnvironmentService : public HandleObject {
public:
    static constexpr std::uint64_t kLanguageCodeLength = 2;
    static constexpr std::uint64_t kCountryCodeLength = 2;
    static constexpr std::uint64_t kLocaleCodeLength = 5;

    using Text = std::optional<std::string>;

    using HandleObject::HandleObject;
    ~IEnvironmentService() override;

    [[nodiscard]] Text getApplicationName();
    [[nodiscard]] Text getApplicationVersion();
    [[nodiscard]] Text getApplicationIdentifier();
    [[nodiscard]] Text getEnvironmentIdentifier();
    [[nodiscard]] Text getDevicePlatform();
    [[nodiscard]] Text getDeviceTypeId();
    [[nodiscard]] Text getPlatformId();
    [[nodiscard]] Text getDevicePlatformId();
    [[nodiscard]] Text getPlayerNetworkId();
    [[nodiscard]] Text getDeviceIdentifierForVendor();
    [[nodiscard]] Text getDeviceIdentifierForAdvertiser();
    [[nodiscard]] Text getReleaseType();
    [[nodiscard]] Text getValueFromConfigurationFile(const Text& key);
    [[nodiscard]] Text getApplicationBundleFolder();
    [[nodiscard]] Text getApplicationDocumentFolder();
    [[nodiscard]] Text getOperatingSystemVersion();
    [[nodiscard]] Text getDeviceManufacturer();
    [[nodiscard]] Text getDeviceModel();
    [[nodiscard]] Text getLanguageCode();
    [[nodiscard]] Text getCountryCode();
    [[nodiscard]] Text getDeviceLocale();
    [[nodiscard]] Text getDeviceTimeZone();
    void setReleaseType(const Text& releaseType);
    /// The native side's verdict.
    bool setCountryCode(const Text& countryCode);
    bool setLanguageCode(const Text& languageCode);
};

class EnvironmentService {
public:
    [[nodiscard]] static std::shared_ptr<IEnvironmentService> getService(const std::shared_ptr<IHub>& hub);
};

}  // namespace ostra::foundation
