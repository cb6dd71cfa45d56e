#include <deque>

#include <gmock/gmock.h>

#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "publisher_sdk/analytics/android_kiva_analytics.h"
#include "publisher_sdk/app_tracking/android_app_tracking.h"
#include "publisher_sdk/common/marketplace.h"
#include "recorded_calls.h"
#include "runtime/type_builder.h"
#include "standins/plugins/plugins.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace {

using namespace Kiva::Plugins::KivaAnalytics;
using Brae::KivaAppTracking::DeepLinkEvent;
using Brae::KivaAppTracking::Implementation::AndroidAppTracking;
using Brae::KivaAppTracking::KivaAppTrackingFactory::CreateAppTracking;
using Implementation::AndroidKivaAnalytics;
using runtime::ValueMap;
using testing::ElementsAre;
using testing::HasSubstr;

// The members are initialised in this order, and the facade needs the node and the configuration
// before it. The cast gives null if the factory made another implementation.
struct Analytics : testing::Test {
    engine::Ref<engine::Node> host = engine::Node::Create("Host");
    ValueMap runtimeConfig{{"preInitTime", 2}};
    std::shared_ptr<AndroidKivaAnalytics> analytics = std::dynamic_pointer_cast<AndroidKivaAnalytics>(
        KivaAnalyticsFactory::CreateKivaAnalytics(host, "config", runtimeConfig));
};

TEST_F(Analytics, PassesArgumentsInThePluginsOrderAndConventions) {
    const PlayState state{"id", "type", "tier", 1, std::nullopt, 3, ValueMap{{"k", 4}}};
    // The end that the six calls with a PlayState share. A missing number is passed as the
    // smallest 64-bit integer and the map as JSON text.
    const std::string tail = R"("id","type","tier",1,-9223372036854775808,3,"{\"k\":4}"] framed)";

    // This call has conventions of its own: numbers travel as text, and missing values of either
    // kind become empty strings. Other calls pass null, as the first argument of
    // logAdvertisementOpportunity shows.
    analytics->LogEvent("e", "a", "b", "c", std::nullopt, 3, std::nullopt);
    analytics->LogInAppPurchaseInUsd(*runtime::Decimal::TryParse("0.99"), "sku", state);
    analytics->LogCurrencySink(5, "gold", "item", "category", state);
    analytics->LogCurrencySource(6, "gold", "source", "kind", state);
    analytics->LogMissionStarted(state);
    analytics->LogMissionFailed("late", state);
    analytics->LogMissionCompleted(state);
    analytics->LogTutorialStepCompleted("step", 1, "tutorial", 2, std::nullopt);
    analytics->LogAdvertisementOpportunity(std::nullopt, "gem", 7, true, std::nullopt);
    analytics->SetUserIdentifier(std::nullopt);
    analytics->Dispose();

    // After Dispose a call throws before it reaches the plugin, so the list below ends with
    // destroy.
    EXPECT_THROW(analytics->LogMissionStarted({}), runtime::InvalidOperationError);
    // The configuration arrives with the library's version added to the caller's entries. Setting
    // the user and destroying are done without a local frame.
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre(R"(analytics.createAnalytics["config","{\"preInitTime\":2,\"anvilVer\":\"1.0.0\"}"] framed)",
                    R"(analytics.logEvent["e","a","b","c","","3",""] framed)",
                    R"(analytics.logInAppPurchaseInUsd[0.99,"sku",)" + tail,
                    R"(analytics.logCurrencySink[5,"gold","item","category",)" + tail,
                    R"(analytics.logCurrencySource[6,"gold","source","kind",)" + tail,
                    "analytics.logMissionStarted[" + tail, R"(analytics.logMissionFailed["late",)" + tail,
                    "analytics.logMissionCompleted[" + tail,
                    R"(analytics.logTutorialStepCompleted["step",1,"tutorial",2,""] framed)",
                    R"(analytics.logAdvertisementOpportunity[null,"gem",7,true,""] framed)",
                    "analytics.setUserIdentifier[null]", "analytics.destroy[]"));
}

TEST_F(Analytics, ReadsWhatThePluginGivesBack) {
    // The country code in the answer below is the region part of this locale.
    engine::Device().locale = "de-AT";
    EXPECT_EQ(analytics->GetGeoLocation()->ToString(),
              R"(#Kiva.Plugins.KivaAnalytics.GeoLocation{"ipAddress":"127.0.0.1","countryCode":"AT"})");
    EXPECT_EQ(analytics->GetAnalyticsDeviceIdentifier(), engine::Device().uniqueIdentifier);
    EXPECT_NE(analytics->GetSessionIdentifier(), analytics->GetRevenueIdentifier());

    analytics->PerfSampleStart("menu", PerfType::TIME, std::nullopt);
    support::StepSeconds(1);
    // One second has passed on the engine's clock since the sample started. Once the sample has
    // ended, the time reads -1 instead of 0.
    EXPECT_NEAR(analytics->PerfGetValues().time, 1, 1e-6);
    EXPECT_TRUE(analytics->PerfSampleAction("menu", PerfAction::PAUSE));
    analytics->PerfSampleEnd("menu", std::nullopt);
    EXPECT_EQ(analytics->PerfGetValues().time, -1);
}

