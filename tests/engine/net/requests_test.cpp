/*
 * Tests two kinds of request against a server on the loopback interface. WebRequest starts when it
 * is constructed and can be waited for on the spot, whereas HttpRequest starts with Send and
 * answers through callbacks that arrive as posted actions are run. PumpUntil takes the place of
 * the frame loop for the latter.
 */
#include <gmock/gmock.h>

#include "engine/net/http_request.h"
#include "engine/net/web_request.h"
#include "runtime/files.h"
#include "runtime/main_thread.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using support::LoopbackServer;
using testing::ElementsAre;

// Runs posted actions until the condition holds. There is no timeout, so the condition has to be
// one that the transfer is bound to bring about.
void PumpUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        runtime::RunPostedActions();
        std::this_thread::yield();
    }
}

TEST(WebRequest, FetchesPathsAndAddressesWithoutTheFrameLoop) {
    const support::TemporaryFolder folder;
    const std::string source = folder / "a.txt";
    // The text starts with a UTF-8 byte order mark: Text() drops it, while the saved copy must
    // match the source byte for byte.
    runtime::ReplaceFile(source, "\xEF\xBB\xBFtext");
    LoopbackServer server;
    server.ServeFolder("/", folder.Path());

    for (const auto& url : {source, "file://" + source, server.Url("/a.txt")}) {
        SCOPED_TRACE(url);
        const WebRequest toMemory(url);
        const WebRequest toFile(url, {.savePath = folder / "copies/a.txt"});
        toMemory.Wait();
        toFile.Wait();
        EXPECT_EQ(toMemory.Error() + toFile.Error(), "");
        EXPECT_EQ(toMemory.Text(), "text");
        EXPECT_EQ(runtime::ReadFile(folder / "copies/a.txt"), runtime::ReadFile(source));
        // Otherwise the next round could pass with the copy left by this one.
        std::filesystem::remove(folder / "copies/a.txt");
    }
}

TEST(WebRequest, LeavesNoFileWhenItFailsOrIsDropped) {
    const support::TemporaryFolder folder;
    LoopbackServer server;
    server.Serve("/cut", {.body = "0123456789", .cutAfter = 4});
    server.Serve("/endless", {.body = "0123456789", .endless = true});
    server.Serve("/stalled", {.body = "0123456789", .holdAfter = 4});

    for (const auto& url :
         {server.Url("/missing"), server.Url("/cut"), server.Url("/endless"), std::string("/no/file")}) {
        // The limit of 100 bytes is what ends the endless body; the other three addresses fail by
        // themselves.
        const WebRequest request(url, {.savePath = folder / "a", .sizeLimit = 100});
        request.Wait();
        EXPECT_NE(request.Error(), "") << url;
    }
    {
        // The server holds back after 4 of 10 bytes, so progress stays at 0.4 and the request is
        // still under way when the block destroys it. Its partial file must be gone by the check
        // that follows.
        const WebRequest request(server.Url("/stalled"), {.savePath = folder / "a"});
        PumpUntil([&] { return request.Progress() > 0; });
        EXPECT_FLOAT_EQ(request.Progress(), 0.4F);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(HttpRequest, StreamsFragmentsThenFinishesOnTheMainThread) {
    LoopbackServer server;
    server.Serve("/a", {.body = "0123456789"});
    server.ServeOnce("/a", {.status = 503, .body = "later"});
    std::vector<std::string> calls;
    const auto request = HttpRequest::Get(server.Url("/a"));
    request->fragmentSize = 4;
    // Ten bytes in fragments of 4 arrive as 4, 4 and 2. The body of the 503 is not streamed but
    // comes whole with the result, so a receiver of fragments does not mistake an error text for
    // content.
    request->onFragment = [&](const ResponseHead&, runtime::ByteView bytes) {
        calls.emplace_back(runtime::AsText(bytes));
    };
    request->onFinished = [&](const TransferResult& result) {
        calls.push_back(std::to_string(result.head->status) + result.Text());
        // Sending again from inside the callback puts the request back in flight before the loop
        // below can look, so the loop does not stop after the first reply.
        if (!result.IsSuccess()) request->Send();
    };

    request->Send();
    PumpUntil([&] { return !request->IsInFlight(); });
    EXPECT_THAT(calls, ElementsAre("503later", "0123", "4567", "89", "200"));
}

TEST(HttpRequest, EndsAnEndlessBodyAtTheLimitOfMemoryWhetherStreamedOrWhole) {
    LoopbackServer server;
    server.Serve("/endless", {.body = std::string(64U << 10U, 'x'), .endless = true});
    const auto kept = std::exchange(Network().bodyInMemoryLimit, 1U << 20U);
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "whole");
        std::size_t received = 0;
        std::optional<TransferResult> end;
        const auto request = HttpRequest::Get(server.Url("/endless"));
        if (streamed)
            request->onFragment = [&](const ResponseHead&, runtime::ByteView bytes) { received += bytes.size(); };
        request->onFinished = [&](const TransferResult& result) { end = result; };
        request->Send();
        PumpUntil([&] { return end.has_value(); });
        EXPECT_THAT(end->Failure(), testing::HasSubstr("longer than the 1048576 bytes"));
        // Streamed bytes are counted in `received`, whole ones in the body; the sum serves both
        // rounds.
        EXPECT_LE(received + end->body.size(), 1U << 20U);
    }
    Network().bodyInMemoryLimit = kept;
}

TEST(HttpRequest, ReportsABadAddressLaterAndOutlivesItsSender) {
    std::optional<TransferEnd> end;
    auto request = HttpRequest::PostForm("nonsense", {{"a", "b"}});
    request->onFinished = [&](const TransferResult& result) { end = result.end; };
    // Empties the variable before Send runs, so no pointer is left here after this line and the
    // request has to keep itself alive until it has called back.
    std::exchange(request, nullptr)->Send();
    EXPECT_FALSE(end);
    PumpUntil([&] { return end.has_value(); });
    EXPECT_EQ(end, TransferEnd::Error);
}

TEST(HttpRequest, CallsNothingAfterAbort) {
    LoopbackServer server;
    server.Serve("/a", {.body = "0123456789", .holdAfter = 8});
    int calls = 0;
    const auto request = HttpRequest::Get(server.Url("/a"));
    request->fragmentSize = 2;
    request->onFragment = [&](const ResponseHead&, runtime::ByteView) {
        ++calls;
        request->Abort();
    };
    request->onFinished = [&](const TransferResult&) { ++calls; };

    request->Send();
    // The lambdas capture by reference and hold no count. A count of 1 therefore means that the
    // transfer has let go of the request, and only then is it certain that no late call can
    // follow.
    PumpUntil([&] { return request.use_count() == 1; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->Result()->end, TransferEnd::Aborted);
}

}  // namespace
}  // namespace engine
