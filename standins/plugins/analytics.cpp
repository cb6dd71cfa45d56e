/*
 * Plays the analytics plugin's client: it records each method call and answers from local state,
 * with nothing sent out. Invoke dispatches by method name, first to the methods that need only a
 * record, then to privacy settings and identifiers, then to Sample for performance samples, which
 * passes unknown names to the base class. DescribeAnalytics enters the client's factory and a
 * utility class in the plugin table.
 */
#include <algorithm>
#include <array>
#include <mutex>
#include <set>

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/region.h"
#include "engine/loop/time.h"
#include "runtime/json.h"
#include "runtime/log.h"
#include "runtime/uuid.h"
#include "standins/call_log/call_log.h"
#include "standins/plugins/peers.h"
#include "standins/plugins/plugins.h"

namespace standins {
namespace {

using runtime::Value;
using runtime::ValueList;

/// The methods that a stand-in has nothing to do for but to record them.
constexpr std::array<std::string_view, 11> kRecordedOnly{"logEvent",
                                                         "logInAppPurchaseInUsd",
                                                         "logTutorialStepCompleted",
                                                         "logMissionStarted",
                                                         "logMissionFailed",
                                                         "logMissionCompleted",
                                                         "logCurrencySink",
                                                         "logCurrencySource",
                                                         "logAdvertisementOpportunity",
                                                         "setUserIdentifier",
                                                         "destroy"};

// As the second argument of perfSampleAction this removes the sample; other values only ask
// whether it is running.
constexpr std::int32_t kDropSample = 2;

class AnalyticsClient final : public engine::PluginPeer {
public:
    explicit AnalyticsClient(const ValueList& configuration) { RecordCall("analytics.createAnalytics", configuration); }

    // The call is recorded before anything else, so names that no branch below knows are in the
    // record too.
    Value Invoke(std::string_view method, const ValueList& arguments) override {
        RecordCall("analytics." + std::string(method), arguments);
        // Nothing is sent anywhere, so the log is where whoever runs the client sees the events go out, in order.
        if (method == "logEvent") runtime::LogInfo("Analytics event " + runtime::At(arguments, 0).ToString());
        // Returns before the lock because these methods touch no state. A logEvent call passes
        // both lines: it is logged above and ends here.
        if (std::ranges::count(kRecordedOnly, method) > 0) return {};

        // Guards mPrivacy, mSamples and mSampleStart. KeepPrivacy, Sample and Measure run under it
        // and must not lock again, as the mutex is not recursive.
        const std::scoped_lock lock(mMutex);
        if (method == "setCustomProperties") return KeepPrivacy(runtime::At(arguments, 0).As<std::string>());
        if (method == "getCustomProperties") return Record::Of(mPrivacy);
        if (method == "getAnalyticsDeviceIdentifier") return engine::Device().uniqueIdentifier;
        if (method == "getAnalyticsApplicationName") return engine::Application().productName;
        if (method == "getAnalyticsEnvironment") return "offline";
        if (method == "getRevenueIdentifier") return mRevenueId;
        if (method == "getSessionIdentifier") return mSessionId;
        if (method == "getGeoLocation")
            return Record::Of({{"ipAddress", "127.0.0.1"}, {"countryCode", engine::Region()}});
        return Sample(method, arguments);
    }

private:
    Value KeepPrivacy(const std::string& json) {
        // Empty text becomes a null value, which contains no names, so the settings stay as they
        // are.
        const auto properties = json.empty() ? runtime::Json() : runtime::ParseJson(json);
        for (auto& [name, state] : mPrivacy) {
            // The loop goes over the known settings, not the incoming ones, so extra names are
            // ignored and a value that is not a boolean changes nothing. {"usageSharing": true,
            // "other": 1} switches on usageSharing alone.
            if (properties.contains(name) && properties[name].is_boolean()) state = properties[name].get<bool>();
        }
        return {};
    }

    Value Sample(std::string_view method, const ValueList& arguments) {
        const auto placement = [&] { return runtime::At(arguments, 0).ToString(); };
        if (method == "perfSampleStart") {
            mSamples.insert(placement());
            // All samples share one start time, and each start moves it: with A started at 10 and
            // B at 12, a reading at 15 gives 3.
            mSampleStart = engine::Time::RealTime();
            return {};
        }
        if (method == "perfSampleEnd") {
            // Ending a placement that was never started has no effect.
            mSamples.erase(placement());
            return {};
        }
        if (method == "perfSampleAction") {
            const bool drop = runtime::At(arguments, 1).As<std::int32_t>() == kDropSample;
            // Both ways the answer is whether the sample was running; dropping it also removes it,
            // so a second drop answers false.
            return drop ? mSamples.erase(placement()) > 0 : mSamples.contains(placement());
        }
        // With no sample running there is no start time to measure from, so the answer is an empty
        // value.
        if (method == "perfGetValue") return mSamples.empty() ? Value() : Measure();
        return PluginPeer::Invoke(method, arguments);
    }

    /// Only time is measured; -1 stands for the rest.
    [[nodiscard]] Value Measure() const {
        runtime::ValueMap fields{{"time", engine::Time::RealTime() - mSampleStart}};
        for (const auto* name : {"lastFPS", "averageFPS", "minFPS", "maxFPS", "startMem", "maxMem", "currentMem"}) {
            fields.Add(name, -1.0);
        }
        return Record::Of(std::move(fields));
    }

    // Both identifiers are made once per client and never change, so repeated queries agree.
    const std::string mRevenueId = runtime::NewUuid();
    const std::string mSessionId = runtime::NewUuid();

    std::mutex mMutex;
    // Both settings are off until setCustomProperties changes them. The keys also decide which
    // names KeepPrivacy accepts.
    runtime::ValueMap mPrivacy{{"usageSharing", false}, {"internalTargetedAds", false}};
    std::set<std::string> mSamples;
    double mSampleStart = 0;
};

}  // namespace

void DescribeAnalytics(engine::PluginClassTable& classes) {
    // The table is keyed by full class name, and createAnalytics is the method name given to the
    // factory for making clients.
    classes["com.kiva.plugins.kivaanalytics.anvil.AnvilAnalyticsFactory"] =
        FactoryClass<AnalyticsClient>("createAnalytics");
    classes["com.kiva.plugins.kivaanalytics.anvil.AnvilAnalyticsUtil"] = UtilityClass();
}

}  // namespace standins
