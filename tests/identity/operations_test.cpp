/*
 * Sends every operation in the identity service's table across the bridge once, and checks the
 * request on arrival and the response on delivery. A macro turns each table row into a name and a
 * pointer to its own RoundTrip instance, and the one test walks that array with the fixture's
 * client and hub. RoundTrip asserts nothing itself: it returns a Crossing, which the test checks
 * under the operation's name.
 */
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "client_fixture.h"
#include "filled.h"
#include "identity/client/identity_service_service.h"
#include "identity/model/messages.h"
#include "standins/account/authentication/identity_answers.h"

namespace {

using namespace ostra::lumoid::grpc::model;
using ostra::foundation::ClientContext;
using ostra::foundation::IHub;
using Ostra::Foundation::Utilities::MarshalUtility;
using standins::account::identity::Script;
using support::Delivered;
using support::IdentityClientTest;
using Blocks = std::pair<void*, void*>;
using Client = IIdentityServiceService;

ClientContext Options() {
    ClientContext context;
    context.userIndex = 2;
    context.requestRawData = true;
    context.streamOpenTimeoutSeconds = 30;
    return context;
}

/// What one operation's round trip showed.
struct Crossing {
    bool ranBeforeThePump = false;
    bool sentAsBuilt = false;
    bool ran = false;
    bool failed = false;
    bool deliveredAsAnswered = false;
};

/// Sends `Request` with every slot set through `operation`, and has the stand-in answer with every slot of
/// `Response` set: both must cross unchanged, and only at the pump. A response without fields has no block, so it
/// arrives as null.
template <class Request, class Response, auto operation>
Crossing RoundTrip(Client& client, IHub& hub) {
    const auto request = support::Filled<Request>();
    const auto response = support::Filled<Response>();
    const auto context = Options();
    Crossing crossing;
    // The action refers to locals of this call, so it has to be used up before the function
    // returns; the pump below sees to that.
    Script<Request>([&](const std::optional<Request>& arrived, const std::optional<ClientContext>& options) {
        crossing.sentAsBuilt = arrived && support::Same(*arrived, request) && options == context;
        return Blocks(MarshalUtility::Serialize(response), nullptr);
    });
    Delivered<Response> delivered;
    (client.*operation)(request, delivered.Callback(), context);
    // Read before the pump, to catch a callback that runs inside the call itself.
    crossing.ranBeforeThePump = delivered.ran;
    hub.invokeCallbacks();
    crossing.ran = delivered.ran;
    crossing.failed = delivered.error.has_value();
    if constexpr (support::kSlots<Response> == 0) {
        // Null is the right result here, and `ran` and `failed` tell it from a lost or failed
        // call.
        crossing.deliveredAsAnswered = !delivered.response;
    } else {
        crossing.deliveredAsAnswered = delivered.response && support::Same(*delivered.response, response);
    }
    return crossing;
}

struct Operation {
    const char* name;
    // The message types are hidden in the instance, so operations with different types fit in one
    // array.
    Crossing (*roundTrip)(Client& client, IHub& hub);
};

// The comma at the end lets the rows follow one another as the array's elements.
#define IDENTITY_ROUND_TRIP(operation, Request, Response) \
    Operation{#operation, &RoundTrip<Request, Response, &Client::operation>},
constexpr Operation kOperations[] = {IDENTITY_SERVICE_OPERATIONS(IDENTITY_ROUND_TRIP)};
#undef IDENTITY_ROUND_TRIP

TEST_F(IdentityClientTest, SendsEveryOperationAndDeliversItsResponse) {
    for (const auto& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        // All operations share one client and hub, so each must use up its answer and its callback
        // before the next begins.
        const auto crossing = operation.roundTrip(*client, *hub);
        EXPECT_FALSE(crossing.ranBeforeThePump);
        EXPECT_TRUE(crossing.sentAsBuilt);
        EXPECT_TRUE(crossing.ran);
        EXPECT_FALSE(crossing.failed);
        EXPECT_TRUE(crossing.deliveredAsAnswered);
    }
}

}  // namespace
