#include <gmock/gmock.h>

#include "account_sdk/authentication/apple_auth_service.h"
#include "account_sdk/authentication/facebook_auth_service.h"
#include "account_sdk/browser/browser_provider.h"
#include "account_sdk/foundation/platform_user.h"
#include "bytes.h"
#include "replies.h"
#include "sdk_fixture.h"
#include "standins/account/core/browser.h"

namespace {

using namespace ostra::authentication;
using apple::AppleAuthError;
using apple::AppleAuthService;
using facebook::FacebookAuthService;
using ostra::browserprovider::IBrowserEventListener;
using ostra::browserprovider::IBrowserProvider;
using ostra::browserprovider::SystemBrowserProvider;
using Ostra::Foundation::Utilities::HandleObject;
using Ostra::Foundation::Utilities::MarshalUtility;
using Status = ThirdPartyRegistry::AuthenticatorStatus;
using Bytes = std::vector<std::uint8_t>;
using Outcome = std::optional<Error>;

using support::CodeOf;

class SignIns : public support::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The registry is made from the hub, so the base has to start the SDK first.
        registry = ThirdPartyRegistry::create(hub);
    }
    void TearDown() override {
        // Released before the base's TearDown, which expects that no native objects are left while
        // the hub is still there.
        registry.reset();
        SdkTest::TearDown();
    }

    std::shared_ptr<ThirdPartyRegistry> registry;
};

TEST_F(SignIns, KeepFacebookTimesAsTheyCame) {
    FacebookAuthService::FacebookTokenInfo info;
    info.permissions = std::vector<std::string>();
    // Eight different bytes show both the order in which the time is written and that no
    // conversion of units or epochs touches it.
    info.lastRefreshTime = 0x1122334455667788;
    void* block = MarshalUtility::Serialize(info);
    EXPECT_EQ(FacebookAuthService::FacebookTokenInfo::BlockSize(), 56);
    EXPECT_EQ(support::BytesOf(block, 8), Bytes(8, 0));
    EXPECT_EQ(support::BytesOf(static_cast<std::uint8_t*>(block) + 32, 8),
              (Bytes{0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}));
    // The list is empty but present, so its slot points to a block with the count 0. The unset
    // field at offset 0 is a null pointer instead, and the round trip keeps the two apart.
    EXPECT_EQ(support::BytesOf(support::SlotOf(block, 16), 4), (Bytes{0, 0, 0, 0})) << "an empty list has a count";
    EXPECT_EQ(MarshalUtility::Deserialize<FacebookAuthService::FacebookTokenInfo>(block), info);
}

TEST_F(SignIns, SignInWithFacebookThroughTheRegistry) {
    const auto type = FacebookAuthService::getAuthenticatorType();
    const auto first = FacebookAuthService::createService(registry);
    const auto second = FacebookAuthService::createService(registry);
    EXPECT_NE(first->GetHandle(), second->GetHandle());

    std::vector<std::pair<Text, std::uint32_t>> replies;
    const FacebookAuthService::TextCallback record(
        [&](Text text, Outcome error) { replies.emplace_back(text, CodeOf(error)); });
    // Logging in before initialize does not throw: the refusal arrives as an error code through
    // the same callback as a success would.
    first->login(std::vector<Text>{"email"}, record);
    Pump();
    EXPECT_EQ(replies.back().second,
              static_cast<std::uint32_t>(ostra::foundation::FoundationError::Code::NOT_INITIALIZED));

    first->initialize();
    EXPECT_EQ(first->getStatus(), Status::INITIALIZED);
    first->login(std::vector<Text>{"email", "public_profile"}, record);
    Pump();
    EXPECT_EQ(replies.back().second, 0U);
    EXPECT_EQ(first->getStatus(), Status::LOGGED_IN);
    // The registry reports the same status when asked by the authenticator's type and user index
    // 0.
    EXPECT_EQ(registry->getStatus(type, 0), Status::LOGGED_IN);
    EXPECT_EQ(first->getPermissions(), (std::vector<std::string>{"email", "public_profile"}));
    EXPECT_FALSE(first->isDataAccessExpired());
    ASSERT_TRUE(first->getTokenInfo());
    EXPECT_GT(first->getTokenInfo()->expirationTime, first->getTokenInfo()->lastRefreshTime);

    first->requestUserInfo(FacebookAuthService::Parameters{{"fields", "id"}}, record);
    Pump();
    EXPECT_THAT(replies.back().first.value_or(""), testing::HasSubstr("\"id\""));

    EXPECT_FALSE(first->logout());
    // The first logout returned no error; with nobody logged in any more, the second one is
    // refused.
    EXPECT_EQ(CodeOf(first->logout()),
              static_cast<std::uint32_t>(ostra::foundation::FoundationError::Code::NOT_AUTHENTICATED));
    EXPECT_EQ(first->getAccessToken(), std::nullopt);
    EXPECT_EQ(first->getTokenInfo(), std::nullopt);
}

