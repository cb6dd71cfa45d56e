/*
 * Takes a player through the account platform in one coroutine, started by a button, from
 * registering to logging out. Open has to come first, since it makes the SDK component and the
 * login service that Run uses. Each step passes a callback that writes into a shared block of
 * answers; Until polls that block once a frame, and Require turns a reported error into an
 * exception. Closing or destroying the screen clears a shared flag, and Run then returns at its
 * current wait without touching the screen again.
 */
#include "account_screen.h"

#include <utility>

#include "account_sdk/authentication/lumo_auth_service.h"
#include "account_sdk/foundation/identity_service.h"
#include "account_sdk/foundation/sdk_life_cycle_helper.h"
#include "account_sdk/notifications/notification_managers.h"
#include "account_sdk/persistence/persistence_service.h"
#include "engine/loop/wait.h"
#include "engine/native/entry_point.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_rect.h"
#include "runtime/errors.h"
#include "runtime/log.h"

namespace Demo {
namespace {

using ostra::authentication::LumoAuthService;
using ostra::foundation::Error;
using Outcome = std::optional<Error>;

constexpr const char* kEmail = "player@example.com";
// The login, the identity queries and the logout have to name the same user index, or the checks
// would look at another user than the one who signed in.
constexpr std::uint32_t kUserIndex = 0;
/// Each step may take this many frames to answer.
constexpr int kPatience = 120;

/// Where the code sent to `address` arrives. Offline, that is the stand-in's mailbox, read as a person reads their
/// mail; a real platform sends an e-mail.
std::string ReadMail(const std::string& address) {
    // A function static, so the entry point is constructed at the first call and reused by later
    // ones.
    static const engine::EntryPoint<void*(void*)> read{"ostra_core", "standin_account_readMail"};
    const auto text = Ostra::Foundation::Utilities::MarshalUtility::Deserialize<std::optional<std::string>>(
        read(Ostra::Foundation::Utilities::MarshalUtility::Serialize(address)));
    if (!text) throw runtime::InvalidOperationError("No code arrived for " + address + ".");
    return *text;
}

/// Waits, a frame at a time, until `done` holds or the screen closes, and says whether it is still open. A step that
/// never answers fails.
template <class Done>
runtime::Task<bool> Until(Done done, std::string what, std::shared_ptr<const bool> open) {
    // The flag is tested first, so `done` is not called once the screen has closed. The frame
    // count is tested after `done`: an answer that is there after the 120th wait still counts, and
    // only its absence then throws.
    for (int frame = 0; *open && !done(); ++frame) {
        if (frame == kPatience) throw runtime::InvalidOperationError(what + " never answered.");
        co_await engine::NextFrame();
    }
    // Read afresh, so a screen that closed in the same frame as the answer came still ends the
    // road.
    co_return *open;
}

void Require(const Outcome& error, const std::string& what) {
    if (error) throw runtime::InvalidOperationError(what + " failed: " + error->reason.value_or("no reason"));
}

}  // namespace

AccountScreen::AccountScreen() = default;
// Clears the flag even if Close was never called; whoever shares it can still read it after the
// screen is gone.
AccountScreen::~AccountScreen() { *mOpen = false; }

void AccountScreen::Open(engine::Node& root) {
    auto& panel = engine::UiRect::Create("Account", root);
    // Below the screens' back button.
    panel.FillParent({40, 90});
    mLog = panel.GetNode().AddComponent<engine::Text>();
    mLog->SetFontSize(28);
    mLog->SetAlignment(engine::TextAlignment::UpperLeft);
    mLog->SetText("Account\n");

    // The SDK's lifecycle component starts the platform and pumps it once a frame from then on.
    mSdk = engine::Node::Create("AccountSdk", &root)->AddComponent<Ostra::Foundation::Utilities::SdkLifeCycleHelper>();
    // The order matters: the registry is made from the hub of the component just added, and the
    // login service from the registry.
    mRegistry = ostra::authentication::ThirdPartyRegistry::create(mSdk->hub);
    mLogin = LumoAuthService::createService(mRegistry);

    auto& start = engine::UiRect::Create("SignIn", root);
    start.SetAnchors({1, 0}, {1, 0});
    start.SetPivot({1, 0});
    start.SetSize({320, 72});
    start.SetAnchoredPosition({-40, 40});
    start.GetNode().AddComponent<engine::Graphic>()->SetColor({0.16F, 0.45F, 0.3F, 1});
    auto& label = engine::UiRect::Create("Label", start.GetNode());
    label.FillParent({0, 0});
    const auto caption = label.GetNode().AddComponent<engine::Text>();
    caption->SetText("Sign in");
    caption->SetFontSize(30);
    caption->SetAlignment(engine::TextAlignment::MiddleCenter);
    mStart = &start.GetNode();
    start.GetNode().AddComponent<engine::Button>()->onClick += [this] {
        // The finished task stays in mRoad, so the road runs at most once per screen and further
        // clicks do nothing.
        if (!mRoad) mRoad = Run(this, mOpen);
    };
}

void AccountScreen::Say(const std::string& line) {
    mLog->SetText(mLog->GetText() + line + "\n");
    runtime::LogInfo("Account: " + line);
}

runtime::Task<> AccountScreen::PlayThrough() {
    co_await ClickOn(*mStart);
    // mRoad is empty until the click's handler has run, hence the test before IsDone.
    co_await Expect([this] { return mRoad && mRoad->IsDone(); }, "The account's road", 30);
    co_await *mRoad;
}

// Static, with the flag passed by value, so that the coroutine's frame holds its own share of it.
// After a wait that returns false `self` may be gone, which is why each one is followed at once by
// co_return.
runtime::Task<> AccountScreen::Run(AccountScreen* self, std::shared_ptr<const bool> open) {
    using ostra::notifications::NotificationService;
    // The callbacks write here. They may come after the road has ended (the notification listener stays, and a step
    // that never answers ends the road with its callback still pending), so they hold the answers, not the road.
    struct Answers {
        // The outer optional says whether the callback has run, the inner one holds its error.
        // Success is thus a filled outer with an empty inner, and has_value() on the outer means
        // answered, not succeeded.
        std::optional<Outcome> registered;
        std::optional<Outcome> loggedIn;
        std::optional<std::shared_ptr<ostra::foundation::IPersistenceContainer>> container;
        std::optional<std::string> heard;
        std::optional<bool> allowed;
        std::optional<Outcome> loggedOut;
    };
    const auto answers = std::make_shared<Answers>();

    const auto hub = self->mSdk->hub;
    const auto service = self->mLogin;
    Require(service->initialize("zorn-sample", std::nullopt, std::nullopt, kUserIndex), "Starting the login");

    LumoAuthService::EmailRegisterRequest registration;
    registration.email = kEmail;
    registration.dateOfBirth = "2000-01-01";
    registration.languageCode = "en";
    registration.countryCode = "US";
    // The callback captures the shared pointer by value, so a late answer still finds its block
    // alive.
    service->registerUser(registration, {[answers](Outcome error) { answers->registered = error; }});
    if (!co_await Until([&] { return answers->registered.has_value(); }, "Registering", open)) co_return;
    Require(*answers->registered, "Registering");
    self->Say(std::string("A code was sent to ") + kEmail + ".");

    LumoAuthService::EmailCodeLoginRequest login;
    login.email = kEmail;
    // Only read once the registration has been answered without an error, because that step is
    // what sends the code.
    login.registrationCode = ReadMail(kEmail);
    service->login(login, {[answers](Outcome error) { answers->loggedIn = error; }});
    if (!co_await Until([&] { return answers->loggedIn.has_value(); }, "Logging in", open)) co_return;
    Require(*answers->loggedIn, "Logging in");
    const auto identity = hub->getIdentityService();
    if (!identity->isAuthenticated(kUserIndex)) throw runtime::InvalidOperationError("The login left no identity.");
    self->Say("Logged in as " + identity->getDisplayName(kUserIndex).value_or("?") + ".");

    // What the platform keeps of the signed-in account, which it has without asking a server.
    const auto pid = identity->getPidId(kUserIndex).value_or("");
    // A missing id and an empty one both end up here as an empty string.
    if (pid.empty()) throw runtime::InvalidOperationError("The login left no account id.");
    self->Say("Account " + pid + ", persona " + identity->getPersonaId(kUserIndex).value_or("?") + ".");

    // This callback checks the error itself and stores the container only after that, so a filled
    // `container` means that the store opened.
    hub->getPersistenceService()->requestContainer("sample", false, {[answers](auto opened, Outcome error) {
                                                       Require(error, "Opening the store");
                                                       answers->container = opened;
                                                   }});
    if (!co_await Until([&] { return answers->container.has_value(); }, "Opening the store", open)) co_return;
    // Out of the answers, which the notification listener below keeps: the container ends with the road.
    const auto container = *std::exchange(answers->container, std::nullopt);
    container->setValue("greeting", "Hello again");
    Require(container->update(), "Storing");
    const auto kept = container->getValue("greeting");
    if (kept != "Hello again") throw runtime::InvalidOperationError("The store gave back something else.");
    self->Say("Stored and read back \"" + *kept + "\".");

    const auto notifications = NotificationService::createService(hub);
    // The listener is set here, before anything is scheduled, so that the notification below finds
    // it in place. A message that is empty or has no title is ignored, and the wait for `heard`
    // goes on.
    Require(notifications->initialize(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                      {[answers](NotificationService::Message message) {
                                          if (message && message->contains("title"))
                                              answers->heard = message->at("title");
                                      }}),
            "Starting notifications");
    const auto local = notifications->getLocalNotificationManager();
    // An error and a refusal both give `false`; the wait below ends on either value, as it asks
    // only whether there was an answer.
    Require(local->registerForLocalNotifications(
                {[answers](Outcome error, bool yes) { answers->allowed = yes && !error; }}),
            "Asking to notify");
    if (!co_await Until([&] { return answers->allowed.has_value(); }, "Asking to notify", open)) co_return;
    ostra::notifications::LocalNotificationManager::LocalNotification notification;
    notification.title = "Welcome back";
    notification.message = "Your squad is waiting.";
    notification.fireTime.emplace();  // at once
    // Checked twice: the outer Require looks at what the call returns at once, the inner one at
    // what the callback reports later.
    Require(local->scheduleNotification(notification, {[](auto, Outcome error) { Require(error, "Scheduling"); }}),
            "Scheduling");
    if (!co_await Until([&] { return answers->heard.has_value(); }, "The notification", open)) co_return;
    self->Say("Notified: \"" + *answers->heard + "\".");

    service->logout({[answers](Outcome error) { answers->loggedOut = error; }}, kUserIndex);
    if (!co_await Until([&] { return answers->loggedOut.has_value(); }, "Logging out", open)) co_return;
    Require(*answers->loggedOut, "Logging out");
    // Uses the identity service fetched after the login, so the same object that confirmed the
    // user must now deny them.
    if (identity->isAuthenticated(kUserIndex)) throw runtime::InvalidOperationError("The logout left an identity.");
    self->Say("Logged out.");
}

}  // namespace Demo
