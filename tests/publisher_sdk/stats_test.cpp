/*
 * Starts the game's statistics through StatsManager and BeaconSdkWrapper and checks which calls
 * reach the analytics, tracking and central services plugins, and what is logged. Starting waits
 * for crash reporting, so the fixture adds that component to a node, and Start completes the start
 * and discards its traces. Some tests follow events, purchases and privacy settings into the
 * facades, others the consent dialog and its callbacks. The last ones make crash reporting or a
 * facade fail, and check that the game goes on and that retries leave nothing behind.
 */
#include <gmock/gmock.h>

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/native/plugin_peer.h"
#include "engine/scene/scene.h"
#include "publisher_sdk/beacon_sdk_wrapper.h"
#include "publisher_sdk/start_components.h"
#include "publisher_sdk/stats_manager.h"
#include "publisher_sdk/tellur_sdk.h"
#include "recorded_calls.h"
#include "runtime/files.h"
#include "standins/crash_reporting/crash_reporting.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace {

using Brae::Revenue::PrivacySetting;
using Brae::Revenue::TellurSDK;
using support::StepFrames;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// A channel that notes the user information that it gets.
struct Listener final : Game::IStats {
    runtime::Task<> Init(engine::Ref<engine::Component>) override { return {}; }
    void UpdateInfo(const Brae::TextMap& userInfo) override { info = userInfo; }
    void UpdateGameUid(const std::string&) override {}
    void UpdateGameUnionId(const std::string&) override {}
    void UpdateGameLevel(std::int32_t) override {}
    void UpdateGameDiamond(std::int64_t) override {}
    void SendEvent(const std::string&, const Brae::OptionalMap&) override {}
    void OnApplicationQuit() override {}

    // Static, so that the test can read it after the manager has taken ownership of the channel.
    static inline Brae::TextMap info;
};

struct PublisherSdk : testing::Test {
    // The body runs after the members are initialised, so the node exists and the log already
    // captures what the component writes.
    PublisherSdk() { node->AddComponent<Beacon::CrashReportingInit>(); }

    /// Starts the SDK and forgets what that logged and called.
    void Start() {
        // Has to finish before the calls and the log are emptied, or traces of the start would
        // turn up in the test's own lists.
        support::Await(stats.Init());
        TakeCalls();
        log.Clear();
    }

    static void BreakAppTracking() {
        // Puts an empty class in place of the factory, so that creating the tracking facade fails.
        // It must be in place before the start.
        engine::InstallPluginClass("brae.kivaapptracking.anvil.AnvilKivaAppTrackingFactory", {});
    }

    support::CapturedLog log;
    engine::Ref<engine::Node> node = engine::Node::Create();
    Game::StatsManager& stats = Game::StatsManager::Instance();
    Beacon::BeaconSdkWrapper& wrapper = Beacon::BeaconSdkWrapper::Instance();
};

TEST_F(PublisherSdk, ReportsTheFirstLaunchOnceCrashReportingIsReady) {
    const std::filesystem::path package = engine::Application().packagePath;
    // Packages one of the three configurations. The other two are logged as errors below, yet
    // their facades are created all the same.
    runtime::ReplaceFile(package / "Resources/BeaconConfigs/Android/KivaAnalyticsAndroidConfigProd.json", "packaged");
    engine::Device().locale = "en-GB";
    stats.statsSdklist.push_back(std::make_unique<Listener>());

    const auto init = stats.Init();
    // The start has not finished, so this event is dropped and not kept for later: it is missing
    // from the calls below.
    stats.SentEvent("too early");
    support::Await(init);

    // The order matters: crash reporting comes first, then the three facades, then first_launch
    // ahead of launch.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("crash.getDefaultApplication[]", R"(central.createCentralServices["","{}","TellurSDK"])",
                            StartsWith(R"(analytics.createAnalytics["packaged",)"),
                            testing::ContainsRegex("createAppTracking.*anvilVer.*preInitTime"),
                            R"(analytics.logEvent["first_launch","","","","0","0","{}"] framed)",
                            R"(analytics.logEvent["launch","","","","0","0","{}"] framed)"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("KivaAppTrackingAndroidConfigProd) failed: "),
                                          HasSubstr("KivaCentralServicesAndroidConfigProd) failed: ")));
    // The country handed to the channels is the currency sign of the device's region, here that of
    // en-GB.
    EXPECT_EQ(Listener::info.At("country"), "£");
    // Reads the preferences from disk through a new object. The default of 1 would show that the
    // flag had not been saved.
    EXPECT_EQ(engine::Preferences(engine::Application().persistentDataPath).GetInt("Stats_FirstLaunch", 1), 0);
    EXPECT_TRUE(Game::AppData::IsFirstSession());
}

