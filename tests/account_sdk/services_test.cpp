#include <gmock/gmock.h>

#include "account_sdk/bridge/native.h"
#include "account_sdk/foundation/application_lifecycle_service.h"
#include "account_sdk/foundation/director_service.h"
#include "account_sdk/foundation/environment_service.h"
#include "account_sdk/foundation/identity_service.h"
#include "account_sdk/foundation/network_records.h"
#include "account_sdk/foundation/network_service.h"
#include "account_sdk/foundation/platform_user.h"
#include "engine/native/entry_point.h"
#include "sdk_fixture.h"
#include "standins/account/core/lifecycle.h"

namespace {

using namespace ostra::foundation;
using Ostra::Foundation::Utilities::Callback;
using Ostra::Foundation::Utilities::HandleObject;
using Code = FoundationError::Code;

// The base's TearDown expects no native objects while the hub still lives, so services and users
// are kept in locals of the test's body, which are gone by then.
class Services : public support::SdkTest {};

TEST(EntryPoints, EveryOneOfTheTablesIsInItsLibrary) {
    for (const auto& [library, name] : ostra::native::kEntryPoints) {
        SCOPED_TRACE(name);
        // A failed expectation does not end the loop, so one run names all the entry points that
        // cannot be found.
        EXPECT_NO_THROW(static_cast<void>(engine::FindEntryPoint(library, name)));
    }
}

TEST_F(Services, TellTheEnvironmentAndTakeOnlyCodesOfTwoLetters) {
    const auto environment = EnvironmentService::getService(hub);
    ASSERT_EQ(environment, hub->getEnvironmentService());
    EXPECT_EQ(environment->getDevicePlatform(), "android");
    EXPECT_EQ(environment->getValueFromConfigurationFile("no such key"), std::nullopt);
    EXPECT_TRUE(environment->setCountryCode("fr"));
    EXPECT_FALSE(environment->setCountryCode("FRA"));
    EXPECT_FALSE(environment->setLanguageCode(std::nullopt));
    // "fr" is stored in upper case, and the refused "FRA" has left it in place.
    EXPECT_EQ(environment->getCountryCode(), "FR");
    environment->setReleaseType("beta");
    EXPECT_EQ(environment->getReleaseType(), "beta");
}

TEST_F(Services, OverrideTheRemoteConfigurationAndTellItsListeners) {
    const auto director = DirectorService::getService(hub);
    int updates = 0;
    std::shared_ptr<IDirectorService> heard;
    director->listenToConfigurationUpdate(IDirectorService::Listener([&](std::shared_ptr<IDirectorService> service) {
        ++updates;
        heard = std::move(service);
    }));
    EXPECT_FALSE(director->isConfigurationAvailable());
    director->setConfigurationValue("mode", "fast");
    // An overridden value can be read although no configuration has arrived yet. The fallback is
    // given just for a key without a value, and a reset brings the key back to that state.
    EXPECT_EQ(director->getConfigurationValue("mode"), "fast");
    EXPECT_EQ(director->getConfigurationValue("other", "fallback"), "fallback");
    EXPECT_EQ(director->getConfigurationValue("other", std::nullopt), std::nullopt);
    director->resetConfigurationValue("mode");
    EXPECT_EQ(director->getConfigurationValue("mode"), std::nullopt);

    for (int i = 0; i < 3; ++i) director->updateConfiguration();
    Pump();
    // Three updates before a single Pump make three calls: notifications are queued one by one and
    // not merged.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(heard, director);
    EXPECT_TRUE(director->isConfigurationAvailable());
    EXPECT_THAT(director->dumpAllConfigurations().value_or(""), testing::HasSubstr("environment="));
}

TEST_F(Services, DeliverLifecycleEventsWithTheirAttributes) {
    using Event = IApplicationLifecycleService::Event;
    const auto lifecycle = ApplicationLifecycleService::getService(hub);
    std::vector<std::pair<std::shared_ptr<IApplicationLifecycleService>, Event>> heard;
    lifecycle->addEventCallback(
        IApplicationLifecycleService::Listener([&](auto service, Event event) { heard.emplace_back(service, event); }));
    const auto key = IApplicationLifecycleService::getAttributeIosAppOpenedByUrl().value();
    standins::account::RaiseLifecycleEvent(hub->GetHandle(), 2, {{key, "zorn://match"}});
    standins::account::RaiseLifecycleEvent(hub->GetHandle(), 9);
    // Raising an event does no more than queue it; the listener runs inside Pump.
    EXPECT_TRUE(heard.empty());
    Pump();
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0].first, lifecycle);
    EXPECT_EQ(heard[0].second, Event::APP_RESUME);
    EXPECT_EQ(static_cast<std::uint32_t>(heard[1].second), 9U) << "a value out of range passes as it is";
    // Attributes are not kept for each event. Event 9 came last and brought none, so the address
    // that came with event 2 can no longer be read.
    EXPECT_EQ(lifecycle->getEventAttribute(key), std::nullopt) << "the attributes of the last event";
}

