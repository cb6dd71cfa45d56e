#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "account_sdk/bridge/record.h"

namespace ostra::foundation {

/// What the hub is made from. Its values come from the lifecycle component's settings; none is held in code.
struct HubConfig : Ostra::Foundation::Utilities::Record<HubConfig> {
    std::optional<std::string> clientId;
    std::optional<std::string> productId;
    std::optional<std::string> overrideEnvironmentIdentifier;
    std::optional<std::string> defaultEnvironmentIdentifier;
    std::optional<std::string> murkSdkInitParams;
    std::optional<std::string> encryptionSeed;
    std::uint32_t clientIndex = 0;

    static constexpr auto Fields() {
        return std::tuple(&HubConfig::clientId, &HubConfig::productId, &HubConfig::overrideEnvironmentIdentifier,
                          &HubConfig::defaultEnvironmentIdentifier, &HubConfig::murkSdkInitParams,
                          &HubConfig::encryptionSeed, &HubConfig::clientIndex);
    }
    bool operator==(const HubConfig&) const = default;
};

/// A record without fields, which nothing uses.
struct IService : Ostra::Foundation::Utilities::Record<IService> {
    static constexpr auto Fields() { return std::tuple(); }
};

}  // namespace ostra::foundation