TEST_F(PublisherSdk, ReportsOnlyTheLaunchOnLaterRuns) {
    // Must be set before Init, which reads it to decide whether first_launch is sent.
    engine::Preferences::Instance().SetInt("Stats_FirstLaunch", 0);
    support::Await(stats.Init());
    EXPECT_THAT(TakeCalls("analytics.logEvent"), ElementsAre(HasSubstr(R"(["launch")")));
}

TEST_F(PublisherSdk, SendsEventsWithTheLastLevelAndDiamonds) {
    Start();
    // Level and diamonds cause no call of their own. They are remembered and go out with the next
    // event, diamonds first.
    stats.UpdateGameLevel(4);
    stats.UpdateGameDiamond(90);
    stats.UpdateGameUid("u");
    // Pairs are split at ";" and then at "=", and what follows a second "=" is lost, so "b=2=3"
    // gives "2".
    stats.SentEvent("goal", "a=1;b=2=3");
    // An empty text, an empty pair after the last ";" and a repeated key all throw. Each also logs
    // the error once, which makes the three entries counted below.
    for (const auto* malformed : {"", "a=1;", "a=1;a=2"})
        EXPECT_THROW(stats.SentEvent("e", malformed), runtime::ArgumentError);

    EXPECT_THAT(TakeCalls(),
                ElementsAre(R"(central.setUserID["u"])", R"(analytics.setUserIdentifier["u"])",
                            R"(analytics.logEvent["goal","","","","90","4","{\"a\":\"1\",\"b\":\"2\"}"] framed)"));
    EXPECT_THAT(log.All(), Contains("BI SentEvent keyValues error").Times(3));
}

TEST_F(PublisherSdk, ReportsAPurchaseToBothFacadesAndAfterQuitToNeither) {
    Start();
    // Used before and after the quit, so that both runs make the same requests.
    const auto report = [&] {
        wrapper.LogInAppPurchaseEvent("pack", runtime::Decimal(1), "EUR", runtime::Decimal(2));
        wrapper.LogCurrencySource(3, "gold", "chest", "loot");
        wrapper.LogCurrencySink(4, "gold", "boots", "kit");
        wrapper.LogEvent(Beacon::UAEvents::TUTORIAL_COMPLETE);
    };
    report();
    // A purchase reaches both facades, analytics with the amount in dollars and tracking with the
    // local price and currency. Currency sources and sinks go to analytics alone, the tutorial
    // event to tracking alone.
    EXPECT_THAT(TakeCalls(),
                ElementsAre(testing::MatchesRegex(R"(analytics.logInAppPurchaseInUsd.1,"pack",.*,"\{\}". framed)"),
                            R"(tracking.trackRevenue["EUR",2,"{\"iap_pack\":\"pack\"}"] framed)",
                            StartsWith(R"(analytics.logCurrencySource[3,"gold","chest","loot")"),
                            StartsWith(R"(analytics.logCurrencySink[4,"gold","boots","kit")"),
                            R"(tracking.logEvent["tutorial_complete"] framed)"));

    stats.OnApplicationQuit();
    report();
    EXPECT_THAT(TakeCalls(), ElementsAre("analytics.destroy[]", "tracking.destroy[]", "central.destroy[true]"));
    // One error for each call that found no facade: two for the purchase and one for each of the
    // other three reports.
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("before it's initialized")).Times(5));
}

TEST_F(PublisherSdk, KeepsPrivacySettingsAsCustomProperties) {
    // Asking before the start is allowed and gives false.
    EXPECT_FALSE(TellurSDK::Instance().GetPrivacyStatus(PrivacySetting::usageSharing));
    Start();
    TellurSDK::Instance().SetPrivacyStatus(PrivacySetting::usageSharing, true);

    // A change is passed on at once to both facades as a custom property.
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(analytics.setCustomProperties["{\"usageSharing\":true}"] framed)",
                                         R"(tracking.setCustomProperties["{\"usageSharing\":true}"] framed)"));
    EXPECT_TRUE(TellurSDK::Instance().GetPrivacyStatus(PrivacySetting::usageSharing));
    EXPECT_FALSE(TellurSDK::Instance().GetPrivacyStatus(PrivacySetting::internalTargetedAds));
}

