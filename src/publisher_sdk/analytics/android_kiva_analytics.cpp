/*
 * Sends analytics calls over JNI to a Java client that a factory class creates in Initialize. The
 * logging calls go through Forward, which calls a static method of a utility class with the client
 * as its first argument; the text getters, the location and the user identifier ask the client
 * directly. On the way, absent numbers and maps become sentinel values, and enums become integers.
 * Initialize has to succeed first, because both handles are empty until then; OnDestroyed empties
 * them again and ends the Java client.
 */
#include "publisher_sdk/analytics/android_kiva_analytics.h"

#include <limits>

#include "engine/loop/time.h"
#include "publisher_sdk/common/jni_util.h"
#include "publisher_sdk/common/marketplace.h"
#include "publisher_sdk/json/json_util.h"

namespace Kiva::Plugins::KivaAnalytics::Implementation {
namespace {

using Brae::JniUtil::CallInLocalFrame;
using engine::PluginObject;
namespace JsonUtil = Brae::Json::JsonUtil;

// Both classes are looked up by name at run time, so a name that does not match the Java side
// shows only when Initialize runs.
constexpr std::string_view kFactoryClass = "com.kiva.plugins.kivaanalytics.anvil.AnvilAnalyticsFactory";
constexpr std::string_view kUtilityClass = "com.kiva.plugins.kivaanalytics.anvil.AnvilAnalyticsUtil";

// The plug-in's three ways of saying "absent".
std::int64_t ValueOrMin(OptionalLong value) { return value.value_or(std::numeric_limits<std::int64_t>::min()); }
// Zero stays distinct from absent: 0 gives "0", no value gives "".
std::string DigitsOrEmpty(OptionalLong value) { return value ? std::to_string(*value) : ""; }
std::string JsonOrEmpty(const OptionalMap& map) { return JsonUtil::ToJsonIfPresent(map).value_or(""); }

}  // namespace

// The client goes in front of `arguments`, so a Java method here takes one parameter more than the
// call shows.
template <class... Arguments>
void AndroidKivaAnalytics::Forward(std::string_view method, const Arguments&... arguments) {
    // The frame releases the JNI local references made during the call, so frequent events do not
    // pile them up.
    CallInLocalFrame([&] { util.Call(method, client, arguments...); });
}

// "logMissionFailed", for instance, receives the client, the failure reason and then the seven
// state values.
template <class... Arguments>
void AndroidKivaAnalytics::ForwardInState(const PlayState& state, std::string_view method,
                                          const Arguments&... arguments) {
    // The Java side matches these by position, so their order is part of the interface. An absent
    // balance goes over as -9223372036854775808, which keeps it apart from a real balance of 0.
    Forward(method, arguments..., state.missionId, state.missionType, state.missionTier, ValueOrMin(state.hcBalance),
            ValueOrMin(state.scBalance), ValueOrMin(state.secondsInGame), JsonOrEmpty(state.userData));
}

void AndroidKivaAnalytics::Initialize(const std::string& jsonConfig, runtime::ValueMap& runtimeConfig) {
    const auto factory = PluginObject::Create(kFactoryClass);
    // Has to precede the ToJson below, or the plug-in would not receive the time. The entry stays
    // in the caller's map, and a value the caller had set is kept.
    runtimeConfig.TryAdd("preInitTime", static_cast<float>(engine::Time::RealTime()));
    const auto config = Brae::ReplaceApplicationNameAndMarketplace(jsonConfig);
    client = CallInLocalFrame(
        [&] { return factory.Call<PluginObject>("createAnalytics", config, JsonUtil::ToJson(runtimeConfig)); });
    // A factory that yields no object is caught here, not at the first event.
    runtime::Require(client.Peer(), "The analytics client");
    util = PluginObject::Class(kUtilityClass);
}

// Nothing may use the object after this; the Java client is ended in OnDestroyed.
void AndroidKivaAnalytics::Dispose() { engine::DestroyNow(this); }

void AndroidKivaAnalytics::OnDestroyed() {
    util = {};
    // The member is emptied before "destroy" is called, so it stays empty even if that call
    // throws, and a second run finds nothing to end. Without a successful Initialize there is no
    // client and the call is skipped.
    if (const auto ending = std::exchange(client, {})) ending.Call("destroy");
}

void AndroidKivaAnalytics::LogEvent(const std::string& name, const std::string& st1, const std::string& st2,
                                    const std::string& st3, OptionalLong val, OptionalLong level,
                                    const OptionalMap& data) {
    // Here the numbers travel as text, unlike in the other calls: val 5 without a level gives "5"
    // and "".
    Forward("logEvent", name, st1, st2, st3, DigitsOrEmpty(val), DigitsOrEmpty(level), JsonOrEmpty(data));
}

void AndroidKivaAnalytics::LogInAppPurchaseInUsd(runtime::Decimal price, const std::string& sku,
                                                 const PlayState& state) {
    // The price crosses as a double, so digits beyond a double's precision are lost.
    ForwardInState(state, "logInAppPurchaseInUsd", price.ToDouble(), sku);
}

void AndroidKivaAnalytics::LogCurrencySink(std::int64_t amount, const std::string& currencyName,
                                           const std::string& item, const std::string& itemCategory,
                                           const PlayState& state) {
    // The amount is passed with its sign unchanged; only the method name tells a sink from a
    // source.
    ForwardInState(state, "logCurrencySink", amount, currencyName, item, itemCategory);
}

void AndroidKivaAnalytics::LogCurrencySource(std::int64_t amount, const std::string& currencyName,
                                             const std::string& source, const std::string& sourceType,
                                             const PlayState& state) {
    ForwardInState(state, "logCurrencySource", amount, currencyName, source, sourceType);
}

void AndroidKivaAnalytics::LogTutorialStepCompleted(const std::string& stepName, OptionalLong stepNumber,
                                                    const std::string& tutorialId, OptionalLong secondsInGame,
                                                    const OptionalMap& userData) {
    // This call takes no PlayState, so the time in game and the user data are passed by hand, with
    // the same sentinels.
    Forward("logTutorialStepCompleted", stepName, ValueOrMin(stepNumber), tutorialId, ValueOrMin(secondsInGame),
            JsonOrEmpty(userData));
}

void AndroidKivaAnalytics::LogMissionStarted(const PlayState& state) { ForwardInState(state, "logMissionStarted"); }

void AndroidKivaAnalytics::LogMissionFailed(const std::string& failureReason, const PlayState& state) {
    ForwardInState(state, "logMissionFailed", failureReason);
}

void AndroidKivaAnalytics::LogMissionCompleted(const PlayState& state) { ForwardInState(state, "logMissionCompleted"); }

void AndroidKivaAnalytics::LogAdvertisementOpportunity(const OptionalText& placement, const OptionalText& rewardItem,
                                                       std::int64_t rewardAmount, bool missed,
                                                       const OptionalMap& userData) {
    // The two texts are handed over still optional, while an absent map becomes an empty text.
    Forward("logAdvertisementOpportunity", placement, rewardItem, rewardAmount, missed, JsonOrEmpty(userData));
}

void AndroidKivaAnalytics::SetUserIdentifier(const OptionalText& userId) { client.Call("setUserIdentifier", userId); }

void AndroidKivaAnalytics::SetCustomProperties(const OptionalMap& properties) {
    Forward("setCustomProperties", JsonOrEmpty(properties));
}

OptionalMap AndroidKivaAnalytics::GetCustomProperties() {
    // Called on `util` directly, since Forward returns nothing.
    const auto properties = util.Call<PluginObject>("getCustomProperties", client);
    // No object means no map at all, which callers can tell from two settings that are false.
    if (!properties) return std::nullopt;
    return runtime::ValueMap{{"usageSharing", properties.Get<bool>("usageSharing")},
                             {"internalTargetedAds", properties.Get<bool>("internalTargetedAds")}};
}

OptionalText AndroidKivaAnalytics::GetAnalyticsDeviceIdentifier() {
    return client.Call<OptionalText>("getAnalyticsDeviceIdentifier");
}

OptionalText AndroidKivaAnalytics::GetAnalyticsApplicationName() {
    return client.Call<OptionalText>("getAnalyticsApplicationName");
}

OptionalText AndroidKivaAnalytics::GetAnalyticsEnvironment() {
    return client.Call<OptionalText>("getAnalyticsEnvironment");
}

OptionalText AndroidKivaAnalytics::GetRevenueIdentifier() { return client.Call<OptionalText>("getRevenueIdentifier"); }

OptionalText AndroidKivaAnalytics::GetSessionIdentifier() { return client.Call<OptionalText>("getSessionIdentifier"); }

std::optional<GeoLocation> AndroidKivaAnalytics::GetGeoLocation() {
    const auto location = client.Call<PluginObject>("getGeoLocation");
    if (!location) return std::nullopt;
    // Either text may be absent on its own even when there is a location.
    return GeoLocation{location.Get<OptionalText>("ipAddress"), location.Get<OptionalText>("countryCode")};
}

void AndroidKivaAnalytics::PerfSampleStart(const OptionalText& placement, PerfType type, const OptionalMap& extraData) {
    // The flags cross as their sum: TIME | FPS is 1 | 4, so the plug-in receives 5.
    Forward("perfSampleStart", placement, static_cast<std::int32_t>(type), JsonOrEmpty(extraData));
}

void AndroidKivaAnalytics::PerfSampleEnd(const OptionalText& placement, const OptionalMap& extraData) {
    Forward("perfSampleEnd", placement, JsonOrEmpty(extraData));
}

PerfMeasure AndroidKivaAnalytics::PerfGetValues() {
    const auto sample = util.Call<PluginObject>("perfGetValue", client);
    // A default PerfMeasure has -1 in each field, so a missing sample reads as not measured.
    if (!sample) return {};
    const auto field = [&](std::string_view name) { return sample.Get<double>(name); };
    // Filled by position in the order of PerfMeasure's members. They are all doubles, so two
    // swapped entries would still compile.
    return {field("lastFPS"), field("averageFPS"), field("minFPS"), field("maxFPS"),
            field("time"),    field("startMem"),   field("maxMem"), field("currentMem")};
}

bool AndroidKivaAnalytics::PerfSampleAction(const OptionalText& placement, PerfAction action) {
    // PAUSE, RESUME and DROP cross as 0, 1 and 2, so reordering the enum changes what the plug-in
    // is told.
    return util.Call<bool>("perfSampleAction", client, placement, static_cast<std::int32_t>(action));
}

}  // namespace Kiva::Plugins::KivaAnalytics::Implementation
