/*
 * Declares the analytics component that passes its calls to a Java client, using one handle for
 * the client and one for a class of static helpers. Initialize fills both handles and OnDestroyed
 * empties them. Events, purchases, currency and properties are reachable through IKivaAnalytics;
 * the mission, tutorial, advertisement, identifier and performance calls need this concrete type.
 */
#pragma once

#include "engine/native/plugin_bridge.h"
#include "engine/scene/component.h"
#include "publisher_sdk/analytics/kiva_analytics.h"
#include "publisher_sdk/analytics/measurements.h"

namespace Kiva::Plugins::KivaAnalytics::Implementation {

/// Forwards every call to the publisher's analytics plug-in. Before Initialize and after its destruction, a call is an
/// InvalidOperationError.
class AndroidKivaAnalytics : public engine::Component, public IKivaAnalytics {
public:
    /// Adds "preInitTime" to `runtimeConfig` unless it is there.
    void Initialize(const std::string& jsonConfig, runtime::ValueMap& runtimeConfig);

    // An absent `val` or `level` reaches the plug-in as an empty text, not as 0.
    void LogEvent(const std::string& name, const std::string& st1, const std::string& st2, const std::string& st3,
                  OptionalLong val, OptionalLong level, const OptionalMap& data) override;
    // The fields of `state` follow the price and the sku in the Java call.
    void LogInAppPurchaseInUsd(runtime::Decimal price, const std::string& sku, const PlayState& state) override;
    void LogCurrencySink(std::int64_t amount, const std::string& currencyName, const std::string& item,
                         const std::string& itemCategory, const PlayState& state) override;
    void LogCurrencySource(std::int64_t amount, const std::string& currencyName, const std::string& source,
                           const std::string& sourceType, const PlayState& state) override;
    void SetUserIdentifier(const OptionalText& userId) override;
    void SetCustomProperties(const OptionalMap& properties) override;
    [[nodiscard]] OptionalMap GetCustomProperties() override;
    // Destroys the component at once instead of waiting for its node to go.
    void Dispose() override;

    // `stepNumber` may be left out; a step 0 is still reported as 0.
    void LogTutorialStepCompleted(const std::string& stepName, OptionalLong stepNumber, const std::string& tutorialId,
                                  OptionalLong secondsInGame, const OptionalMap& userData);
    void LogMissionStarted(const PlayState& state);
    void LogMissionFailed(const std::string& failureReason, const PlayState& state);
    void LogMissionCompleted(const PlayState& state);
    // `rewardAmount` has no absent form, unlike the two texts before it.
    void LogAdvertisementOpportunity(const OptionalText& placement, const OptionalText& rewardItem,
                                     std::int64_t rewardAmount, bool missed, const OptionalMap& userData);

    [[nodiscard]] OptionalText GetAnalyticsDeviceIdentifier();
    [[nodiscard]] OptionalText GetAnalyticsApplicationName();
    [[nodiscard]] OptionalText GetAnalyticsEnvironment();
    [[nodiscard]] OptionalText GetRevenueIdentifier();
    [[nodiscard]] OptionalText GetSessionIdentifier();
    // None without a location; a location may still lack one of its texts.
    [[nodiscard]] std::optional<GeoLocation> GetGeoLocation();

    // Types combine with |: TIME | MEM is 3, and ALL is 7.
    void PerfSampleStart(const OptionalText& placement, PerfType type, const OptionalMap& extraData);
    void PerfSampleEnd(const OptionalText& placement, const OptionalMap& extraData);
    // Each field is -1 if the plug-in has no sample.
    [[nodiscard]] PerfMeasure PerfGetValues();
    // Returns the plug-in's own answer to the action.
    bool PerfSampleAction(const OptionalText& placement, PerfAction action);

private:
    // Also copes with an Initialize that failed, since an empty client is not called.
    void OnDestroyed() override;

    /// Calls a static method of the utility class for the client, in a local frame.
    template <class... Arguments>
    void Forward(std::string_view method, const Arguments&... arguments);

    /// The same, with the play state behind the other arguments.
    template <class... Arguments>
    void ForwardInState(const PlayState& state, std::string_view method, const Arguments&... arguments);

    // Set last in Initialize, after the client has been checked.
    engine::PluginObject util;
    // Owned here: OnDestroyed calls its "destroy". It is also the first argument of the calls made
    // on `util`.
    engine::PluginObject client;
};

}  // namespace Kiva::Plugins::KivaAnalytics::Implementation