TEST_F(PublisherSdk, ShowsTheConsentDialogOnceItHasStarted) {
    int answers = 0;
    const auto starter = node->AddComponent<Beacon::BeaconSDKInit>();
    // The dialog is requested before the start has finished, so the routine has to wait for it.
    engine::RunRoutine(wrapper.ShowConsentDialogLaunch([&] { ++answers; }));
    StepFrames(5);

    EXPECT_EQ(answers, 1);
    // The component that ran the start has removed itself, so the reference to it has become
    // empty.
    EXPECT_FALSE(starter);
    EXPECT_EQ(wrapper.ConsentUpdateResult.value().Placement, "launch");
    EXPECT_TRUE(wrapper.IsThirdPartyTargetedAdsUIInteractable);
    EXPECT_THAT(log.All(), Contains("[BeaconSdkWrapper] Show Consent: Placement: launch Status: shown"));
}

TEST_F(PublisherSdk, KeepsTheCallbackOfADialogThatACallbackReopened) {
    Start();
    std::vector<std::string> answers;
    // Reads the result when it is called and not when it is handed over, so each answer shows
    // which result was current.
    const auto note = [&] { answers.push_back(*wrapper.ConsentUpdateResult->Placement); };
    engine::SendMessage("TellurSDK", "OnConsentUpdate", R"({"placement":"first"})");
    wrapper.ShowConsentDialogSettings(nullptr);
    // This callback opens the dialog again while it is being run, so the wrapper's own record of
    // the waiting callback changes during the call. Neither of the two hand-overs of note may be
    // lost: one answers with "first", the other with the dialog's own "settings".
    wrapper.ShowConsentDialogSettings([&] { wrapper.ShowConsentDialogSettings(note); });
    wrapper.ShowConsentDialogSettings(note);
    StepFrames(3);

    EXPECT_THAT(answers, ElementsAre("first", "settings"));
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(PublisherSdk, LetsTheGameBootWhenCrashReportingFails) {
    // Set before anything starts. The number returns at the end of the first logged error.
    standins::SetCrashReportingStatus(3);
    bool answered = false;
    node->AddComponent<Beacon::BeaconSDKInit>();
    const auto start = engine::RunRoutine(wrapper.InitializeSdk());
    engine::RunRoutine(wrapper.ShowConsentDialogLaunch([&] { answered = true; }));
    const auto init = stats.Init();
    StepFrames(3);

    // A failure of crash reporting does not fail the task. The dialog's callback runs too, so a
    // game that waits for either goes on, though no plugin has been called.
    EXPECT_EQ(init.Status(), runtime::TaskStatus::Succeeded);
    EXPECT_FALSE(start.IsRunning());
    EXPECT_TRUE(answered);
    EXPECT_FALSE(wrapper.SDKInitialized());
    EXPECT_THAT(TakeCalls(), ElementsAre());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(": 3"), HasSubstr("KivaCentralServices not initialized"), _, _));
}

TEST_F(PublisherSdk, FailsTheInitWhenAFacadeCannotStart) {
    BreakAppTracking();
    // Unlike a crash reporting failure, this one passes through the task to whoever awaits it, and
    // the list of channels stays empty.
    EXPECT_THROW(support::Await(stats.Init()), engine::PluginError);
    EXPECT_TRUE(stats.statsSdklist.empty());
}

TEST_F(PublisherSdk, LeavesNoServiceBehindWhileItRetriesAFailedStart) {
    BreakAppTracking();
    node->AddComponent<Beacon::BeaconSDKInit>();
    // Enough frames for several retries, as the component tries again after each failure.
    StepFrames(6);

    const auto calls = TakeCalls("central.");
    const auto ended = std::ranges::count(calls, "central.destroy[true]");
    // Makes sure that retries took place. With a single start and none ended, the next check would
    // hold without proving anything.
    EXPECT_GT(ended, 2);
    // The calls that are not endings are creations, and there must be one more of them: every
    // start but the latest has been ended. Three endings, for example, go with four creations.
    EXPECT_EQ(std::ssize(calls) - ended, ended + 1);
    // The count must not grow with the number of retries, so a failed start takes its components
    // off the node again.
    EXPECT_EQ(TellurSDK::Instance().GetNode().Components().size(), 3U);
}

}  // namespace
