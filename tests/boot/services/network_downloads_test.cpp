/*
 * Runs real transfers against a loopback server and checks what reaches the callbacks, the disk
 * and the request's state. A request is created, given its path, save file and callbacks, and then
 * started; a file already on disk ends it inside the start call, while a transfer needs frames to
 * run until its end is heard. Further requests can be merged into a running one and then share its
 * bytes. Tests that hold a reply back release the server once they have looked at the unfinished
 * transfer.
 */
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "boot/services/net/network_downloads.h"
#include "engine/net/network_settings.h"
#include "runtime/files.h"
#include "support/captured_log.h"
#include "support/frames.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using support::LoopbackServer;
using support::Reply;

/// How a download ended.
struct Ending {
    bool done = false;
    bool isSuccess = false;
    std::int32_t code = 0;
    // Null means that no data was delivered, which `Text` keeps apart from an empty body.
    DownloadBuffer bytes;
    DownloadPointer apiRequest;

    // The callback holds a plain pointer to this object, so an `Ending` has to stay in place until
    // its download can no longer call back.
    HttpDownCompleteCallBack Callback() {
        return [this](const DownloadPointer& request, bool success, std::int32_t result, const std::string&,
                      const DownloadBuffer& data) {
            done = true;
            isSuccess = success;
            code = result;
            bytes = data;
            apiRequest = request;
        };
    }

