/*
 * Sends attribution calls over JNI to a Java tracker and turns the plug-in's deep link messages
 * into events. Init creates the tracker and has to come first. Calls that carry a map go through a
 * utility class, which takes the tracker and the map as JSON; simpler ones go to the tracker
 * itself.
 */
#include "publisher_sdk/app_tracking/android_app_tracking.h"

#include "publisher_sdk/common/jni_util.h"

namespace Brae::KivaAppTracking::Implementation {
namespace {

using engine::PluginObject;
using Json::JsonUtil::ToJson;
using Json::JsonUtil::ToJsonIfPresent;

constexpr std::string_view kFactoryClass = "brae.kivaapptracking.anvil.AnvilKivaAppTrackingFactory";
constexpr std::string_view kUtilityClass = "brae.kivaapptracking.anvil.AnvilMarshallingUtil";

// `target` is either the tracker, for its own methods, or the utility class, for static ones.
template <class Result = void, class... Arguments>
Result CallInFrame(const PluginObject& target, std::string_view method, const Arguments&... arguments) {
    return JniUtil::CallInLocalFrame([&] { return target.Call<Result>(method, arguments...); });
}

}  // namespace

void AndroidAppTracking::Init(const std::string& jsonConfig, const runtime::ValueMap& runtimeConfig) {
    mJavaObject = CallInFrame<PluginObject>(PluginObject::Create(kFactoryClass), "createAppTracking", Name(),
                                            jsonConfig, ToJson(runtimeConfig));
    // Checked before the utility class is fetched, so a missing tracker ends Init here.
    runtime::Require(mJavaObject.Peer(), "The app tracker");
    javaUtil = PluginObject::Class(kUtilityClass);
}

void AndroidAppTracking::LogEvent(const std::string& eventName) { CallInFrame(mJavaObject, "logEvent", eventName); }

void AndroidAppTracking::LogEvent(const std::string& eventName, const OptionalMap& extra) {
    CallInFrame(javaUtil, "logEvent", mJavaObject, eventName, ToJsonIfPresent(extra));
}

void AndroidAppTracking::TrackRevenue(const OptionalText& currency, runtime::Decimal price, const OptionalMap& extra) {
    CallInFrame(javaUtil, "trackRevenue", mJavaObject, currency, price.ToDouble(), ToJsonIfPresent(extra));
}

void AndroidAppTracking::TrackRevenue(const OptionalText& currency, runtime::Decimal price) {
    // Passes a map that is present but empty, which is not the same as passing none.
    TrackRevenue(currency, price, runtime::ValueMap());
}

void AndroidAppTracking::TrackRevenueInUsd(runtime::Decimal price) {
    // The plug-in takes the arguments of "trackRevenue" here too; the currency and the extra map stay absent.
    CallInFrame(mJavaObject, "trackRevenueInUsd", OptionalText(), price.ToDouble(), OptionalText());
}

void AndroidAppTracking::SetGlobalProperty(const OptionalText& key, const OptionalText& value, bool overrideExisting) {
    CallInFrame(javaUtil, "setGlobalProperty", mJavaObject, key, value, overrideExisting);
}

void AndroidAppTracking::SetCustomProperties(const OptionalMap& properties) {
    CallInFrame(javaUtil, "setCustomProperties", mJavaObject, ToJsonIfPresent(properties));
}

void AndroidAppTracking::SetPushToken(const std::string& pushNotificationsToken) {
    CallInFrame(mJavaObject, "setPushToken", pushNotificationsToken);
}

void AndroidAppTracking::Dispose() {
    // Handlers go first, so that none hears of a link during the teardown. DestroyNow comes last
    // because the members are gone after it.
    DeepLinkEventReceived.Clear();
    engine::DestroyNow(this);
}

bool AndroidAppTracking::OnMessage(std::string_view operation, const std::string& text) {
    // The name has to equal the one the plug-in sends; false tells the caller that the message was
    // not taken.
    if (operation != "AndroidAppTrackingOnDeepLinkEvent") return false;
    // A malformed text throws while it is being read, so no handler is called.
    DeepLinkEventReceived.Raise(MarshallingUtil::DeepLinkEventFromString(text));
    return true;
}

void AndroidAppTracking::OnDestroyed() {
    javaUtil = {};
    // Emptying the member first keeps a second run from ending the tracker twice; without Init
    // there is nothing to end.
    if (const auto ending = std::exchange(mJavaObject, {})) ending.Call("destroy");
}

}  // namespace Brae::KivaAppTracking::Implementation
