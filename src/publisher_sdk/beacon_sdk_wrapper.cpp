/*
 * Loads one configuration per SDK component, starts the SDK with them, and forwards consent
 * requests and game events to its facades. StepInitialization is the gate: it acts on the two
 * crash reporting flags, and mSDKInitialized keeps a start that succeeded from being repeated. The
 * consent flow queues callbacks in ConsentUpdateReceived, shows the dialog, and empties the queue
 * when the update arrives. The event methods look up their facade on each call and only log an
 * error while it is null.
 */
#include "publisher_sdk/beacon_sdk_wrapper.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "publisher_sdk/tellur_sdk.h"
#include "runtime/log.h"

namespace Beacon {
namespace {

namespace Central = Brae::KivaCentralServices;
using Brae::Revenue::TellurSDK;
using Brae::Revenue::TellurSDKComponent;
using runtime::LogError;
using runtime::LogInfo;

// The name becomes part of the resource path, so it has to match the configuration asset; a
// component not listed gets no entry in the map that Initialize hands over.
constexpr std::pair<TellurSDKComponent, std::string_view> kComponents[] = {
    {TellurSDKComponent::KivaAppTracking, "KivaAppTracking"},
    {TellurSDKComponent::KivaAnalytics, "KivaAnalytics"},
    {TellurSDKComponent::KivaCentralServices, "KivaCentralServices"},
};

std::string GetConfigPath(std::string_view module) {
    // For "KivaAnalytics" this gives "BeaconConfigs/Android/KivaAnalyticsAndroidConfigProd".
    auto path = fmt::format("{}/Android/{}AndroidConfigProd", BeaconSdkWrapper::ConfigFolder, module);
    LogInfo(fmt::format("[BeaconSdkWrapper] Config File path for {}: {}", module, path));
    return path;
}

/// Empty if it cannot be loaded.
std::string LoadSdkConfig(std::string_view module) {
    const auto path = GetConfigPath(module);
    // One unreadable asset does not stop the start: its component stays in the map with an empty
    // text, and the others keep theirs.
    try {
        return runtime::Require(engine::Resources::Load<engine::TextAsset>(path), "The resource").Text();
    } catch (const std::exception& error) {
        LogError(fmt::format("[BeaconSdkWrapper] LoadSdkConfig ({}) failed: {}", path, error.what()));
        return {};
    }
}

/// The facade; `complaint` is logged if it is null.
template <class Facade>
std::shared_ptr<Facade> Expect(std::shared_ptr<Facade> facade, std::string_view complaint) {
    // The null is still returned, so each caller has to test the facade before use.
    if (!facade) LogError(complaint);
    return facade;
}

auto Analytics(std::string_view complaint) { return Expect(TellurSDK::Instance().KivaAnalytics, complaint); }
auto AppTracking(std::string_view complaint) { return Expect(TellurSDK::Instance().KivaAppTracking, complaint); }

Central::IConsent& Consent() {
    return runtime::Require(TellurSDK::Instance().KivaCentralServices, "The central services").Consent();
}

// Works on its own state: an absent userData becomes an empty one, and one that is present is
// kept.
PlayState WithUserData(PlayState state) {
    if (!state.userData) state.userData.emplace();
    return state;
}

}  // namespace

engine::Routine BeaconSdkWrapper::InitializeSdk() {
    while (!StepInitialization()) co_await engine::NextFrame();
}

bool BeaconSdkWrapper::StepInitialization() {
    // With no verdict both flags are false, so this returns false and the caller waits. With a
    // failure it returns true, which ends the wait without starting anything.
    if (!CrashReportingInitialized) return CrashReportingFailed;
    if (!mSDKInitialized) Initialize();
    return true;
}

void BeaconSdkWrapper::Initialize() {
    std::map<TellurSDKComponent, std::string> configs;
    for (const auto& [component, name] : kComponents) configs[component] = LoadSdkConfig(name);

    LogInfo("[BeaconSdkWrapper] Initializing: TellurSDK components");
    runtime::ValueMap runtimeConfig;
    TellurSDK::Instance().Initialize(configs, runtimeConfig);
    // Set last, so that a start that threw leaves it false and the next step runs all of this
    // again, configurations included.
    mSDKInitialized = true;
}

void BeaconSdkWrapper::SetUserID(const Brae::OptionalText& userID) { TellurSDK::Instance().SetUserID(userID); }

void BeaconSdkWrapper::OnApplicationQuit() { TellurSDK::Instance().Dispose(); }

// The wait goes on for as long as a start is still possible. Once CrashReportingFailed alone is
// set, it ends without an SDK, and ShowConsentDialog then answers the callback at once.
engine::Routine BeaconSdkWrapper::ShowConsentDialogLaunch(std::function<void()> consentUpdateCallback) {
    while (!mSDKInitialized && (CrashReportingInitialized || !CrashReportingFailed)) co_await engine::NextFrame();
    ShowConsentDialog(kLaunchPlacement, std::move(consentUpdateCallback));
}

void BeaconSdkWrapper::ShowConsentDialogSettings(std::function<void()> consentUpdateCallback) {
    ShowConsentDialog(kSettingsPlacement, std::move(consentUpdateCallback));
}

void BeaconSdkWrapper::ShowConsentDialog(const std::string& placement, std::function<void()> consentUpdateCallback) {
    LogInfo("[BeaconSdkWrapper] ShowConsentDialog: Placement: " + placement);
    if (!TellurSDK::Instance().KivaCentralServices) {
        LogError("[BeaconSdkWrapper] ShowConsentDialog: TellurSDK.Instance.KivaCentralServices not initialized");
        if (consentUpdateCallback) consentUpdateCallback();
        return;
    }
    // Queued before Show, so that the update finds it. If dialogs are requested twice before an
    // update, both callbacks wait here and the one update runs them both.
    if (consentUpdateCallback) ConsentUpdateReceived.push_back(std::move(consentUpdateCallback));

    // With a second subscription, one update would also answer a dialog that its own callbacks have only just opened.
    auto& consent = Consent();
    Unsubscribe(consent);
    consent.ShowConsentReceived() += {this, &BeaconSdkWrapper::ShowConsentCallback};
    consent.ConsentUpdateReceived() += {this, &BeaconSdkWrapper::ConsentUpdateCallback};
    consent.Show(placement);
}

void BeaconSdkWrapper::Unsubscribe(Central::IConsent& consent) {
    consent.ShowConsentReceived() -= {this, &BeaconSdkWrapper::ShowConsentCallback};
    consent.ConsentUpdateReceived() -= {this, &BeaconSdkWrapper::ConsentUpdateCallback};
}

void BeaconSdkWrapper::ShowConsentCallback(const Central::ShowConsentResult& showConsentResult) {
    // Bound by position, in the order in which ShowConsentResult declares its members.
    const auto& [status, error, placement] = showConsentResult;
    LogInfo("[BeaconSdkWrapper] Show Consent: Placement: " + placement.value_or("") +
            " Status: " + status.value_or(""));
    if (error) LogError("[BeaconSdkWrapper] Show Consent: Error: " + runtime::Describe(error));
}

// The order matters to the callbacks: the old subscription is already gone, so one that opens a
// new dialog subscribes afresh, and the public consent fields already hold the new values.
void BeaconSdkWrapper::ConsentUpdateCallback(const Central::ConsentUpdateResult& consentUpdateResult) {
    Unsubscribe(Consent());
    UpdateConsentStatus(consentUpdateResult);
    // The exchange empties the queue before the first callback runs. One that asks for another
    // dialog thus adds to a fresh queue, and does not change the vector being iterated.
    for (const auto& callback : std::exchange(ConsentUpdateReceived, {})) runtime::Guarded(callback);
}

void BeaconSdkWrapper::UpdateConsentStatus(const Central::ConsentUpdateResult& consentUpdateResult) {
    IsThirdPartyTargetedAdsUIInteractable = Consent().IsSettingsUIInteractable();
    IsInternalTargetedAdsUIInteractable = Consent().IsInternalTargetedAdsUIInteractable();
    ConsentUpdateResult = consentUpdateResult;
    IsUnderAge = consentUpdateResult.ConsentStatus.UnderAge;
}

void BeaconSdkWrapper::LogCustomEvent(const std::string& name, const std::string& st1, const std::string& st2,
                                      const std::string& st3, Brae::OptionalLong val, Brae::OptionalLong level,
                                      const Brae::OptionalMap& userData) {
    const auto analytics =
        Analytics("[BeaconSdkWrapper] Attempting to log in-game custom event to KivaAnalytics before it's initialized");
    if (analytics) analytics->LogEvent(name, st1, st2, st3, val, level, userData.value_or(runtime::ValueMap()));
}

// The two reports are independent: if one facade is missing, the other still gets its own. For
// "gems" at 4.99 dollars, paid as 5.49 EUR, the analytics gets 4.99 and the sku, and the
// attribution gets "EUR", 5.49 and an iap_pack of "gems".
void BeaconSdkWrapper::LogInAppPurchaseEvent(const std::string& sku, runtime::Decimal usdPrice,
                                             const Brae::OptionalText& currency, runtime::Decimal localPrice,
                                             PlayState state) {
    const auto analytics =
        Analytics("[BeaconSdkWrapper] Attempting to record revenue data to KivaAnalytics before it's initialized");
    if (analytics) analytics->LogInAppPurchaseInUsd(usdPrice, sku, WithUserData(std::move(state)));

    const auto tracking =
        AppTracking("[BeaconSdkWrapper] Attempting to record revenue data to KivaAppTracking before it's initialized");
    if (tracking) tracking->TrackRevenue(currency, localPrice, runtime::ValueMap{{"iap_pack", sku}});
}

void BeaconSdkWrapper::LogCurrencySource(std::int64_t amount, const std::string& currencyName, const std::string& item,
                                         const std::string& itemCategory, PlayState state) {
    const auto analytics =
        Analytics("[BeaconSdkWrapper] Attempting to log currency source to KivaAnalytics before it's initialized");
    if (analytics)
        analytics->LogCurrencySource(amount, currencyName, item, itemCategory, WithUserData(std::move(state)));
}

void BeaconSdkWrapper::LogCurrencySink(std::int64_t amount, const std::string& currencyName, const std::string& item,
                                       const std::string& itemCategory, PlayState state) {
    const auto analytics =
        Analytics("[BeaconSdkWrapper] Attempting to log currency sink to KivaAnalytics before it's initialized");
    if (analytics) analytics->LogCurrencySink(amount, currencyName, item, itemCategory, WithUserData(std::move(state)));
}

void BeaconSdkWrapper::LogEvent(const std::string& eventName, const Brae::OptionalMap& extraData) {
    const auto tracking =
        AppTracking("[BeaconSdkWrapper] Attempting to log event data to KivaAppTracking before it's initialized");
    // Without extra data the overload with one argument is called; a map that is present but empty
    // still goes to the other one.
    if (tracking) extraData ? tracking->LogEvent(eventName, extraData) : tracking->LogEvent(eventName);
}

}  // namespace Beacon