    [[nodiscard]] std::string Text() const { return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>"; }
};

// Only prepares the request, without a progress callback; the caller starts it. With `force`
// false, a file already at `save` is served instead of a transfer.
DownloadPointer Download(const LoopbackServer& server, const std::string& path, const std::filesystem::path& save,
                         Ending& ending, bool force = false) {
    auto download = NetWorkDownloads::Create(server.Url("/"), 7, true);
    download->SetDownloadData(path, save, nullptr, ending.Callback(), force, true);
    return download;
}

// The assertion returns from this helper alone. If the end is never heard, the caller goes on and
// compares the defaults of `Ending`.
void RunToEnd(const DownloadPointer& download, const Ending& ending) {
    download->OnStartDownFile();
    ASSERT_TRUE(support::RunUntil([&] { return ending.done; }));
}

// The marker tells a file that is absent from one that is there but empty.
std::string Contents(const std::filesystem::path& path) {
    return runtime::FileExists(path) ? runtime::ReadTextFile(path) : "<no file>";
}

TEST(NetWorkDownloads, NeverServesAPartialBodyAsTheFile) {
    const support::TemporaryFolder folder;
    LoopbackServer server;
    // Code 999 stands beside a body that ended early, whereas a refusal by the server keeps its
    // own status, 404. "no length" is sent chunked, so its end is not known from a stated size.
    const struct {
        const char* name;
        Reply reply;
        bool isSuccess;
        std::int32_t code;
        std::string file;
    } cases[] = {
        {"whole", {.body = "0123456789"}, true, 200, "0123456789"},
        {"no length", {.body = "0123456789", .chunked = true}, true, 200, "0123456789"},
        {"empty", {.body = ""}, true, 200, ""},
        {"cut", {.body = "0123456789", .cutAfter = 4}, false, 999, "<no file>"},
        {"stalled", {.body = "0123456789", .holdAfter = 4}, false, 999, "<no file>"},
        {"missing", {.status = 404, .body = "gone"}, false, 404, "<no file>"},
    };
    for (const auto& [name, reply, isSuccess, code, file] : cases) {
        SCOPED_TRACE(name);
        server.Serve(std::string("/") + name, reply);
        Ending ending;
        const auto save = folder / name;
        const auto download = Download(server, name, save, ending);
        // The "stalled" reply is held until `Release` after the loop, so this limit of half a
        // second is what ends it.
        download->SetTimeOut(0.5);
        RunToEnd(download, ending);
        EXPECT_EQ(ending.isSuccess, isSuccess);
        EXPECT_EQ(ending.code, code);
        EXPECT_EQ(Contents(save), file);
        // A failure hands over no bytes at all, neither the 4 that arrived of "cut" nor the "gone"
        // of the 404 reply.
        EXPECT_EQ(ending.Text(), isSuccess ? file : "<none>");
        EXPECT_EQ(download->IsLoadFailed(), !isSuccess);
        EXPECT_EQ(download->NowState(), ENetState::Finish);
    }
    server.Release();
    std::vector<std::string> files;
    // Listing the folder also catches leftovers under other names, such as a partial file that was
    // not removed. The iterator's order is unspecified, hence the unordered match.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files.push_back(entry.path().filename().string());
    EXPECT_THAT(files, testing::UnorderedElementsAre("whole", "no length", "empty"));
}

TEST(NetWorkDownloads, EndsABodyBeyondWhatMemoryHoldsWithOneError) {
    const support::TemporaryFolder folder;
    LoopbackServer server;
    // 64 << 10 is 65,536 bytes, so the limit of four pieces below is 262,144, the number expected
    // in the error text.
    const std::string piece(64U << 10U, 'x');
    server.Serve("/endless", {.body = piece, .endless = true});
    // Five pieces are 327,680 bytes, over the limit by one piece, and here the server states the
    // length beforehand.
    server.Serve("/stated", {.body = piece + piece + piece + piece + piece});
    // Beyond a fragment, so that the transfer's whole body meets it.
    const auto kept = std::exchange(engine::Network().bodyInMemoryLimit, 4 * piece.size());
    for (const auto* name : {"endless", "stated"}) {
        SCOPED_TRACE(name);
        // A fresh log for each reply keeps the count of errors to that one transfer.
        const support::CapturedLog log;
        Ending ending;
        RunToEnd(Download(server, name, folder / name, ending), ending);
        EXPECT_FALSE(ending.isSuccess);
        EXPECT_EQ(ending.code, NetWorkDownloads::kFailed);
        EXPECT_FALSE(runtime::FileExists(folder / name));
        const auto errors = log.Errors();
        // Has to stop the test when the list is empty, since `front()` below needs an element.
        ASSERT_EQ(errors.size(), 1U) << testing::PrintToString(errors);
        EXPECT_THAT(errors.front(), testing::HasSubstr("longer than the 262144 bytes"));
    }
    // The limit is a global setting, so it is put back for the tests that follow.
    engine::Network().bodyInMemoryLimit = kept;
}

TEST(NetWorkDownloads, ReplacesTheFileRatherThanAddingToIt) {
    const support::TemporaryFolder folder;
    LoopbackServer server;
    server.Serve("/a", {.body = "0123456789"});
    const auto save = folder / "a";
    // The old text has 12 characters and the new body 10. Appending would give "old
    // contents0123456789", and writing over it in place would leave "0123456789ts".
    runtime::ReplaceFile(save, "old contents");
    Ending forced;
    RunToEnd(Download(server, "a", save, forced, true), forced);
    EXPECT_EQ(Contents(save), "0123456789");

    // Two transfers to one path, as two queues make them.
    Ending first;
    Ending second;
    // Both are forced, because the file from the first part exists and would otherwise be served
    // without a transfer.
    const auto one = Download(server, "a", save, first, true);
    const auto two = Download(server, "a", save, second, true);
    one->OnStartDownFile();
    // Started before any frame runs, so the two transfers overlap. If they added to one shared
    // file, it could end up with 20 bytes.
    two->OnStartDownFile();
    ASSERT_TRUE(support::RunUntil([&] { return first.done && second.done; }));
    EXPECT_EQ(Contents(save), "0123456789");
}

TEST(NetWorkDownloads, AFileThatIsThereAlreadyServesAtOnce) {
    const support::TemporaryFolder folder;
    LoopbackServer server;
    runtime::ReplaceFile(folder / "a", "cached");
    runtime::ReplaceFile(folder / "empty", "");
    for (const auto& [name, text] : {std::pair{"a", "cached"}, std::pair{"empty", ""}}) {
        Ending ending;
        Download(server, name, folder / name, ending)->OnStartDownFile();
        // No frame has run since the start, so the end must have been reported from inside
        // `OnStartDownFile`.
        EXPECT_TRUE(ending.done);
        EXPECT_EQ(ending.code, 200);
        EXPECT_EQ(ending.Text(), text);
    }
    // The server was given no replies for these names; the empty list shows that it was not even
    // asked.
    EXPECT_TRUE(server.Requests().empty());

    // Too long to hold: read as a failure, not thrown.
    const auto huge = folder / "huge";
    std::ofstream(huge).close();
    // Sets the length to 3,221,225,472 bytes without writing them, more than a signed 32-bit
    // length can count. The `ULL` keeps the shift from overflowing an `int`.
    std::filesystem::resize_file(huge, 3ULL << 30U);
    Ending failed;
    const auto download = Download(server, "huge", huge, failed);
    download->OnStartDownFile();
    EXPECT_TRUE(failed.done);
    EXPECT_EQ(failed.code, 999);
    EXPECT_TRUE(download->IsLoadFailed());
}

TEST(NetWorkDownloads, FailsWithoutAnAddressOrAPlaceToWrite) {
    const support::TemporaryFolder folder;
    LoopbackServer server;
    server.Serve("/a", {.body = "0123456789"});
    Ending empty;
    const auto noUrl = NetWorkDownloads::Create("", 1, false);
    noUrl->SetDownloadData("", folder / "x", nullptr, empty.Callback(), false, true);
    // With no address there is nothing to send, so the failure is reported at once with its own
    // code, 300, and no frames are needed.
    noUrl->OnStartDownFile();
    EXPECT_EQ(empty.code, 300);
    EXPECT_TRUE(noUrl->IsLoadFailed());

    runtime::ReplaceFile(folder / "blocker", "a file, not a folder");
    Ending unwritable;
    // "blocker" is a file, so no folder can be made in its place. The server does have the body;
    // it is the saving that fails, and this must turn the whole download into a failure.
    const auto download = Download(server, "a", folder / "blocker" / "a", unwritable);
    RunToEnd(download, unwritable);
    EXPECT_FALSE(unwritable.isSuccess);
    EXPECT_EQ(unwritable.code, 999);
    EXPECT_TRUE(download->IsLoadFailed());
    EXPECT_EQ(Contents(folder / "blocker"), "a file, not a folder");
}

TEST(NetWorkDownloads, MergedRequestsShareTheTransferAndItsBytes) {
    const support::TemporaryFolder folder;
    LoopbackServer server;
    const std::string body(250'000, 'z');
    // Holding the reply after 120,000 of 250,000 bytes gives a stable middle state in which merged
    // requests can be looked at.
    server.Serve("/big", {.body = body, .holdAfter = 120'000});
    Ending runningEnd;
    std::vector<float> progress;
    auto running = NetWorkDownloads::Create(server.Url("/"), 1, true);
    running->SetDownloadData(
        "big", folder / "big",
        [&](const DownloadPointer&, float value, const std::string&, const DownloadBuffer&) {
            progress.push_back(value);
        },
        runningEnd.Callback(), false, true);
    running->OnStartDownFile();

    Ending joinedEnd;
    std::vector<std::pair<DownloadPointer, DownloadBuffer>> joinedProgress;
    const auto joined = NetWorkDownloads::Create(server.Url("/"), 2, true);
    // `joined` is prepared but never started; it lives off the running transfer.
    joined->SetDownloadData("big", folder / "big", nullptr, nullptr, false, true);
    ASSERT_TRUE(running->IsSameUrlAndSave(server.Url("/"), "big", (folder / "big").string()));
    // The callbacks are handed over together with the request they belong to, so that they later
    // receive `joined` and not `running` as their first argument.
    running->SetSameDlCallBack([&](const DownloadPointer& request, float, const std::string&,
                                   const DownloadBuffer& bytes) { joinedProgress.emplace_back(request, bytes); },
                               joinedEnd.Callback(), joined);
    Ending quietEnd;
    const auto quiet = NetWorkDownloads::Create(server.Url("/"), 3, true);
    running->SetSameDlCallBack(nullptr, quietEnd.Callback(), quiet);

    // 102,400 is below the 120,000 bytes sent before the hold, so this is reached while the
    // transfer is still unfinished.
    ASSERT_TRUE(support::RunUntil([&] { return joined->FileDownedFileLength() >= 102'400; }));
    // Compares the buffer pointers themselves: both requests must show one buffer, not equal
    // copies.
    EXPECT_EQ(joined->DownLoadBytes(), running->DownLoadBytes());
    // Only what has arrived: no padding for the rest that the server stated.
    EXPECT_EQ(joined->DownLoadBytes()->size(), static_cast<std::size_t>(joined->FileDownedFileLength()));
    EXPECT_LT(joined->DownLoadBytes()->size(), body.size());
    // The transfer refuses to stop while merged requests want it. After `quiet` gives up below,
    // `joined` still does, so the second attempt is refused as well.
    EXPECT_FALSE(running->Abort(true));
    quiet->Abort(false);
    EXPECT_FALSE(running->Abort(true));
    server.Release();
    ASSERT_TRUE(support::RunUntil([&] { return runningEnd.done; }));

    EXPECT_EQ(runningEnd.Text(), body);
    EXPECT_EQ(joinedEnd.apiRequest, joined);
    EXPECT_EQ(joinedEnd.bytes, runningEnd.bytes);
    // `quiet` gave up its interest, yet its end callback is still called, with its own request.
    EXPECT_EQ(quietEnd.apiRequest, quiet);
    ASSERT_FALSE(joinedProgress.empty());
    EXPECT_EQ(joinedProgress.front().first, joined);
    // The buffer passed with the first progress call is the very one delivered at the end, so a
    // listener that keeps it sees it grow.
    EXPECT_EQ(joinedProgress.front().second, runningEnd.bytes);
    EXPECT_EQ(progress.back(), 1.0F);
    // Merging leaves the state of the joined request untouched.
    EXPECT_EQ(joined->NowState(), ENetState::None);
    EXPECT_EQ(server.Requests("/big").size(), 1U);
}

TEST(NetWorkDownloads, AThreadThatMergesARequestNeverWaitsForACallback) {
    const support::TemporaryFolder folder;
    LoopbackServer server;
    // With the file in place, the start call runs the callbacks on this thread before it returns.
    runtime::ReplaceFile(folder / "a", "cached");
    const auto download = NetWorkDownloads::Create(server.Url("/"), 1, false);
    download->SetDownloadData("a", folder / "a", nullptr, nullptr, false, true);

    // A viewer queue's worker joins the transfer while a merged request hears of its end.
    struct Meeting {
        std::mutex mutex;
        std::condition_variable done;
        bool merged = false;
    };
    // Shared with the detached thread, which may outlive this test's scope if the wait below runs
    // out.
    const auto meeting = std::make_shared<Meeting>();
    const auto waitForWorker = [&](const DownloadPointer&, bool, std::int32_t, const std::string&,
                                   const DownloadBuffer&) {
        // The address is worked out here and captured by value, so the thread does not touch the
        // server, which lives on the test's stack.
        std::thread([meeting, download, url = server.Url("/")] {
            // If the callback were called under a lock that this call needs, the thread would be
            // stuck here until the callback returned.
            download->SetSameDlCallBack(nullptr, nullptr, NetWorkDownloads::Create(url, 3, false));
            const std::scoped_lock lock(meeting->mutex);
            meeting->merged = true;
            meeting->done.notify_one();
        }).detach();
        std::unique_lock lock(meeting->mutex);
        // The limit turns a deadlock into a failed check instead of a hang. The predicate covers a
        // worker that finishes before the wait begins.
        meeting->done.wait_for(lock, std::chrono::seconds(5), [&] { return meeting->merged; });
    };
    download->SetSameDlCallBack(nullptr, waitForWorker, NetWorkDownloads::Create(server.Url("/"), 2, false));
    download->OnStartDownFile();
    const std::scoped_lock lock(meeting->mutex);
    EXPECT_TRUE(meeting->merged);
}

TEST(NetWorkDownloads, AbortsOnceNoMergedRequestWantsTheTransfer) {
    LoopbackServer server;
    // Two bytes and then a hold keep the transfer in progress for all the aborts below.
    server.Serve("/slow", {.body = "0123456789", .holdAfter = 2});
    Ending ending;
    const auto running = NetWorkDownloads::Create(server.Url("/"), 1, true);
    running->SetDownloadData("slow", "", nullptr, ending.Callback(), false, true);
    running->OnStartDownFile();
    const auto joined = NetWorkDownloads::Create(server.Url("/"), 2, true);
    running->SetSameDlCallBack(nullptr, nullptr, joined);
    EXPECT_FALSE(running->Abort(true));
    EXPECT_EQ(running->NowState(), ENetState::Progress);
    // Once the only merged request gives up, the same call that was refused above goes through.
    EXPECT_TRUE(joined->Abort(false));
    EXPECT_TRUE(running->Abort(true));
    EXPECT_EQ(running->NowState(), ENetState::Abort);
    EXPECT_EQ(running->DownLoadBytes(), nullptr);
    // `Abort` changes the state and drops the bytes at once, but the end callback waits for the
    // next frame.
    EXPECT_FALSE(ending.done);

    // The queues wait for a finished state before they give the transfer's place to another.
    support::StepFrames(1);
    EXPECT_TRUE(ending.done);
    EXPECT_EQ(ending.code, 999);
    EXPECT_EQ(running->NowState(), ENetState::Finish);
    EXPECT_TRUE(running->IsLoadFailed());
    server.Release();
}

TEST(NetWorkDownloads, TheEndOfAnAbortedRunNeverReachesTheNextRun) {
    const support::TemporaryFolder folder;
    LoopbackServer server;
    server.Serve("/slow", {.body = "0123456789", .holdAfter = 2});
    int ends = 0;
    Ending ending;
    const auto download = NetWorkDownloads::Create(server.Url("/"), 1, true);
    // Counts the calls and then forwards them, because `Ending` alone would not show a second end.
    const auto count = [&](const DownloadPointer& request, bool isSuccess, std::int32_t code, const std::string& path,
                           const DownloadBuffer& bytes) {
        ++ends;
        ending.Callback()(request, isSuccess, code, path, bytes);
    };
    download->SetDownloadData("slow", folder / "slow", nullptr, count, false, true);
    download->OnStartDownFile();
    download->Abort(false);
    // The file appears between the two runs, so the second start serves it at once and accounts
    // for the single end counted below.
    runtime::ReplaceFile(folder / "slow", "there meanwhile");
    download->OnStartDownFile();
    EXPECT_EQ(ends, 1);
    // The end of the aborted run would fall due in these frames. Were it let through, it would
    // raise the count and put 999 over the 200.
    support::StepFrames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ending.code, 200);
    EXPECT_EQ(download->NowState(), ENetState::Finish);
    EXPECT_FALSE(download->IsLoadFailed());
    server.Release();
}

TEST(NetWorkDownloads, SendsPlainRequests) {
    LoopbackServer server;
    server.Serve("/api", {.body = "answer"});
    const auto requests = NetWorkDownloads::Create(server.Url(""), 1, false);
    // A time-out of 0 selects ten seconds. The setter returns the request, so calls can be
    // chained.
    EXPECT_EQ(requests->SetTimeOut(0).RequestTimeOut(), std::chrono::seconds(10));

    std::vector<std::string> heard;
    const HttpRequestCallBack callback = [&](const DownloadPointer&, bool isSuccess, const std::string& text) {
        heard.push_back((isSuccess ? "ok " : "failed ") + text);
    };
    requests->Send(HTTPMethods::Post, "/api", {{"a", "1"}, {"b", "x y"}}, callback);
    // One object sends several requests in turn, so each end is awaited before the next is sent.
    ASSERT_TRUE(support::RunUntil([&] { return heard.size() == 1; }));
    requests->Send(HTTPMethods::Get, "/api", {}, callback);
    ASSERT_TRUE(support::RunUntil([&] { return heard.size() == 2; }));
    // The question mark is added even when there are no parameters.
    EXPECT_EQ(requests->DownSendUrl(), server.Url("/api?"));
    // PUT fails without reaching the server, which is why four ends are heard but three requests
    // received.
    requests->Send(HTTPMethods::Put, "/api", {}, callback);
    const auto missing = NetWorkDownloads::Create(server.Url(""), 1, false);
    missing->Send(HTTPMethods::Get, "/none", {{"k", "v&w"}}, callback);
    ASSERT_TRUE(support::RunUntil([&] { return heard.size() == 4; }));

    EXPECT_THAT(heard, testing::ElementsAre("ok answer", "ok answer", "failed Create HTTPRequest Failed !",
                                            testing::StartsWith("failed ")));
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 3U);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, "a=1&b=x%20y");
    // The ampersand inside the value is escaped as %26; otherwise "w" would read as a parameter of
    // its own.
    EXPECT_EQ(received[2].target, "/none?k=v%26w");
}

}  // namespace
}  // namespace Game