TEST_F(SignIns, SignInWithAppleAndTellItsFailuresByDomain) {
    const auto service = AppleAuthService::createService(registry);
    std::vector<std::uint32_t> codes;
    const AppleAuthService::ErrorCallback record([&](Outcome error) {
        if (error) {
            EXPECT_EQ(error->domain, AppleAuthError::getDomain());
        }
        codes.push_back(CodeOf(error));
    });
    service->login(record);
    service->initialize("client", std::nullopt, record);
    service->login(record);
    service->login(record);
    Pump();
    using Code = AppleAuthError::Code;
    // One Pump delivers all four replies in the order of the calls, and each call is judged by the
    // state that those before it left: login too early, initialize, login, and a login that finds
    // the user already there.
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{static_cast<std::uint32_t>(Code::NOT_INITIALIZED), 0, 0,
                                                 static_cast<std::uint32_t>(Code::ALREADY_AUTHENTICATED)}));
    EXPECT_EQ(service->getStatus(), Status::LOGGED_IN);
    EXPECT_TRUE(service->getUserId());
    service->logout(record);
    Pump();
    EXPECT_EQ(service->getUserId(), std::nullopt);
    // Logging out undoes the login but not the initialisation.
    EXPECT_EQ(service->getStatus(), Status::INITIALIZED);
}

TEST_F(SignIns, ShowAPageAndTellTheListenerHowItEnded) {
    IBrowserProvider::BrowserProviderParam param;
    param.width = 640;
    param.height = 480;
    param.control = 1;
    void* block = MarshalUtility::Serialize(param);
    // 640 is 0x280 and 480 is 0x1E0, hence 80 02 and E0 01 with the low byte first.
    EXPECT_EQ(support::BytesOf(block, 12), (Bytes{0x80, 2, 0, 0, 0xE0, 1, 0, 0, 1, 0, 0, 0}));
    // This block is never deserialised, so it has to be discarded for the fixture's count of
    // blocks to come out even.
    MarshalUtility::Discard<IBrowserProvider::BrowserProviderParam>(block);

    const auto browser = SystemBrowserProvider::create(hub, param);
    EXPECT_TRUE(browser->isNativeBrowser());
    const auto handle = standins::account::MakeBrowserListener(hub->GetHandle());
    const auto listener = HandleObject::Wrap<IBrowserEventListener>(handle);
    browser->show("https://login", "zorn://done", ostra::foundation::PlatformUser::createForUserIndex(0), listener);
    browser->close();
    listener->onBrowserCallbackUrl("zorn://done?code=1");
    Error error;
    error.code = 4002;
    listener->onBrowserError(error);
    // "cancel" comes first because closing the page ended it without a result; the URL and the
    // error were then passed to the listener by hand.
    EXPECT_THAT(standins::account::HeardBy(handle),
                testing::ElementsAre("cancel", "url zorn://done?code=1", "error 4002"));

    // A listener made from handle 0 still forwards, with handle 0.
    HandleObject::Wrap<IBrowserEventListener>(0)->onBrowserCancel();
}

}  // namespace
