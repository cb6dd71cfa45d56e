#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "publisher_sdk/common/arguments.h"
#include "publisher_sdk/common/facade.h"
#include "runtime/decimal.h"

namespace Kiva::Plugins::KivaAnalytics {

using Brae::OptionalLong;
using Brae::OptionalMap;
using Brae::OptionalText;

/// Where the player stands when an event happens. Everything may be left out.
struct PlayState {
    std::string missionId;
    std::string missionType;
    std::string missionTier;
    /// Of hard and of soft currency.
    OptionalLong hcBalance;
    OptionalLong scBalance;
    OptionalLong secondsInGame;
    OptionalMap userData;
};

/// The publisher's analytics. A call runs on its caller's thread, and what the plug-in throws reaches the caller.
class IKivaAnalytics : public Brae::IDisposable {
public:
    /// `st1` to `st3` narrow the event's name down.
    virtual void LogEvent(const std::string& name, const std::string& st1, const std::string& st2,
                          const std::string& st3, OptionalLong val, OptionalLong level, const OptionalMap& data) = 0;
    virtual void LogInAppPurchaseInUsd(runtime::Decimal price, const std::string& sku, const PlayState& state) = 0;
    virtual void LogCurrencySink(std::int64_t amount, const std::string& currencyName, const std::string& item,
                                 const std::string& itemCategory, const PlayState& state) = 0;
    virtual void LogCurrencySource(std::int64_t amount, const std::string& currencyName, const std::string& source,
                                   const std::string& sourceType, const PlayState& state) = 0;

    virtual void SetUserIdentifier(const OptionalText& userId) = 0;
    virtual void SetCustomProperties(const OptionalMap& properties) = 0;

    /// The two privacy settings, "usageSharing" and "internalTargetedAds"; none if the plug-in has none.
    [[nodiscard]] virtual OptionalMap GetCustomProperties() = 0;
};

namespace KivaAnalyticsFactory {

/// Starts an AndroidKivaAnalytics on `host`. It adds "anvilVer" and, unless it is there, "preInitTime" to
/// `runtimeConfig`. Throws ArgumentError without a host, or if the map already holds "anvilVer".
[[nodiscard]] std::shared_ptr<IKivaAnalytics> CreateKivaAnalytics(engine::Ref<engine::Node> host,
                                                                  const std::string& jsonConfig,
                                                                  runtime::ValueMap& runtimeConfig);

}  // namespace KivaAnalyticsFactory
}  // namespace Kiva::Plugins::KivaAnalytics
