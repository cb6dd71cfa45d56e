#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "engine/loop/routine.h"
#include "publisher_sdk/analytics/kiva_analytics.h"
#include "publisher_sdk/central_services/consent.h"

namespace Beacon {

using Kiva::Plugins::KivaAnalytics::PlayState;

namespace UAEvents {
inline constexpr char TUTORIAL_COMPLETE[] = "tutorial_complete";
}

/// The game's one front to the publisher's SDK. It starts the SDK once crash reporting is ready, runs the consent flow,
/// and passes events on; one whose facade does not exist is dropped with an error in the log. Main thread only.
class BeaconSdkWrapper : public Zorn::Core::TSingleton<BeaconSdkWrapper> {
public:
    static constexpr char ConfigFolder[] = "BeaconConfigs";
    static constexpr char kLaunchPlacement[] = "launch";
    static constexpr char kSettingsPlacement[] = "settings";

    /// Waits for the verdict on crash reporting, and starts the SDK if it is good.
    engine::Routine InitializeSdk();

    /// One step of that, for those who do their own waiting: false while there is no verdict. Throws what the start
    /// throws, and the next call then tries again.
    bool StepInitialization();

    [[nodiscard]] bool SDKInitialized() const { return mSDKInitialized; }

    void SetUserID(const Brae::OptionalText& userID);

    /// Ends the SDK for good.
    void OnApplicationQuit();

    /// The callback, which may be empty, runs once: after the next consent update, or at once if the SDK is not
    /// running. The routine first waits until the SDK has been started, or until it is clear that it never will be.
    engine::Routine ShowConsentDialogLaunch(std::function<void()> consentUpdateCallback);
    void ShowConsentDialogSettings(std::function<void()> consentUpdateCallback);

    void LogCustomEvent(const std::string& name, const std::string& st1, const std::string& st2, const std::string& st3,
                        Brae::OptionalLong val, Brae::OptionalLong level, const Brae::OptionalMap& userData);

    /// Tells the analytics the price in dollars, and the attribution the one that was paid.
    void LogInAppPurchaseEvent(const std::string& sku, runtime::Decimal usdPrice, const Brae::OptionalText& currency,
                               runtime::Decimal localPrice, PlayState state = {});
    void LogCurrencySource(std::int64_t amount, const std::string& currencyName, const std::string& item,
                           const std::string& itemCategory, PlayState state = {});
    void LogCurrencySink(std::int64_t amount, const std::string& currencyName, const std::string& item,
                         const std::string& itemCategory, PlayState state = {});

    /// An attribution event.
    void LogEvent(const std::string& eventName, const Brae::OptionalMap& extraData = {});

    /// The verdict on crash reporting, which any thread may give; neither is set before.
    std::atomic<bool> CrashReportingInitialized = false;
    std::atomic<bool> CrashReportingFailed = false;

    /// As of the last consent update.
    std::optional<Brae::KivaCentralServices::ConsentUpdateResult> ConsentUpdateResult;
    bool IsThirdPartyTargetedAdsUIInteractable = false;
    bool IsInternalTargetedAdsUIInteractable = false;
    bool IsUnderAge = false;

private:
    friend TSingleton;
    BeaconSdkWrapper() = default;

    void Initialize();

    void ShowConsentDialog(const std::string& placement, std::function<void()> consentUpdateCallback);
    void ShowConsentCallback(const Brae::KivaCentralServices::ShowConsentResult& showConsentResult);
    void ConsentUpdateCallback(const Brae::KivaCentralServices::ConsentUpdateResult& consentUpdateResult);
    void UpdateConsentStatus(const Brae::KivaCentralServices::ConsentUpdateResult& consentUpdateResult);
    void Unsubscribe(Brae::KivaCentralServices::IConsent& consent);

    std::vector<std::function<void()>> ConsentUpdateReceived;
    bool mSDKInitialized = false;
};

}  // namespace Beacon
