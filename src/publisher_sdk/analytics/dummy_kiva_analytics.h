/*
 * Offers analytics calls with empty bodies and empty answers, so that calling code can run without
 * a Java plug-in. It keeps no state, so the calls need no order and Initialize may be left out.
 */
#pragma once

#include "engine/scene/component.h"
#include "publisher_sdk/analytics/kiva_analytics.h"
#include "publisher_sdk/analytics/measurements.h"

namespace Kiva::Plugins::KivaAnalytics::Implementation {

/// Takes the calls that AndroidKivaAnalytics takes, and does nothing.
class DummyKivaAnalytics : public engine::Component, public IKivaAnalytics {
    using Text = const std::string&;
    using Map = const OptionalMap&;

public:
    // Takes no configuration, so no "preInitTime" is added to a map as the Android component does.
    void Initialize() {}

    // The arguments are not read in this or the other logging calls, so no JSON is built from
    // them.
    void LogEvent(Text, Text, Text, Text, OptionalLong, OptionalLong, Map) override {}
    void LogInAppPurchaseInUsd(runtime::Decimal, Text, const PlayState&) override {}
    void LogCurrencySink(std::int64_t, Text, Text, Text, const PlayState&) override {}
    void LogCurrencySource(std::int64_t, Text, Text, Text, const PlayState&) override {}
    void SetUserIdentifier(const OptionalText&) override {}
    void SetCustomProperties(Map) override {}
    // None, the same answer the Android component gives when its plug-in has no properties.
    [[nodiscard]] OptionalMap GetCustomProperties() override { return {}; }
    // Leaves the component in place, so calls after it still work, whereas the Android component
    // is destroyed.
    void Dispose() override {}

    void LogTutorialStepCompleted(Text, OptionalLong, Text, OptionalLong, Map) {}
    void LogMissionStarted(const PlayState&) {}
    void LogMissionFailed(Text, const PlayState&) {}
    void LogMissionCompleted(const PlayState&) {}

    void LogAdvertisementOpportunity(const OptionalText&, const OptionalText&, std::int64_t, bool, Map) {}
    // This call and the three after it have no counterpart in AndroidKivaAnalytics.
    void LogAdvertisementLoaded(Text /*placement*/, Text /*network*/, bool /*success*/, Text /*adType*/, Map) {}
    void LogAdvertisementShown(Text /*placement*/, Text /*network*/, Text /*adType*/, Map) {}
    void LogAdvertisementClicked(Text /*placement*/, Text /*network*/, Text /*adType*/, Map) {}
    void LogAdvertisementDismissed(Text /*placement*/, Text /*network*/, Text /*adType*/, Map) {}

    // These getters return an absent text, not an empty one, so callers have to handle none.
    [[nodiscard]] OptionalText GetAnalyticsDeviceIdentifier() { return {}; }
    [[nodiscard]] OptionalText GetAnalyticsApplicationName() { return {}; }
    [[nodiscard]] OptionalText GetAnalyticsEnvironment() { return {}; }
    [[nodiscard]] OptionalText GetRevenueIdentifier() { return {}; }
    [[nodiscard]] OptionalText GetSessionIdentifier() { return {}; }
    [[nodiscard]] std::optional<GeoLocation> GetGeoLocation() { return {}; }

    void PerfSampleStart(const OptionalText&, PerfType, Map) {}
    void PerfSampleEnd(const OptionalText&, Map) {}
    // Each field is -1, meaning not measured, and not 0.
    [[nodiscard]] PerfMeasure PerfGetValues() { return {}; }
    // Reports false whichever action is asked for.
    bool PerfSampleAction(const OptionalText&, PerfAction) { return false; }
};

}  // namespace Kiva::Plugins::KivaAnalytics::Implementation
