/*
 * Tests the login services, first the bytes of their requests and responses and then whole flows
 * against the offline account side. Calls that answer through a callback are given one by a Reply
 * or Done, and Pump delivers the outcome, so results are read only after pumping. The initialize
 * calls that return a value return an error, which makes an empty result the success. Calls queued
 * before one Pump are served in the order they were made, and several tests depend on that.
 */
#include <gmock/gmock.h>

#include "account_sdk/authentication/age_compliance_service.h"
#include "account_sdk/authentication/authentication_error.h"
#include "account_sdk/authentication/authentication_service.h"
#include "account_sdk/authentication/halde_auth_service.h"
#include "account_sdk/authentication/lumo_auth_service.h"
#include "account_sdk/authentication/third_party_registry.h"
#include "account_sdk/bridge/object_store.h"
#include "bytes.h"
#include "replies.h"
#include "sdk_fixture.h"
#include "standins/account/core/logins.h"

namespace {

using namespace ostra::authentication;
using Ostra::Foundation::Utilities::HandleObject;
using Ostra::Foundation::Utilities::MarshalUtility;
using Ostra::Foundation::Utilities::ObjectStore;
using Bytes = std::vector<std::uint8_t>;
using Outcome = std::optional<Error>;
using support::Done;
using support::Reply;

class Logins : public support::SdkTest {};

TEST_F(Logins, LayOutTheirRequestsAndResponses) {
    using Service = AuthenticationService;
    EXPECT_EQ(Service::LoginRequest::BlockSize(), 58);
    void* request = MarshalUtility::Serialize(Service::LoginRequest());
    // A request with nothing set is all zeros: its numbers are 0, and absent texts and handles are
    // null.
    EXPECT_EQ(support::BytesOf(request, 58), Bytes(58, 0));
    MarshalUtility::Discard<Service::LoginRequest>(request);

    Service::LoginAnonymousRequest anonymous;
    anonymous.userIndex = 3;
    request = MarshalUtility::Serialize(anonymous);
    Bytes expected(28, 0);
    // The user index comes first with its lowest byte in front, so 3 changes byte 0 and the other
    // 27 stay zero.
    expected[0] = 3;
    EXPECT_EQ(support::BytesOf(request, 28), expected);
    MarshalUtility::Discard<Service::LoginAnonymousRequest>(request);

    Service::Configuration config;
    config.browserProvider = HandleObject::Wrap<ostra::browserprovider::IBrowserProvider>(7);
    void* block = MarshalUtility::Serialize(config);
    Bytes configuration(77, 0);
    // The provider's handle takes the last four of the 77 bytes, 73 to 76. Its odd offset shows
    // that the fields are packed without padding.
    configuration[73] = 7;
    EXPECT_EQ(support::BytesOf(block, 77), configuration);
    // Reading frees the block, so no Discard follows. The handle leads back to the live wrapper,
    // so the two pointers are equal.
    EXPECT_EQ(MarshalUtility::Deserialize<Service::Configuration>(block).browserProvider, config.browserProvider);

    // Four bytes of user index and one of success: {2, 0, 0, 0, 1} is user 2 with success, and a
    // last byte of 0 is failure.
    EXPECT_EQ(MarshalUtility::Deserialize<Service::Response>(support::BlockOf({2, 0, 0, 0, 1})).success, true);
    EXPECT_EQ(MarshalUtility::Deserialize<Service::Response>(support::BlockOf({2, 0, 0, 0, 0})).userIndex, 2U);
    // The state follows the four-byte user index, so the 2 at offset 4 is LUMO_ACCOUNT.
    EXPECT_EQ(
        MarshalUtility::Deserialize<Service::LoginStateResponse>(support::BlockOf({0, 0, 0, 0, 2, 0, 0, 0})).state,
        Service::LoginStateResponse::State::LUMO_ACCOUNT);
    EXPECT_EQ(MarshalUtility::Deserialize<HaldeAuthService::LoginResponse>(support::BlockOf({5, 0, 0, 0, 1})).status,
              true);

    LumoAuthService::EmailCodeLoginRequest code;
    code.userIndex = 1;
    code.email = "a@b";
    block = MarshalUtility::Serialize(code);
    EXPECT_EQ(support::BytesOf(block, 4), (Bytes{1, 0, 0, 0}));
    // The pointer at offset 4 leads to the text's own block, which starts with a four-byte length:
    // "a@b" is a 3 and then its characters.
    EXPECT_EQ(support::BytesOf(support::SlotOf(block, 4), 7), (Bytes{3, 0, 0, 0, 'a', '@', 'b'}));
    // The next pointer follows eight bytes later, at 12, and is null because that text was not
    // set.
    EXPECT_EQ(support::SlotOf(block, 12), nullptr);
    MarshalUtility::Discard<LumoAuthService::EmailCodeLoginRequest>(block);

    AgeComplianceService::GeoRequirements geo;
    geo.minLegalRegAge = 1;
    geo.minLegalContactAge = 2;
    block = MarshalUtility::Serialize(geo);
    // The two ages start at offsets 0 and 8, lowest byte first.
    EXPECT_EQ(support::BytesOf(block, 16), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    MarshalUtility::Discard<AgeComplianceService::GeoRequirements>(block);
}

TEST_F(Logins, ReadAPlatformUserBackAsTheWrapperThatIsHeld) {
    // Has to stay held while the block is read, since the block carries only the number and the
    // store finds the wrapper by it.
    const auto user = HandleObject::Wrap<ostra::foundation::IPlatformUser>(ObjectStore::GetUniqueHandle());
    AuthenticationService::LoginRequest request;
    request.userInfo = user;
    const auto read =
        MarshalUtility::Deserialize<AuthenticationService::LoginRequest>(MarshalUtility::Serialize(request));
    EXPECT_EQ(read.userInfo, user);
}

TEST_F(Logins, RefuseBeforeInitializeAndThenLogIn) {
    const auto service = AuthenticationService::createService(hub);
    EXPECT_EQ(service->getStatus(), AuthenticationService::Status::UNINITIALIZED);
    Reply<std::optional<AuthenticationService::Response>> reply;
    AuthenticationService::LoginRequest request;
    request.userIndex = 1;
    service->login(request, reply.Take());
    EXPECT_EQ(reply.calls, 0) << "delivered outside the pump";
    Pump();
    ASSERT_TRUE(reply.error);
    EXPECT_EQ(reply.error->code, static_cast<std::uint32_t>(ostra::foundation::FoundationError::Code::NOT_INITIALIZED));

    // An empty configuration gives an error. The client ID and one secret are enough for the
    // second call to succeed.
    EXPECT_TRUE(service->initialize(AuthenticationService::Configuration()));
    AuthenticationService::Configuration config;
    config.clientId = "game";
    config.prodClientSecret = "secret";
    EXPECT_FALSE(service->initialize(config));
    EXPECT_EQ(service->getStatus(), AuthenticationService::Status::INITIALIZED);

    // The same request that was refused before initialize now goes through, and the reused reply
    // no longer shows the earlier error.
    service->login(request, reply.Take());
    Pump();
    EXPECT_FALSE(reply.error);
    EXPECT_EQ(reply.value->userIndex, 1U);
    EXPECT_TRUE(reply.value->success);

    Reply<std::optional<AuthenticationService::LoginStateResponse>> state;
    // Asked before the logout and so answered with the account still signed in, although one Pump
    // delivers both.
    service->getLastKnownLoginState(1, state.Take());
    service->logout(1, reply.Take());
    Pump();
    EXPECT_EQ(state.value->state, AuthenticationService::LoginStateResponse::State::LUMO_ACCOUNT);
    EXPECT_TRUE(reply.value->success);

    // The logout has ended the session, so there is nothing to log in with silently and the user
    // is sent to the browser.
    service->loginSilent(request, reply.Take());
    Pump();
    EXPECT_EQ(reply.error->code,
              static_cast<std::uint32_t>(AuthenticationError::Code::IDENTITY_BROWSER_LOGIN_REQUIRED));
}

TEST_F(Logins, RefuseACallbackWithoutAnActionBeforeAnythingCrosses) {
    const auto service = AuthenticationService::createService(hub);
    const auto blocks = support::BridgeAllocator::LiveBlocks();
    EXPECT_THROW(service->login(AuthenticationService::LoginRequest(), {nullptr}), runtime::InvalidOperationError);
    // The throw leaves nothing behind: no request block and, below, no stored callback.
    EXPECT_EQ(support::BridgeAllocator::LiveBlocks(), blocks);
    EXPECT_EQ(Ostra::Foundation::Utilities::CallbackHelper::PendingCount(), 0U);
}

TEST_F(Logins, LogInWithTheCodeThatWasSent) {
    const auto registry = ThirdPartyRegistry::create(hub);
    const auto lumo = LumoAuthService::createService(registry);
    Done reply;
    LumoAuthService::EmailRegisterRequest registration;
    registration.email = "player@example.org";
    // The first try comes before initialize and must be refused; the same registration is sent
    // again afterwards.
    lumo->registerUser(registration, reply.Take());
    Pump();
    EXPECT_EQ(reply.error->code, static_cast<std::uint32_t>(ostra::foundation::FoundationError::Code::NOT_INITIALIZED));

    // Initialises user index 0 only, which is why the logout of index 2 fails at the end.
    EXPECT_FALSE(lumo->initialize("game", "client secret", "crypt secret", 0));
    lumo->registerUser(registration, reply.Take());
    Pump();
    EXPECT_FALSE(reply.error);
    // Reads the code from the account side's record of what it sent, in place of a mailbox.
    const auto code = standins::account::SentCode("player@example.org");
    ASSERT_TRUE(code);

    LumoAuthService::EmailCodeLoginRequest login;
    login.email = "player@example.org";
    // Always a wrong code: "000000", or "111111" if "000000" happens to be the one that was sent.
    login.registrationCode = *code == "000000" ? "111111" : "000000";
    lumo->login(login, reply.Take());
    Pump();
    EXPECT_EQ(reply.error->code, static_cast<std::uint32_t>(AuthenticationError::Code::PELLAR_INVALID_AUTH_CODE));

    // The wrong try has not used the code up, so the right one still works.
    login.registrationCode = code;
    lumo->login(login, reply.Take());
    Reply<std::optional<LumoAuthService::Response>> token;
    // Queued behind the login and delivered by the same Pump. It gets a token because the login is
    // served first.
    lumo->requestAccessToken(token.Take(), 0);
    Pump();
    EXPECT_FALSE(reply.error);
    EXPECT_THAT(token.value->rawJsonResponse.value_or(""), testing::HasSubstr("access_token"));

    // The code was good once.
    lumo->login(login, reply.Take());
    lumo->logout(reply.Take(), 0);
    Pump();
    EXPECT_FALSE(reply.error);
    lumo->logout(reply.Take(), 2);
    Pump();
    EXPECT_TRUE(reply.error) << "user index 2 was never initialised";
}

TEST_F(Logins, KeepAuthenticatorsInTheRegistry) {
    const auto registry = ThirdPartyRegistry::create(hub);
    EXPECT_EQ(registry->getHub(), hub);
    std::vector<std::string> updates;
    registry->addUpdateCallback(
        {[&](std::optional<std::string> id, ThirdPartyRegistry::UpdateType type, std::uint32_t index) {
            // Turns an update into one text: adding "facebook" on index 1 gives "facebook+1", and
            // any type other than ADD gives a minus.
            updates.push_back(id.value_or("?") + (type == ThirdPartyRegistry::UpdateType::ADD ? "+" : "-") +
                              std::to_string(index));
        }});
    registry->add("facebook", ThirdPartyRegistry::Parameters{{"token", "t"}, {"user", "u"}}, 1);

    // The stale entry shows both outcomes: a failed lookup leaves the map as it was, and a
    // successful one replaces its content instead of adding to it.
    ThirdPartyRegistry::Parameters parameters{{"stale", "x"}};
    // Entries are kept by user index. "facebook" was added on index 1, so index 0 has none.
    EXPECT_FALSE(registry->getParameters("facebook", parameters, 0));
    EXPECT_EQ(parameters, (ThirdPartyRegistry::Parameters{{"stale", "x"}}));
    EXPECT_TRUE(registry->getParameters("facebook", parameters, 1));
    EXPECT_EQ(parameters, (ThirdPartyRegistry::Parameters{{"token", "t"}, {"user", "u"}}));
    EXPECT_EQ(registry->getIds(), std::vector<std::string>{"facebook"});

    using Status = ThirdPartyRegistry::AuthenticatorStatus;
    // The result is an error if the change is refused. A change is allowed only from one of the
    // expected statuses, and an empty set allows none.
    EXPECT_TRUE(registry->setStatus("facebook", std::set<Status>{}, Status::INITIALIZING, 1));
    EXPECT_FALSE(registry->setStatus("facebook", std::set{Status::UNINITIALIZED}, Status::INITIALIZING, 1));
    // Works only because the line above has moved the status from UNINITIALIZED to INITIALIZING; a
    // single expected status can be given without a set.
    EXPECT_FALSE(registry->setStatus("facebook", Status::INITIALIZING, Status::INITIALIZED, 1));
    EXPECT_EQ(registry->getStatus("facebook", 1), Status::INITIALIZED);

    registry->remove("facebook", 1);
    // Both updates wait for this Pump and arrive in the order they were made. The status changes
    // in between report nothing.
    Pump();
    EXPECT_THAT(updates, testing::ElementsAre("facebook+1", "facebook-1"));
}

TEST_F(Logins, WaitForTheConflictResolverToPickAPersona) {
    const auto halde = HaldeAuthService::createService(hub);
    // Filled in by the callback below once a login runs into a conflict, so it stays null until
    // then.
    std::shared_ptr<HaldeAuthService::PersonaConflictResolver> resolver;
    EXPECT_FALSE(
        halde->initialize("game", "int secret", "prod secret", "int crypt", "prod crypt",
                          {[&](std::shared_ptr<HaldeAuthService::PersonaConflictResolver> r) { resolver = r; }}));
    // Of the two pairs passed to initialize, the "prod" one is read back.
    EXPECT_EQ(halde->getClientSecret(), "prod secret");
    EXPECT_EQ(halde->getCryptSecret(), "prod crypt");
    EXPECT_EQ(halde->getRegistry(), halde->getRegistry());

    // Two personas on user index 0 leave the login with a choice to make, so the first Pump brings
    // the resolver and no reply.
    standins::account::SetHaldePersonas(hub->GetHandle(), 0, {"alpha", "beta"});
    Reply<std::optional<HaldeAuthService::LoginResponse>> reply;
    halde->login(HaldeAuthService::LoginRequest(), reply.Take());
    Pump();
    ASSERT_NE(resolver, nullptr);
    EXPECT_EQ(reply.calls, 0);
    EXPECT_EQ(resolver->getConflictedPersonaIds(), (std::set<std::string>{"alpha", "beta"}));
    EXPECT_EQ(resolver->getConflictedPersonaLinks()->size(), 2U);

    // This lets the waiting login finish, and its one reply comes with the next Pump.
    resolver->resolveConflict("beta");
    Pump();
    EXPECT_EQ(reply.calls, 1);
    EXPECT_TRUE(reply.value->status);
    resolver.reset();
}

TEST_F(Logins, CheckAgesAgainstTheStoredRecord) {
    const auto age = AgeComplianceService::createService(hub);
    Done errors;
    age->initialize(errors.Take());
    const auto info = age->getUserAgeInfo(0);
    EXPECT_EQ(age->getUserAgeInfo(0), info);
    // The result tells whether the date was accepted. "tomorrow" is not a date, while 29 February
    // exists in 2020, a leap year.
    EXPECT_FALSE(info->setDateOfBirth("tomorrow"));
    EXPECT_TRUE(info->setDateOfBirth("2020-02-29"));
    EXPECT_EQ(info->getFormattedDateOfBirth(), "2020-02-29");
    info->setValid(true);

    Reply<std::optional<AgeComplianceService::GeoRequirementsResponse>> geo;
    std::shared_ptr<AgeComplianceService::AgeComplianceResponse> answer;
    Outcome error;
    // Both compliance checks use this action, so the second outcome replaces the first in `answer`
    // and `error`.
    const auto check = [&](std::shared_ptr<AgeComplianceService::AgeComplianceResponse> a, Outcome e) {
        answer = std::move(a);
        error = std::move(e);
    };
    // Filling in `info` is not enough. Until setUserAgeInfo stores it, the check finds no record
    // for index 0.
    age->checkAgeCompliance(0, {check});
    Pump();
    EXPECT_EQ(error->code, static_cast<std::uint32_t>(AgeComplianceError::Code::MISSING_USER_AGE_INFO));

    Done stored;
    age->setUserAgeInfo(0, info, stored.Take());
    // Sees the record although nothing has been pumped in between, because setUserAgeInfo was
    // called first.
    age->checkAgeCompliance(0, {check});
    age->checkGeoRequirements("FR", geo.Take());
    Pump();
    EXPECT_FALSE(stored.error);
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->isUnderage());
    EXPECT_EQ(geo.value->geoRequirements->country, "FR");
    answer.reset();
}

TEST_F(Logins, LogInWithAGameTokenAndUnlinkIt) {
    const auto retrofit = HaldeRetrofitService::createService(hub);
    EXPECT_TRUE(HaldeRetrofitService::getGenericRetrofitGrantType());
    // Takes the same two pairs of secrets as the other service and, as its last argument, the
    // grant type that was just checked to exist.
    EXPECT_FALSE(retrofit->initialize("game", "int secret", "prod secret", "int crypt", "prod crypt",
                                      HaldeRetrofitService::getGenericRetrofitGrantType()));
    EXPECT_EQ(retrofit->getStatus(), HaldeRetrofitService::Status::INITIALIZED);

    // One Pump delivers all three outcomes, so each call needs a reply of its own.
    Reply<std::optional<HaldeRetrofitService::AuthResponse>> refused;
    Reply<std::optional<HaldeRetrofitService::AuthResponse>> loggedIn;
    Reply<std::optional<HaldeRetrofitService::AuthResponse>> unlinked;
    // This request carries no game token and is refused as an invalid one. That does not stop the
    // login queued after it.
    retrofit->login(HaldeRetrofitService::LoginRequest(), refused.Take());
    HaldeRetrofitService::LoginRequest request;
    request.userIndex = 2;
    request.gameToken = "token";
    retrofit->login(request, loggedIn.Take());
    // Refused as not linked, even though the login on index 2 just before it succeeds.
    retrofit->unlink(2, std::nullopt, "id", unlinked.Take());
    Pump();
    EXPECT_EQ(support::CodeOf(refused.error),
              static_cast<std::uint32_t>(AuthenticationError::Code::IDENTITY_INVALID_JWT_TOKEN));
    EXPECT_TRUE(loggedIn.value->status);
    EXPECT_EQ(loggedIn.value->userIndex, 2U);
    EXPECT_EQ(support::CodeOf(unlinked.error),
              static_cast<std::uint32_t>(AuthenticationError::Code::IDENTITY_USER_NOT_LINKED));

    // Whoever is signed in on a user index can have an authorisation code issued.
    const auto utility = IUtilityService::createService(hub);
    Reply<std::optional<IUtilityService::GetAuthCodeResponse>> code;
    Reply<std::optional<IUtilityService::GetAuthCodeResponse>> nobody;
    IUtilityService::GetAuthCodeRequest asked;
    asked.userIndex = 2;
    asked.clientId = "web";
    utility->getAuthCode(asked, code.Take());
    // The request can be changed and used again at once: the first call has already taken its
    // values, and its answer still names user 2.
    asked.userIndex = 3;
    utility->getAuthCode(asked, nobody.Take());
    Pump();
    EXPECT_TRUE(code.value->authCode);
    EXPECT_EQ(code.value->userIndex, 2U);
    // Nobody has signed in on index 3, so there is an error and no value at all.
    EXPECT_EQ(nobody.value, std::nullopt);
    EXPECT_EQ(support::CodeOf(nobody.error),
              static_cast<std::uint32_t>(ostra::foundation::FoundationError::Code::NOT_AUTHENTICATED));
}

}  // namespace
