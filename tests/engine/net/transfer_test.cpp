/*
 * Tests a single transfer that blocks its caller: Fetch collects the body, Transfer hands it piece
 * by piece to a receiver. Both return a result with the kind of end, the last head received and a
 * text for the failure. A loopback server plays the replies, from well-behaved ones to cut,
 * stalled and redirected ones. Some tests change the memory limit or the trusted certificates in
 * Network(), which all transfers share, and put them back at their end.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "engine/net/transfer.h"
#include "engine/net/url.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;
using support::Reply;
using testing::HasSubstr;

TEST(Transfer, EndsAsTheServerBehaves) {
    // Each row pairs a reply with the outcome it must lead to; an empty failure stands for
    // success.
    const struct {
        const char* name;
        Reply reply;
        TransferEnd end;
        std::string body;
        std::string failure;
    } cases[] = {
        {"plain", {.body = "0123456789"}, TransferEnd::Finished, "0123456789", ""},
        {"empty", {}, TransferEnd::Finished, "", ""},
        {"chunked", {.body = "0123456789", .chunked = true}, TransferEnd::Finished, "0123456789", ""},
        {"encoded", {.body = "raw", .headers = {{"Content-Encoding", "gzip"}}}, TransferEnd::Finished, "raw", ""},
        {"refused", {.status = 500, .body = "oops"}, TransferEnd::Finished, "oops", "HTTP 500 Internal Server Error"},
        {"cut", {.body = "0123456789", .cutAfter = 4}, TransferEnd::Error, "0123", "remaining"},
        {"stalled", {.body = "0123456789", .holdAfter = 4}, TransferEnd::TimedOut, "0123", "stopped answering"},
        {"silent", {.held = true}, TransferEnd::TimedOut, "", "stopped answering"},
        {"to a file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}, TransferEnd::Error, "", "file"},
        {"to ftp", {.status = 302, .headers = {{"Location", "ftp://127.0.0.1:1/a"}}}, TransferEnd::Error, "", "ftp"},
        {"in a circle", {.status = 302, .headers = {{"Location", "/a"}}}, TransferEnd::Error, "", "redirects"},
    };
    LoopbackServer server;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        server.Serve("/a", row.reply);
        // A short wait keeps the rows that must time out quick, and a long one keeps a slow
        // machine from timing out the others.
        const auto stall = row.end == TransferEnd::TimedOut ? 300ms : 20s;
        // FTP is allowed so that the row "to ftp" shows a redirect being refused even where the
        // address itself would be accepted.
        const auto result = Fetch({.url = server.Url("/a"), .allowFtp = true, .stallTimeout = stall});
        EXPECT_EQ(result.end, row.end);
        EXPECT_EQ(result.Text(), row.body);
        // The reply with status 500 ends as Finished, since the exchange was complete, and still
        // is no success: the status is judged apart from the end.
        EXPECT_EQ(result.IsSuccess(), row.failure.empty());
        EXPECT_THAT(result.Failure(), HasSubstr(row.failure));
        // The stalled row also keeps 4 of 10 bytes, but it ran out of time and does not count as
        // cut short.
        EXPECT_EQ(result.cutShort, row.reply.cutAfter.has_value());
    }
}

TEST(Transfer, RefusesOtherAddresses) {
    // The last address is well formed and fails only because no server is expected on port 1. The
    // one for FTP lacks the permission that the test above gives.
    for (const std::string url :
         {"", "host/file", "file:///etc/passwd", "ftp://127.0.0.1:1/a", "http://127.0.0.1:1/"}) {
        const auto result = Fetch({.url = url});
        EXPECT_EQ(result.end, TransferEnd::Error) << url;
        EXPECT_NE(result.Failure(), "") << url;
    }
}

TEST(Transfer, KeepsItsRangeThroughARedirectAndReportsOnlyTheLastHead) {
    LoopbackServer server;
    server.Serve("/old", {.status = 302, .body = "moved", .headers = {{"Location", "/a%20b"}, {"X-Old", "1"}}});
    server.Serve("/a b", {.body = "0123456789"});

    // Skipping 6 of ten bytes leaves the 4 in "6789". Had the range been lost on the way, the
    // whole body would arrive.
    const auto result = Fetch({.url = server.Url("/old"), .offset = 6});
    EXPECT_EQ(result.Text(), "6789");
    EXPECT_EQ(result.head->rangeStart, 6);
    EXPECT_EQ(result.head->contentLength, 4);
    EXPECT_EQ(result.head->Header("content-LENGTH"), "4");
    // This header belongs to the redirect alone and must not linger in the head of the final
    // reply.
    EXPECT_FALSE(result.head->Header("X-Old"));

    EXPECT_EQ(Fetch({.url = server.Url("/old"), .followRedirects = false}).head->status, 302);
    EXPECT_TRUE(Fetch({.url = server.Url("/a b")}).IsSuccess());
}

TEST(Transfer, NeverLeavesTlsOnTheWay) {
    const support::TemporaryFolder folder;
    LoopbackServer secure({.tls = true});
    LoopbackServer plain;
    Network().trustedCertificates = folder / "authority.pem";
    // The server's own certificate serves as the authority, without which no fetch over TLS would
    // succeed here.
    runtime::ReplaceFile(Network().trustedCertificates, secure.CertificatePem());
    secure.Serve("/a", {.body = "over tls"});
    plain.Serve("/a", {.body = "in the clear"});
    auto plainUrl = plain.Url("/a");
    // Schemes ignore case, so a check that looks only for "http" in small letters would miss this
    // address.
    auto shouting = "HTTP" + plainUrl.substr(4);
    // libcurl follows the location of any 3xx, named or not.
    const struct {
        int status;
        std::string location;
        std::string body;
    } cases[] = {
        {302, "/a", "over tls"}, {302, secure.Url("/a"), "over tls"},
        {300, plainUrl, ""},     {399, plainUrl, ""},
        {302, plainUrl, ""},     {302, shouting, ""},
    };
    for (const auto& [status, location, body] : cases) {
        SCOPED_TRACE(testing::Message() << status << " " << location);
        secure.Serve("/moved", {.status = status, .headers = {{"Location", location}}});
        const auto result = Fetch({.url = secure.Url("/moved")});
        EXPECT_EQ(result.Text(), body);
        // An empty body marks the rows that must be refused. For the others the empty substring
        // matches any text, and the body alone decides.
        EXPECT_THAT(result.Failure(), HasSubstr(body.empty() ? "without TLS" : ""));
    }
    // The refusal has to come before anything is sent in the clear, not after the reply.
    EXPECT_TRUE(plain.Requests().empty());
    // Up to TLS is no step down, and a redirect that is not followed is only a reply.
    plain.Serve("/up", {.status = 302, .headers = {{"Location", secure.Url("/a")}}});
    EXPECT_EQ(Fetch({.url = plain.Url("/up")}).Text(), "over tls");
    // The path still holds the last row of the table, a redirect to the plain server.
    EXPECT_EQ(Fetch({.url = secure.Url("/moved"), .followRedirects = false}).head->status, 302);
    Network().trustedCertificates.clear();
}

TEST(Transfer, EndsABodyThatPassesItsLimitThere) {
    LoopbackServer server;
    server.Serve("/endless", {.body = std::string(4096, 'x'), .endless = true});
    server.Serve("/stated", {.body = std::string(2000, 'x')});
    server.Serve("/fits", {.body = std::string(1000, 'x')});
    // The endless body is found out on the way, after 1000 bytes at most. The one of 2000 is
    // refused before a single byte is handed over, and one of exactly 1000 shows that the limit
    // itself is allowed.
    const struct {
        const char* path;
        std::size_t received;
    } cases[] = {{"/endless", 1000}, {"/stated", 0}, {"/fits", 1000}};
    for (const auto& [path, received] : cases) {
        SCOPED_TRACE(path);
        std::size_t taken = 0;
        const auto onBody = [&taken](runtime::ByteView piece) {
            taken += piece.size();
            return true;
        };
        const auto result = Transfer({.url = server.Url(path), .bodyLimit = 1000}, {.onBody = onBody});
        EXPECT_LE(taken, received);
        const bool fits = std::string_view(path) == "/fits";
        EXPECT_THAT(result.Failure(), HasSubstr(fits ? "" : "longer than the 1000 bytes"));
        EXPECT_EQ(result.IsSuccess(), fits);
    }

    // What is collected in memory has the limit of the settings.
    const auto kept = std::exchange(Network().bodyInMemoryLimit, 1U << 20U);
    const auto result = Fetch({.url = server.Url("/endless")});
    Network().bodyInMemoryLimit = kept;
    EXPECT_THAT(result.Failure(), HasSubstr("longer than the 1048576 bytes"));
    EXPECT_LE(result.body.size(), 1U << 20U);
}

TEST(Transfer, CountsWhatTransfersKeepInMemoryTogether) {
    LoopbackServer server;
    // The limit below is ten such pieces. "/held" has seven and pauses after six, "/other" has
    // six: each stays under ten, but 6 + 6 = 12 does not.
    const std::string piece(100U << 10U, 'x');
    server.Serve("/held",
                 {.body = piece + piece + piece + piece + piece + piece + piece, .holdAfter = 6 * piece.size()});
    server.Serve("/other", {.body = piece + piece + piece + piece + piece + piece});
    const auto kept = std::exchange(Network().bodyInMemoryLimit, 10 * piece.size());
    // Atomic because the thread of the first transfer adds to it while this one reads it.
    std::atomic<std::size_t> held = 0;
    std::jthread first([&] {
        const auto onBody = [&held](runtime::ByteView bytes) {
            held += bytes.size();
            return true;
        };
        // HeldInMemory makes these bytes count toward the shared limit, although this receiver
        // keeps nothing but their number.
        EXPECT_TRUE(Transfer(HeldInMemory({.url = server.Url("/held")}), {.onBody = onBody}).IsSuccess());
    });
    while (held < 6 * piece.size()) std::this_thread::sleep_for(1ms);
    // Each fits alone; together they would pass the limit.
    EXPECT_THAT(Fetch({.url = server.Url("/other")}).Failure(), HasSubstr("transfers under way would keep more"));
    server.Release();
    // Only after the join has the first transfer surely given its share back, so that the same
    // fetch as before can now succeed.
    first.join();
    EXPECT_TRUE(Fetch({.url = server.Url("/other")}).IsSuccess());
    Network().bodyInMemoryLimit = kept;
}

TEST(Transfer, PostsWithTheCallersHeaders) {
    LoopbackServer server;
    server.Serve("/log", Reply{});
    // The value "1&2" holds the separator of the form itself; unless it is sent as 1%262, the
    // server would see a third field.
    const auto form = EncodeForm({{"a b", "1&2"}, {"c", "é"}});
    ASSERT_TRUE(Fetch({.url = server.Url("/log"), .body = form, .headers = {{"User-Agent", "Zorn"}}, .http10 = true})
                    .IsSuccess());

    auto request = server.Requests().at(0);
    // No method was named: having a body is what makes the request a POST.
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.version, "HTTP/1.0");
    EXPECT_EQ(request.body, "a%20b=1%262&c=%C3%A9");
    EXPECT_EQ(request.headers["user-agent"], "Zorn");
    // Added by the transfer, as the caller passed only the user agent.
    EXPECT_EQ(request.headers["content-type"], "application/x-www-form-urlencoded");

    // Sent as it stands, the line break would begin a second header, so the request must fail
    // instead.
    EXPECT_FALSE(Fetch({.url = server.Url("/log"), .headers = {{"A", "1\r\nB: 2"}}}).IsSuccess());
}

TEST(Transfer, ReusesItsConnection) {
    LoopbackServer server({.keepAlive = true});
    server.Serve("/a", {.body = "a"});
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Fetch({.url = server.Url("/a")}).IsSuccess());
    // A new connection would normally come from another port of the client, so equal ports show
    // that the first was used again.
    EXPECT_EQ(server.Requests().at(0).clientPort, server.Requests().at(1).clientPort);
}

TEST(Transfer, EndsWhenStoppedOrWhenItsReceiverThrows) {
    LoopbackServer server;
    std::stop_source stop;
    server.Serve("/silent", [&stop](const auto&) {
        // Stopping from the server's handler makes sure that the transfer is already waiting for
        // an answer at that moment.
        stop.request_stop();
        return Reply{.held = true};
    });
    EXPECT_EQ(Fetch({.url = server.Url("/silent")}, stop.get_token()).end, TransferEnd::Aborted);

    server.Serve("/endless", {.body = "more", .endless = true});
    // What the receiver throws comes back as the failure text and does not pass through Transfer
    // to its caller.
    const auto fail = [](runtime::ByteView) -> bool { throw runtime::IoError("disk full"); };
    EXPECT_EQ(Transfer({.url = server.Url("/endless")}, {.onBody = fail}).Failure(), "disk full");
}

TEST(Transfer, TrustsOnlyValidCertificatesWhateverAHandlerSays) {
    // Answers with a fixed verdict and keeps the chain it was shown, so that the test can question
    // that chain later.
    struct Handler : CertificateHandler {
        bool ValidateCertificate(const CertificateChain& chain) const override {
            seen = chain;
            return verdict;
        }
        bool verdict = true;
        mutable CertificateChain seen;
    };
    const auto handler = std::make_shared<Handler>();
    LoopbackServer server({.tls = true});
    server.Serve("/a", {.body = "secret"});
    const TransferRequest request{.url = server.Url("/a"), .certificateHandler = handler};
    // The authority is not known yet, so a handler that says yes must not be enough, and no
    // request may reach the server.
    EXPECT_THAT(Fetch(request).Failure(), HasSubstr("certificate"));
    EXPECT_TRUE(server.Requests().empty());

    const support::TemporaryFolder folder;
    Network().trustedCertificates = folder / "authority.pem";
    runtime::ReplaceFile(Network().trustedCertificates, server.CertificatePem());
    EXPECT_EQ(Fetch(request).Text(), "secret");
    EXPECT_TRUE(handler->seen.IsTrusted());
    // The same certificates under another host name: trust covers the name too.
    EXPECT_FALSE((CertificateChain{"example.com", handler->seen.certificates}.IsTrusted()));

    // A handler can refuse a valid certificate, though it cannot admit an invalid one.
    handler->verdict = false;
    EXPECT_THAT(Fetch(request).Failure(), HasSubstr("refused"));
    Network().trustedCertificates.clear();
    // The chain is judged anew by the settings of the moment, so it loses its trust once the
    // authority is gone.
    EXPECT_FALSE(handler->seen.IsTrusted());
}

}  // namespace
}  // namespace engine
