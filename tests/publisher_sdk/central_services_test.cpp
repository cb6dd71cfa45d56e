/*
 * Drives the native central services through a recorded bridge: calls going out are compared as
 * text, and replies come in as messages addressed to a scene node by name. Replies wait until a
 * frame is stepped, and only then reach callbacks and events, so a test first asks, then steps
 * frames, then looks at what was heard. Requests are matched to replies by an id that counts up
 * from 1, which lets a test write a reply to a request by hand.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "publisher_sdk/central_services/native_central_services.h"
#include "recorded_calls.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Brae::KivaCentralServices {
namespace {

using Implementation::NativeKivaCentralServices;
using support::StepFrames;
using testing::ElementsAre;
using testing::HasSubstr;

// Members are initialised in the order they are declared, so the log is already in place while the
// service is being created. The cast gives null if the factory returns another implementation.
struct CentralServices : testing::Test {
    // The message alone only queues the reply; the frame step delivers it, together with any
    // replies still waiting from earlier requests.
    void Receive(const std::string& operation, const std::string& text) {
        engine::SendMessage("Host", operation, text);
        StepFrames();
    }

    // Writes one entry as "state/error", with nothing after the slash if there is no error. The
    // state is read unchecked, so it must be present in each reply.
    EVSCallback NoteVerification() {
        return [this](const auto& state, const auto& error) { heard.push_back(*state + "/" + error.value_or("")); };
    }

    support::CapturedLog log;
    std::vector<std::string> heard;
    std::shared_ptr<NativeKivaCentralServices> services = std::dynamic_pointer_cast<NativeKivaCentralServices>(
        KivaCentralServicesFactory::Create(engine::Node::Create("Host"), "config", std::nullopt));
};

TEST_F(CentralServices, PassesAbsentTextsAsNullAndEndsTheServiceOnce) {
    services->SetUserID(std::nullopt);
    services->ConsentFormOverrides(TextMap{{"title", "Hi"}});
    services->ConsentFormOverrides(std::nullopt);
    services->AddIdentity("key", "");
    services->Dispose();
    services->Dispose();

    // The refused call comes before the calls are taken, so the list below also proves that "late"
    // was never sent. The first entry stems from the fixture, and two Dispose calls yield a single
    // destroy.
    EXPECT_THROW(services->SetUserID("late"), runtime::InvalidOperationError);
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre(R"(central.createCentralServices["config",null,"Host"])", "central.setUserID[null]",
                    R"(central.consentFormOverrides["{\"title\":\"Hi\"}"])", "central.consentFormOverrides[null]",
                    R"(central.addIdentity["key",""])", "central.destroy[true]"));
}

TEST_F(CentralServices, ReadsEachConsentFlagFromItsOwnKey) {
    ConsentUpdateResult result;
    services->ConsentUpdateReceived() += [&](const ConsentUpdateResult& update) { result = update; };
    const auto& status = result.ConsentStatus;
    // The pointers lead into `result`, which the handler overwrites in place, so they stay valid
    // and show the newest update.
    const std::pair<std::string, const bool*> flags[] = {
        {"noticeAccepted", &status.NoticeAccepted},
        {"underAge", &status.UnderAge},
        {"preExistingUnderAge", &status.PreExistingUnderAge},
        {"teen", &status.Teen},
        {"behavioralAdsAccepted", &status.BehavioralAdsAccepted},
        {"personalizationAccepted", &status.PersonalizationAccepted},
        {"appTrackingTransparencyApplies", &status.AppTrackingTransparencyApplies},
        {"appTrackingTransparencyAccepted", &status.AppTrackingTransparencyAccepted},
        {"doesGDPRApply", &result.DoesGDPRApply},
        {"doesCCPAApply", &result.DoesCCPAApply},
        {"doesAgeGateApply", &result.DoesAgeGateApply},
    };
    // Each message sets one key, and every flag is then checked. This catches a flag read from a
    // neighbour's key as well as one left true by the message before.
    for (const auto& sent : flags) {
        Receive("OnConsentUpdate", "{\"" + sent.first + "\":true}");
        for (const auto& [key, flag] : flags) EXPECT_EQ(*flag, key == sent.first) << key;
    }
}

TEST_F(CentralServices, ReportsAConsentErrorOnlyIfItIsAText) {
    services->ShowConsentReceived() += [&](const ShowConsentResult& result) {
        heard.push_back(result.Error ? runtime::Describe(result.Error) : "fine");
    };
    // A number as the error counts as no error and gives "fine", while a text is passed on. The
    // reply that isn't JSON raises no event, so two entries are heard for three replies, with one
    // error logged in all.
    for (const auto* reply : {R"({"error":5})", R"({"error":"offline"})", "no JSON"}) Receive("OnShowConsent", reply);

    EXPECT_THAT(heard, ElementsAre("fine", HasSubstr("offline")));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Unexpected token type")));
}

TEST_F(CentralServices, AnswersQueriesAtOnce) {
    engine::Device().memoryMegabytes = 4096;
    EXPECT_EQ(services->GetDeviceTier(), 2);

    const auto before = services->GetPrivacyResponseStatus(PrivacyType::GDPR);
    EXPECT_EQ(before.applyType, PrivacyApplyType::GDPR_APPLIES);
    EXPECT_EQ(before.responseStatus, UserResponseStatus::UNDETERMINED);
    // No frame is stepped between Show and the next query, so the new status must be readable at
    // once.
    services->Show("launch");
    EXPECT_EQ(services->GetPrivacyResponseStatus(PrivacyType::GDPR).responseStatus, UserResponseStatus::ACCEPTED);
}

TEST_F(CentralServices, VerifiesAnAddressAndCallsEachCallbackOnce) {
    services->RequestPin("a@b", NoteVerification());
    services->VerifyPin("wrong", "a@b", NoteVerification());
    // The pin can be read right after RequestPin, before its reply has been delivered.
    services->VerifyPin(*services->GetIdentityPin(), "a@b", NoteVerification());
    services->CheckState(NoteVerification());
    EXPECT_THAT(heard, ElementsAre());

    // The four waiting replies are delivered in the order of the requests. The extra one repeats
    // id 1, whose callback has been used up, so "again" is never heard.
    Receive("OnEVSCallback", R"({"id":"1","state":"again"})");
    EXPECT_THAT(heard, ElementsAre("pending/", "pending/wrong pin", "verified/", "verified/"));
    EXPECT_THROW(services->CheckState(nullptr), runtime::ArgumentError);
}

TEST_F(CentralServices, KeepsNothingOfARequestThatCouldNotBeSent) {
    using Ask = std::function<void(NativeKivaCentralServices&, const std::function<void()>& answered)>;
    // Each entry holds the name shown on failure, the message that carries the reply, and the
    // request itself. The lambdas copy `answered`, as a callback outlives the call that hands it
    // over.
    const std::tuple<std::string, std::string, Ask> requests[] = {
        {"GetTag", "OnTagReceived",
         [](auto& services, const auto& answered) {
             services.GetTag("offer", std::nullopt, [=](const auto&, const auto&) { answered(); }, [](const auto&) {});
         }},
        {"RequestPin", "OnEVSCallback",
         [](auto& services, const auto& answered) {
             services.RequestPin("a@b", [=](const auto&, const auto&) { answered(); });
         }},
        {"VerifyPin", "OnEVSCallback",
         [](auto& services, const auto& answered) {
             services.VerifyPin("123456", "a@b", [=](const auto&, const auto&) { answered(); });
         }},
        {"CheckState", "OnEVSCallback",
         [](auto& services, const auto& answered) {
             services.CheckState([=](const auto&, const auto&) { answered(); });
         }},
        {"RequestAccountOperation", "OnAccountCallback",
         [](auto& services, const auto& answered) {
             services.RequestAccountOperation(AccountAction::QUERY, [=](const auto&) { answered(); });
         }},
    };
    for (const auto& [name, reply, ask] : requests) {
        SCOPED_TRACE(name);
        auto& host = *engine::Node::Create("Unstarted");
        auto& unstarted = *host.AddComponent<NativeKivaCentralServices>();
        int answers = 0;
        const std::function<void()> answered = [&] { ++answers; };

        EXPECT_THROW(ask(unstarted, answered), runtime::InvalidOperationError);
        // Had the failed request left its callback behind, this reply to id 1 would call it and
        // `answers` would become 1.
        engine::SendMessage("Unstarted", reply, R"({"id":"1"})");
        StepFrames();
        EXPECT_EQ(answers, 0);

        unstarted.Initialize("config", std::nullopt);
        ask(unstarted, answered);
        StepFrames();
        EXPECT_EQ(answers, 1);
        // Messages find their node by name, so this one must go before the next pass creates
        // another "Unstarted". It also goes while `answers`, which the callbacks refer to, still
        // exists.
        engine::DestroyNow(&host);
    }
    auto& unstarted = *engine::Node::Create("Unstarted")->AddComponent<NativeKivaCentralServices>();
    EXPECT_THROW(unstarted.RegisterCustomActionHandler("sale", [](const auto&) {}), runtime::InvalidOperationError);
    unstarted.Initialize("config", std::nullopt);
    // The same name must be accepted now. If the failed attempt had kept its handler, this would
    // be refused as a duplicate.
    EXPECT_NO_THROW(unstarted.RegisterCustomActionHandler("sale", [](const auto&) {}));
}

TEST_F(CentralServices, KeepsTagCallbacksForFurtherReplies) {
    for (const std::string name : {"a", "b"}) {
        // `name` is captured by copy because the loop variable is gone by the time the callback
        // runs.
        services->GetTag(
            name, std::nullopt, [&, name](const auto& tag, const auto&) { heard.push_back(name + "=" + *tag); },
            [&](const PayloadResult& payload) { heard.push_back("payload of " + *payload.TagName); });
    }
    // The id may be a number as well as a text. Id 2 belongs to "b", which already got its default
    // tag and is called again, without a second payload; id 9 belongs to no request and is
    // ignored.
    Receive("OnTagReceived", R"({"id":2,"tag":"newer"})");
    Receive("OnTagReceived", R"({"id":"9","tag":"nobody's"})");

    EXPECT_THAT(heard, ElementsAre("a=default", "payload of a", "b=default", "payload of b", "b=newer"));
}

TEST_F(CentralServices, CarriesAccountRepliesWithTheirTextExtras) {
    std::vector<AccountStatus> replies;
    const auto note = [&](const AccountStatus& status) { replies.push_back(status); };
    // Posted before any request exists, yet it answers the first one: nothing is handled until the
    // frame step, and by then id 1 has been given out. The callback is used once, so there are
    // three replies and not four.
    engine::SendMessage("Host", "OnAccountCallback", R"({"id":"1","code":77,"extra":{"a":"x","b":5}})");
    for (const auto action : {AccountAction::QUERY, AccountAction::DELETE, AccountAction::DELETE}) {
        services->RequestAccountOperation(action, note);
    }
    StepFrames();

    ASSERT_EQ(replies.size(), 3U);
    EXPECT_EQ(replies[0].Code, AccountStatus::ErrorCode{77});
    // Only extras that are texts are kept, so "b", a number, is dropped. Without extras the field
    // stays null.
    EXPECT_EQ(Json::JsonUtil::ToJson(replies[0].Extra), R"({"a":"x"})");
    EXPECT_EQ(replies[1].Status, "pending_deletion");
    // The first DELETE starts the deletion; the second finds it pending and gets an error code.
    EXPECT_FALSE(replies[1].Extra);
    EXPECT_EQ(replies[2].Code, AccountStatus::ErrorCode::ErrorAlreadyInPending);
}

TEST_F(CentralServices, RunsTriggerEventsAndTheirCustomActions) {
    services->TriggerEventShown += [&](const OptionalText& name) { heard.push_back("shown " + *name); };
    services->TriggerEventDismissed += [&](const OptionalText& name) { heard.push_back("dismissed " + *name); };
    services->RegisterCustomActionHandler("sale",
                                          [&](const auto& action) { heard.push_back(action.Data->At("event")); });
    // Neither refused registration may disturb the handler already there, which still has to run
    // between the shown and dismissed events.
    EXPECT_THROW(services->RegisterCustomActionHandler("sale", [](const auto&) {}), runtime::InvalidOperationError);
    EXPECT_THROW(services->RegisterCustomActionHandler("", [](const auto&) {}), runtime::ArgumentError);

    services->TriggerEvent("sale");
    Receive("OnCustomAction", R"({"action":"other"})");

    EXPECT_THAT(heard, ElementsAre("shown sale", "sale", "dismissed sale"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("No handler for other")));
}

TEST_F(CentralServices, SendsProfileValuesByTheirType) {
    using namespace std::chrono_literals;
    // Each value is paired with the type and text it is sent as. Floats get two decimals, a
    // decimal keeps its own trailing zeros, and times become seconds since the epoch: 1500 ms
    // gives "1.5" and -5 ms gives "-0.005".
    const std::pair<runtime::Value, std::string> cases[] = {
        {"x", R"("string","x")"},
        {std::uint8_t{7}, R"("int","7")"},
        {1.5F, R"("float","1.50")"},
        {*runtime::Decimal::TryParse("2.500"), R"("float","2.500")"},
        {true, R"("bool","true")"},
        {runtime::DateTime(1500ms), R"("timestamp","1.5")"},
        {runtime::DateTime(20s), R"("timestamp","20")"},
        {runtime::DateTime(-5ms), R"("timestamp","-0.005")"},
        {runtime::DateTime(), R"("timestamp","0")"},
        {Version{1, 2, 0}, R"("version","1.2.0")"},
    };
    for (const auto& [value, sent] : cases) {
        services->SetValue("n", value, "set");
        EXPECT_THAT(TakeCalls("central.update"),
                    ElementsAre(R"(central.updateValue["n",null,null,)" + sent + R"(,"set"])"));
    }
    // Null, a list and the greatest unsigned 64-bit number, which no signed 64-bit integer can
    // hold, are refused.
    for (const auto& refused : runtime::ValueList{nullptr, runtime::ValueList(), ~std::uint64_t{0}}) {
        EXPECT_THROW(services->SetValue("n", refused), runtime::ArgumentError);
    }
    // Refused values send nothing. The fixture's creation call is absent too, so taking calls by
    // prefix above must have cleared the others as well.
    EXPECT_THAT(TakeCalls(), ElementsAre());
}

TEST_F(CentralServices, TakesRequestsFromSeveralThreads) {
    constexpr std::size_t kEach = 200;
    const auto ask = [&] {
        // NoteVerification only builds a callback here. `heard` has no lock, so the callbacks
        // themselves must run on the thread that steps the frames, not on the asking threads.
        for (std::size_t i = 0; i < kEach; ++i) services->CheckState(NoteVerification());
    };
    const std::jthread first(ask);
    const std::jthread second(ask);

    // All 2 * 200 = 400 answers must arrive; an id given out twice or a lost request would leave
    // the count short. The threads join when they go out of scope, before `ask` and the fixture
    // are destroyed.
    EXPECT_TRUE(support::RunUntil([&] { return heard.size() == 2 * kEach; }));
}

}  // namespace
}  // namespace Brae::KivaCentralServices