TEST_F(Analytics, ReachesNoPluginWithoutAFrameOrWithAUsedConfiguration) {
    // Drops the creation that the fixture caused, so that the empty list at the end speaks for
    // this test alone.
    TakeCalls();
    // The fixture's facade has already taken this configuration, and a second use is refused even
    // with a valid node.
    EXPECT_THROW((void)KivaAnalyticsFactory::CreateKivaAnalytics(host, "", runtimeConfig), runtime::ArgumentError);
    EXPECT_THROW((void)KivaAnalyticsFactory::CreateKivaAnalytics(nullptr, "", runtimeConfig), runtime::ArgumentError);
    // A refused creation must not leave a component on the node; the one there belongs to the
    // fixture.
    EXPECT_EQ(host->Components().size(), 1U);

    // Uses up every local frame until the test ends, so the facade cannot open another. The
    // message is compared as well, because a disposed facade throws the same type.
    const std::deque<engine::LocalFrame> frames(engine::LocalFrame::kMaxDepth);
    EXPECT_THAT([&] { analytics->LogMissionStarted({}); },
                testing::ThrowsMessage<runtime::InvalidOperationError>(HasSubstr("Can't create a local frame")));
    EXPECT_THAT(TakeCalls(), ElementsAre());
}

TEST(Marketplace, IsFilledInOnlyIfAProviderAnswers) {
    struct Provider {};
    // Static because the provider's method below has to be a plain function pointer, and a lambda
    // that captures cannot become one.
    static Brae::OptionalText storeName;
    const std::string config = R"("Mercat" a_Mercat_b Mercat)";
    // No provider is registered yet, so the text comes back unchanged.
    EXPECT_EQ(Brae::ReplaceApplicationNameAndMarketplace(config), config);

    runtime::OpenModule("KivaIAP")
        .Add<Provider>("Brae.KivaIAP.Implementation.Mercat.MercatInAppPurchase")
        .Method("GetStoreName", +[] { return storeName.value(); }, runtime::Access::NonPublic);
    // The provider can be found now, but storeName is empty and value() throws. That counts as no
    // answer and must not reach the caller.
    EXPECT_EQ(Brae::ReplaceMarketplace(config), config);

    storeName = "abc";
    // Just the quoted name is replaced. The other function also replaces the name between
    // underscores, in upper case, and both leave the bare word alone.
    EXPECT_EQ(Brae::ReplaceMarketplace(config), R"("abc" a_Mercat_b Mercat)");
    EXPECT_EQ(Brae::ReplaceApplicationNameAndMarketplace(config), R"("abc" a_ABC_b Mercat)");
}

// Creates the facade without a runtime configuration, which reaches the plugin as "{}".
struct AppTracking : testing::Test {
    std::shared_ptr<AndroidAppTracking> tracking = std::dynamic_pointer_cast<AndroidAppTracking>(
        CreateAppTracking(engine::Node::Create("Host"), "config", std::nullopt));
};

TEST_F(AppTracking, PassesArgumentsInThePluginsOrderAndConventions) {
    // Leaving the parameters out and passing none explicitly are different calls: the first hands
    // the plugin one argument, the second adds a null.
    tracking->LogEvent("plain");
    tracking->LogEvent("extra", std::nullopt);
    // Missing parameters become "{}" here, but null in the call for dollars that follows.
    tracking->TrackRevenue(std::nullopt, runtime::Decimal(2));
    tracking->TrackRevenueInUsd(runtime::Decimal(3));
    tracking->SetGlobalProperty("k", std::nullopt);
    tracking->SetPushToken("token");
    tracking->Dispose();

    EXPECT_THAT(
        TakeCalls(),
        ElementsAre(R"(tracking.createAppTracking["Host","config","{}"] framed)",
                    R"(tracking.logEvent["plain"] framed)", R"(tracking.logEvent["extra",null] framed)",
                    R"(tracking.trackRevenue[null,2,"{}"] framed)", "tracking.trackRevenueInUsd[null,3,null] framed",
                    R"(tracking.setGlobalProperty["k",null,true] framed)", R"(tracking.setPushToken["token"] framed)",
                    "tracking.destroy[]"));
}

TEST_F(AppTracking, HandsADeepLinkToItsListener) {
    const support::CapturedLog log;
    std::vector<std::string> heard;
    tracking->DeepLinkEventReceived += [&](const DeepLinkEvent& event) { heard.push_back(event.ToString()); };

    ASSERT_TRUE(standins::OpenDeepLink("zorn://shop", std::nullopt, true));
    // Broken JSON under the message name of the deep links. It must cost one logged error, without
    // reaching the listener or hindering the valid link.
    engine::SendMessage("Host", "AndroidAppTrackingOnDeepLinkEvent", "{");
    // Gives the engine frames in which to deliver what was sent, so the checks have to come after
    // it.
    support::StepFrames();

    EXPECT_THAT(heard,
                ElementsAre(R"(#Brae.KivaAppTracking.DeepLinkEvent{"DeepLink":"zorn://shop","IsDeferred":true})"));
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(AppTracking, DoesNothingInAnEditor) {
    TakeCalls();
    // Set after the fixture has made its facade, so it affects the one created next.
    engine::Application().isEditor = true;
    // The result is used at once: an editor too gets an object to call, one that passes nothing
    // on.
    CreateAppTracking(tracking->GetNode(), "", std::nullopt)->LogEvent("e");
    EXPECT_THAT(TakeCalls(), ElementsAre());
}

}  // namespace