TEST_F(Services, BindPlatformUsersToUserIndexesAndListThem) {
    using Action = IPlatformUserUpdateService::Action;
    const auto updates = PlatformUserUpdateService::getService(hub);
    const auto listener = PlatformUserUpdateListener::getService(hub);
    std::vector<std::tuple<Action, std::shared_ptr<IPlatformUser>, std::uint32_t>> heard;
    listener->addPlatformUserUpdatedCallback(IPlatformUserUpdateListener::UpdateCallback(
        [&](Action action, auto user, std::uint32_t index) { heard.emplace_back(action, user, index); }));

    const auto first = PlatformUser::createForUserIndex(255);
    EXPECT_EQ(PlatformUser::createForUserIndex(255), first);
    EXPECT_EQ(first->getUserId(), 0x1000U + 255);
    const auto other = PlatformUser::createForUserId(0xFFFF'FFFF'FFFF'FFFF);
    EXPECT_EQ(other->getUserIdAsString(), "18446744073709551615");

    // The result is an optional error, so false means that the update went well.
    EXPECT_FALSE(updates->updatePlatformUser(Action::ADD, first, 1));
    const auto taken = updates->updatePlatformUser(Action::ADD, other, 1);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->code, static_cast<std::uint32_t>(Code::PLATFORMUSERUPDATE_INDEX_USED));
    EXPECT_EQ(updates->updatePlatformUser(Action::SET, nullptr, 2)->code,
              static_cast<std::uint32_t>(Code::PLATFORMUSERUPDATE_MISSING_FIRST_PARTY_USER));
    EXPECT_FALSE(updates->updatePlatformUser(Action::SET, other, 2));
    Pump();
    // Four updates were tried, but the ADD on the used index 1 and the SET without a user failed,
    // and a failed update tells no listener.
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[0], std::make_tuple(Action::ADD, first, 1U));

    IPlatformUserUpdateListener::UserList list{{7, first}};
    // The list goes in with an entry for index 7 and comes back without it: the call replaces the
    // contents and does not add to them.
    listener->getPlatformUserList(list);
    EXPECT_EQ(list, (IPlatformUserUpdateListener::UserList{{1, first}, {2, other}}));

    // The outer optional tells whether the callback ran at all, the inner one whether it was given
    // an error.
    std::optional<std::optional<Error>> detected;
    listener->detectPlatformUserList(
        IPlatformUserUpdateListener::DetectCallback([&](std::optional<Error> error) { detected = error; }));
    Pump();
    ASSERT_TRUE(detected);
    EXPECT_FALSE(*detected);
}

TEST_F(Services, KeepTheIdentityOfEachUserIndex) {
    using Status = IIdentityService::Status;
    const auto identity = IdentityService::getService(hub);
    std::vector<std::pair<Status, std::uint32_t>> heard;
    identity->addStatusUpdateCallback(IIdentityService::StatusCallback(
        [&](Status status, std::uint32_t index) { heard.emplace_back(status, index); }));
    EXPECT_EQ(identity->getTokenInfo(), std::nullopt);
    EXPECT_FALSE(identity->isAuthenticated());

    IIdentityService::TokenInfo token;
    token.accessToken = "token";
    token.pidId = "pid";
    token.isUnderage = true;
    identity->setTokenInfo(token, 2);
    identity->updateStatus(Status::REFRESHING, 2);
    EXPECT_EQ(identity->getTokenInfo(2), token);
    EXPECT_EQ(identity->getPidId(2), "pid");
    EXPECT_TRUE(identity->isUnderage(2));
    EXPECT_EQ(identity->getStatus(2), Status::REFRESHING);
    EXPECT_EQ(identity->getStatus(), Status::UNUSED) << "index 0 is the default";
    Pump();
    // Storing the token for index 2 sends no status of its own; the one entry comes from
    // updateStatus.
    EXPECT_EQ(heard, (std::vector<std::pair<Status, std::uint32_t>>{{Status::REFRESHING, 2}}));
}

TEST_F(Services, EchoWhatAStreamSendsToTheHandlersInterceptor) {
    const auto network = NetworkService::getService(hub);
    INetworkService::CertificateInfo certificate;
    certificate.certificate = "cert";
    network->setDefaultCertificateInfo(certificate);
    const auto handler = network->getRpcNetworkHandler("https://identity");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(network->getRpcNetworkHandler("https://identity"), handler);
    EXPECT_NE(network->createCustomRpcNetworkHandler("https://identity"), handler);
    // The default certificate was set before the handler was first asked for, and the handler
    // reports it as its own.
    EXPECT_EQ(handler->getCertificateInfo(), certificate);
    EXPECT_EQ(handler->getHub(), hub);

    GrpcCompressionOption compression;
    compression.algorithm = GrpcCompressionAlgorithm::GZIP;
    handler->setGrpcCompressionOption(compression);
    EXPECT_EQ(handler->getGrpcCompressionOption(), compression);

    std::vector<std::vector<std::uint8_t>> seen;
    handler->setInterceptorCallback(
        Callback<std::optional<RawBuffer>>([&](std::optional<RawBuffer> buffer) { seen.push_back(buffer->bytes); }));
    const auto stream = handler->openStream("/login", nullptr, std::nullopt);
    EXPECT_NE(stream, IRpcNetworkHandler::kInvalidStreamId);
    const std::uint8_t payload[] = {1, 2, 3};
    EXPECT_EQ(handler->sendData(stream, payload, 3, std::nullopt), 3);
    EXPECT_EQ(handler->sendData(stream, payload, 0, std::nullopt), 0);
    handler->closeStream(stream);
    EXPECT_EQ(handler->sendData(stream, payload, 3, std::nullopt), -1);
    Pump();
    // The empty send returned 0 and still reached the interceptor as an empty buffer. The send
    // after closeStream returned -1 and left no trace here.
    EXPECT_EQ(seen, (std::vector<std::vector<std::uint8_t>>{{1, 2, 3}, {}}));

    const auto context = StreamContext::create(hub);
    EXPECT_TRUE(context->isValid());
    context->cancel();
    EXPECT_FALSE(context->isValid());
    // A context can be made without a hub too.
    EXPECT_NE(StreamContext::create(nullptr), nullptr);
}

}  // namespace
