#include <optional>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bytes.h"
#include "client_fixture.h"
#include "engine/native/entry_point.h"
#include "filled.h"
#include "identity/client/identity_service_service.h"
#include "identity/model/messages.h"
#include "standins/account/authentication/identity_answers.h"
#include "support/captured_log.h"

namespace {

using namespace ostra::lumoid::grpc::model;
using ostra::foundation::ClientContext;
using ostra::foundation::Error;
using ostra::foundation::IHub;
using Ostra::Foundation::Utilities::CallbackHelper;
using Ostra::Foundation::Utilities::HandleObject;
using Ostra::Foundation::Utilities::MarshalUtility;
using Ostra::Foundation::Utilities::ObjectStore;
using standins::account::identity::Script;
using support::Delivered;
using support::IdentityClientTest;
using Blocks = std::pair<void*, void*>;
using Client = IIdentityServiceService;
using Code = ostra::foundation::FoundationError::Code;

// The cause is itself an error, so calls nest: the innermost is built first and each outer one
// takes it over.
Error Failure(const char* domain, std::uint32_t code, std::optional<Error> cause = std::nullopt) {
    Error error;
    error.domain = domain;
    error.code = code;
    error.reason = "unavailable";
    if (cause) error.cause = std::move(*cause);
    return error;
}

TEST_F(IdentityClientTest, DeliversAnErrorWithItsCauses) {
    // The middle code is 2^32 - 6, beyond a signed 32-bit integer, and the innermost is 0. Both
    // have to come back unchanged, at their own depth in the chain.
    const auto error = Failure("grpc", 14, Failure("socket", 4294967290U, Failure("ssl", 0)));
    // The first block of the pair is the response and the second the error; null means that there
    // is none.
    Script<GetTwitchAccessTokenRequest>(
        [&](const auto&, const auto&) { return Blocks(nullptr, MarshalUtility::Serialize(error)); });
    Delivered<GetTwitchAccessTokenResponse> delivered;
    client->getTwitchAccessToken({}, delivered.Callback(), std::nullopt);
    Pump();
    EXPECT_FALSE(delivered.response);
    EXPECT_EQ(delivered.error, error);
}

TEST_F(IdentityClientTest, PassesNullsAndEmptyResponsesAsTheyCome) {
    // With neither block set the callback still runs and gets null twice. Only `ran` tells this
    // from a call that was never completed.
    Script<GetPidRequest>([](const auto&, const std::optional<ClientContext>& context) {
        EXPECT_EQ(context, std::nullopt);
        return Blocks(nullptr, nullptr);
    });
    // The native side may hand over a block for a response without fields; it is read, and freed.
    Script<PutResetUserRequest>([](const auto&, const auto&) { return Blocks(support::BlockOf({0}), nullptr); });
    Delivered<GetPidResponse> account;
    Delivered<PutResetUserResponse> reset;
    client->getPid({}, account.Callback(), std::nullopt);
    client->putResetUser({.pids = "1"}, reset.Callback(), std::nullopt);
    Pump();
    EXPECT_TRUE(account.ran);
    EXPECT_FALSE(account.response);
    EXPECT_FALSE(account.error);
    EXPECT_TRUE(reset.response);
    EXPECT_FALSE(reset.error);
}

// The refusal comes through the callback at the pump, like an answer, and not as an exception from
// the call.
TEST_F(IdentityClientTest, FailsACallThatNoAnswerWasScriptedFor) {
    Delivered<GetSecurityStateResponse> delivered;
    client->getSecurityState({}, delivered.Callback(), std::nullopt);
    Pump();
    ASSERT_TRUE(delivered.error);
    EXPECT_EQ(delivered.error->code, static_cast<std::uint32_t>(Code::NOT_IMPLEMENTED));
    EXPECT_FALSE(delivered.response);
}

TEST_F(IdentityClientTest, DeliversWhatWasCalledBeforeTheClientWentAway) {
    // The answer carries the request's own text back, so "42" in the response shows that the
    // request crossed as well.
    Script<GetPidRequest>([](const auto& request, const auto&) {
        return Blocks(MarshalUtility::Serialize(GetPidResponse{.content = PidType{.pidId = request->pids}}), nullptr);
    });
    Delivered<GetPidResponse> delivered;
    client->getPid({.pids = "42"}, delivered.Callback(), std::nullopt);
    const auto handle = client->GetHandle();
    // The client goes between the call and the pump. The pending call does not depend on it, but
    // its entry in the object store is gone at once, which is why the handle is read beforehand.
    client.reset();
    EXPECT_EQ(ObjectStore::Get(handle), nullptr);
    Pump();
    ASSERT_TRUE(delivered.response);
    EXPECT_EQ(delivered.response->content->pidId, "42");

    // Its release ended the native service: a client that wraps the handle now reaches nothing.
    const auto wrapped = HandleObject::Wrap<Client>(handle);
    Delivered<GetPidResponse> after;
    wrapped->getPid({}, after.Callback(), std::nullopt);
    Pump();
    ASSERT_TRUE(after.error);
    EXPECT_EQ(after.error->code, static_cast<std::uint32_t>(Code::INVALID_ARGUMENT));
}

TEST_F(IdentityClientTest, RunsOneCallbackOnceForEachCall) {
    // Each call uses up one answer, so two are scripted.
    for (int i = 0; i < 2; ++i)
        Script<GetPidRequest>([](const auto&, const auto&) { return Blocks(nullptr, nullptr); });
    int runs = 0;
    const Client::Callback<GetPidResponse> callback([&](auto, auto) { ++runs; });
    client->getPid({}, callback, std::nullopt);
    client->getPid({}, callback, std::nullopt);
    // The same callback object is stored once for each call, so that one completion cannot take
    // away the entry the other still needs.
    EXPECT_EQ(CallbackHelper::PendingCount(), 2U);
    Pump();
    EXPECT_EQ(runs, 2);
}

TEST_F(IdentityClientTest, RefusesACallbackWithoutAnActionBeforeBuildingAnything) {
    const auto blocks = Ostra::Foundation::Utilities::BridgeAllocator::LiveBlocks();
    EXPECT_THROW(
        client->getPid(support::Filled<GetPidRequest>(), Client::Callback<GetPidResponse>(nullptr), ClientContext()),
        runtime::InvalidOperationError);
    EXPECT_EQ(CallbackHelper::PendingCount(), 0U);
    EXPECT_EQ(Ostra::Foundation::Utilities::BridgeAllocator::LiveBlocks(), blocks);
}

TEST_F(IdentityClientTest, DeliversInTheCallbacksGroupOnly) {
    for (int i = 0; i < 2; ++i)
        Script<GetPidRequest>([](const auto&, const auto&) { return Blocks(nullptr, nullptr); });
    Delivered<GetPidResponse> grouped;
    Delivered<GetPidResponse> plain;
    client->getPid({}, grouped.Callback(7), std::nullopt);
    client->getPid({}, plain.Callback(), std::nullopt);
    // Runs group 7 alone. The other callback has the fixture's default group, 0, and waits for the
    // pump below.
    hub->invokeCallbacks(7);
    EXPECT_TRUE(grouped.ran);
    EXPECT_FALSE(plain.ran);
    Pump();
    EXPECT_TRUE(plain.ran);
}

TEST_F(IdentityClientTest, CreatesServicesWithACertificateOrAHandler) {
    ostra::foundation::INetworkService::CertificateInfo certificate;
    certificate.certificate = "pem";
    certificate.certificateKey = "key";
    const auto certified = Client::createService(hub, certificate);
    // The null pointer is typed so that the overload taking a handler is chosen.
    const auto handled = Client::createService(hub, std::shared_ptr<ostra::foundation::IRpcNetworkHandler>());
    EXPECT_NE(certified->GetHandle(), 0);
    EXPECT_NE(handled->GetHandle(), certified->GetHandle());
    for (const auto& service : {certified, handled, client}) {
        // Scripted inside the loop, one answer for each service, and used up by the pump before
        // the next turn.
        Script<GetUserStatusPidRequest>([](const auto&, const auto&) {
            return Blocks(MarshalUtility::Serialize(GetUserStatusPidResponse{.content = PidStatus{}}), nullptr);
        });
        Delivered<GetUserStatusPidResponse> delivered;
        service->getUserStatusPid({.versionIdentity = "2"}, delivered.Callback(), std::nullopt);
        Pump();
        // The status has no field set, yet it must arrive as a message and not as null.
        EXPECT_TRUE(delivered.response && delivered.response->content);
    }
}

TEST_F(IdentityClientTest, ReadsTheServiceIdAndThePackageName) {
    EXPECT_EQ(Client::getIdentityServiceServiceId(), "ostra.lumoid.grpc.model.IdentityService");
    EXPECT_EQ(ConfigBinding::getPackageName(), "ostra.lumoid.grpc.model");
}

TEST_F(IdentityClientTest, CompletesAndIsReleasedOnAnotherThread) {
    Script<GetPidRequest>([](const auto&, const auto&) { return Blocks(nullptr, nullptr); });
    std::thread::id ranOn;
    client->getPid({}, {[&](auto, auto) { ranOn = std::this_thread::get_id(); }}, std::nullopt);
    // The client moves into the lambda, which is mutable so that it can reset its copy. The last
    // reference therefore goes on the pump's thread, after the callback ran, and the fixture's own
    // pointer is left null for TearDown.
    std::thread pump([&, released = std::move(client)]() mutable {
        hub->invokeCallbacks();
        released.reset();
    });
    // The callback writes `ranOn` on the other thread; joining first makes it sound to read here.
    pump.join();
    EXPECT_NE(ranOn, std::thread::id());
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

/// A service object that the native side made under a fresh handle, as it does before handing one out to wrap.
std::int32_t NativeService(const std::shared_ptr<IHub>& hub) {
    static constinit const engine::EntryPoint<std::int32_t(std::int32_t, std::int32_t)> create{
        "OstraAuthentication", "ostra_lumoid_grpc_model_IIdentityServiceService_createService_0"};
    // The handle is taken first, because the native side is told which number to make its service
    // under. No client object exists for it until a test wraps it or sets it on one.
    const auto handle = ObjectStore::GetUniqueHandle();
    create(handle, MarshalUtility::GetHandle(hub));
    return handle;
}

/// Whether the native service under `handle` still answers a call.
bool Serves(IHub& hub, std::int32_t handle) {
    Script<GetPidRequest>([](const auto&, const auto&) { return Blocks(nullptr, nullptr); });
    Delivered<GetPidResponse> delivered;
    // The wrapped client is a temporary that goes at the end of this statement, before the pump.
    // Its call is still answered, but its release ends the service, so a handle can be asked only
    // once.
    HandleObject::Wrap<Client>(handle)->getPid({}, delivered.Callback(), std::nullopt);
    hub.invokeCallbacks();
    EXPECT_TRUE(delivered.ran);
    // Any error returns false, but one other than INVALID_ARGUMENT also fails the test.
    if (!delivered.error) return true;
    // A service that has ended leaves its answer unused.
    EXPECT_EQ(delivered.error->code, static_cast<std::uint32_t>(Code::INVALID_ARGUMENT));
    (void)standins::account::identity::NextAnswer<GetPidRequest>();
    return false;
}

TEST_F(IdentityClientTest, EndsTheNativeServiceOfAWrappedClientWhenReleased) {
    const auto handle = NativeService(hub);
    Script<GetPidRequest>([](const auto&, const auto&) { return Blocks(nullptr, nullptr); });
    auto wrapped = HandleObject::Wrap<Client>(handle);
    Delivered<GetPidResponse> before;
    wrapped->getPid({}, before.Callback(), std::nullopt);
    // Released with the call still pending: that call must be delivered without an error, and only
    // later calls find the service ended.
    wrapped.reset();
    Pump();
    ASSERT_TRUE(before.ran);
    EXPECT_FALSE(before.error);
    EXPECT_FALSE(Serves(*hub, handle));
}

TEST_F(IdentityClientTest, CallsAndEndsTheServiceOfAHandleSetLater) {
    // Kept here, because after SetHandle the client knows only the second handle.
    const auto first = client->GetHandle();
    const auto second = NativeService(hub);
    client->SetHandle(second);
    Script<GetPidRequest>([](const auto&, const auto&) { return Blocks(nullptr, nullptr); });
    Delivered<GetPidResponse> moved;
    client->getPid({}, moved.Callback(), std::nullopt);
    Pump();
    ASSERT_TRUE(moved.ran);
    EXPECT_FALSE(moved.error);

    // The entry under the first handle stays as it was, and the release ends the service of the second only.
    EXPECT_EQ(ObjectStore::Get(first), client);
    client.reset();
    EXPECT_FALSE(Serves(*hub, second));
    EXPECT_TRUE(Serves(*hub, first));
}

TEST_F(IdentityClientTest, SwallowsACompletionForACallbackItCannotServe) {
    using Routine = ostra::native::Routine2;
    // The routine that the native side would call to complete this operation. It is called
    // directly here, to give it pointers that a real call would not pass.
    const Routine complete =
        Ostra::Foundation::Utilities::calls::RoutineFor<Client::Callback<GetTwitchAccessTokenResponse>,
                                                        Routine>::kAddress;
    bool ran = false;
    // A callback that is stored properly, but for another response type than the routine expects.
    void* otherKind = CallbackHelper::StoreCallback(
        std::make_shared<const Client::Callback<GetPidResponse>>([&](auto, auto) { ran = true; }));
    // Only its address is used, as a pointer that the callback store never gave out.
    int unknown = 0;
    for (void* pointer : {otherKind, static_cast<void*>(&unknown)}) {
        SCOPED_TRACE(pointer == otherKind ? "a callback of another operation" : "no callback at all");
        support::CapturedLog log;
        // Counted before the two arguments below are serialised. The routine owns both blocks even
        // when it has no callback to give them to, so the count must come back to this value.
        const auto blocks = Ostra::Foundation::Utilities::BridgeAllocator::LiveBlocks();
        complete(pointer, MarshalUtility::Serialize(support::Filled<GetTwitchAccessTokenResponse>()),
                 MarshalUtility::Serialize(Failure("grpc", 2)));
        EXPECT_EQ(Ostra::Foundation::Utilities::BridgeAllocator::LiveBlocks(), blocks);
        EXPECT_EQ(log.Errors().size(), 1U);
    }
    EXPECT_FALSE(ran);
    // The routine did not run this callback, so the test has to release the stored entry itself.
    CallbackHelper::ReleaseHandle(otherKind);
}

/// A client whose native destroy cannot be found.
class Unfinished : public Client {
public:
    using Client::Client;
    ~Unfinished() override {
        static constinit const engine::EntryPoint<void(std::int32_t)> missing{
            "OstraAuthentication", "ostra_lumoid_grpc_model_IIdentityServiceService_destroyed"};
        // Runs ahead of the base destructor, with an entry point whose look-up fails.
        Finalise(missing);
    }
};

TEST_F(IdentityClientTest, LogsAFailedReleaseInsteadOfThrowing) {
    support::CapturedLog log;
    // The action that should create the native service does nothing, so the object has a handle
    // with no service behind it.
    auto unfinished = HandleObject::Make<Unfinished>([](std::int32_t) {});
    const auto handle = unfinished->GetHandle();
    // Destructors are noexcept unless declared otherwise, so an exception that got out would end
    // the program. The failure is logged instead, once and with the entry point's name, and the
    // handle still leaves the object store.
    EXPECT_NO_THROW(unfinished.reset());
    EXPECT_EQ(ObjectStore::Get(handle), nullptr);
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_NE(log.Errors()[0].find("ostra_lumoid_grpc_model_IIdentityServiceService_destroyed"), std::string::npos);
}

// A plain TEST, so no fixture starts the SDK first, and there is no hub to pass. Creating the
// service must still give an object, with 0 for its handle.
TEST(IdentityClient, HasHandleZeroBeforeTheSdkStarts) {
    const auto early = Client::createService(nullptr);
    EXPECT_EQ(early->GetHandle(), 0);
}

}  // namespace
