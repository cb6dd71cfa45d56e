/*
 * Drives the player download queues against a local test server and checks which requests lead to
 * a transfer. A request waits in the queue, is started by a step that runs with the frames, and
 * ends in its completion callback. Identical requests share one transfer, and a finished one
 * answers later requests directly. The queues are shared instances that outlive a test, so
 * StartOnceHandler, which empties a stopped queue, usually comes before the first request. Frames
 * advance through support::StepFrames and support::RunUntil.
 */
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "matchview/players/download_queue.h"
#include "support/frames.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using support::LoopbackServer;
using support::Reply;

/// Every end of one request.
struct Endings {
    struct Ending {
        DownloadPointer apiRequest;
        bool isSuccess = false;
        std::int32_t code = 0;
        std::string text;
    };
    std::vector<Ending> all;

    // The callback captures this, so the Endings object must stay in place until the last request
    // that uses it has ended. Missing bytes are recorded as a marker text, which sets them apart
    // from an empty body.
    HttpDownCompleteCallBack Callback() {
        return [this](const DownloadPointer& request, bool success, std::int32_t code, const std::string&,
                      const DownloadBuffer& bytes) {
            all.push_back({request, success, code, bytes ? std::string(bytes->begin(), bytes->end()) : "<none>"});
        };
    }
};

struct QueueTest : testing::Test {
    // The save path defaults to the request path. It is part of what makes two requests identical,
    // so another saveName forces a separate transfer of the same URL. The id does not count for
    // this.
    DownloadPointer Request(PlayerDownloadQueue& queue, const std::string& path, Endings& endings,
                            const std::string& saveName = {}, std::int32_t id = 1) {
        return queue.CreateNetDownload(server.Url("/"), id, true, path, (folder / (saveName.empty() ? path : saveName)),
                                       nullptr, endings.Callback(), false, true);
    }

    support::TemporaryFolder folder;
    LoopbackServer server;
};

TEST_F(QueueTest, JoinsIdenticalRequestsAndServesLaterOnesFromTheFinishedTransfer) {
    server.Serve("/a", Reply{.body = "alpha"});
    auto& queue = DreyPlayerNetDLMgr::Instance();
    queue.StartOnceHandler();
    Endings first, second, third, elsewhere;
    const auto one = Request(queue, "a", first);
    // Joins the transfer that is still waiting: the caller gets a request to hold, but the queue
    // keeps one entry and the server sees one request.
    const auto two = Request(queue, "a", second);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(queue.WaitingCount(), 1U);
    ASSERT_TRUE(support::RunUntil([&] { return queue.FinishedCount() == 1; }));
    ASSERT_EQ(first.all.size(), 1U);
    ASSERT_EQ(second.all.size(), 1U);
    EXPECT_EQ(first.all[0].apiRequest, one);
    EXPECT_EQ(second.all[0].apiRequest, two);
    EXPECT_EQ(second.all[0].text, "alpha");
    EXPECT_EQ(server.Requests("/a").size(), 1U);

    // Null here means that no transfer was needed, not that the request failed. The callback has
    // already run by the time the call returns, with the first transfer's request, code and bytes.
    EXPECT_EQ(Request(queue, "a", third), nullptr);
    ASSERT_EQ(third.all.size(), 1U);
    EXPECT_EQ(third.all[0].apiRequest, one);
    EXPECT_EQ(third.all[0].code, 200);
    EXPECT_EQ(third.all[0].text, "alpha");

    // Another save path is another transfer.
    EXPECT_TRUE(Request(queue, "a", elsewhere, "b"));
    ASSERT_TRUE(support::RunUntil([&] { return !elsewhere.all.empty(); }));
    EXPECT_EQ(server.Requests("/a").size(), 2U);
}

TEST_F(QueueTest, ServesARequestFromATransferThatHasJustEnded) {
    server.Serve("/a", Reply{.body = "alpha"});
    auto& queue = DreyPlayerNetDLMgr::Instance();
    queue.StartOnceHandler();
    // A completion runs before the step has moved its transfer to the finished list.
    Endings inner;
    // Optional, since null is the expected answer: an unset value means that the completion has
    // not run yet.
    std::optional<DownloadPointer> again;
    const HttpDownCompleteCallBack complete = [&](const DownloadPointer&, bool, std::int32_t, const std::string&,
                                                  const DownloadBuffer&) { again = Request(queue, "a", inner); };
    ASSERT_TRUE(queue.CreateNetDownload(server.Url("/"), 1, true, "a", folder / "a", nullptr, complete, false, true));
    ASSERT_TRUE(support::RunUntil([&] { return again.has_value(); }));
    // Looking only through the finished list would miss this transfer and start a second one. A
    // transfer whose completions are running must be found as well.
    EXPECT_EQ(*again, nullptr);
    ASSERT_EQ(inner.all.size(), 1U);
    EXPECT_EQ(inner.all[0].code, 200);
    EXPECT_EQ(inner.all[0].text, "alpha");
}

TEST_F(QueueTest, ServesNothingFromAFailedTransfer) {
    // The first request gets the 404, and later ones get the good reply.
    server.ServeOnce("/gone", Reply{.status = 404, .body = "no"});
    server.Serve("/gone", Reply{.body = "back"});
    auto& queue = DreyPlayerNetDLMgr::Instance();
    queue.StartOnceHandler();
    Endings failed, retried;
    Request(queue, "gone", failed);
    // A failed transfer counts as finished too, but must not answer later requests: the retry gets
    // a request of its own and goes to the server.
    ASSERT_TRUE(support::RunUntil([&] { return queue.FinishedCount() == 1; }));
    ASSERT_EQ(failed.all.size(), 1U);
    EXPECT_FALSE(failed.all[0].isSuccess);
    EXPECT_TRUE(Request(queue, "gone", retried));
    ASSERT_TRUE(support::RunUntil([&] { return !retried.all.empty(); }));
    EXPECT_EQ(retried.all[0].text, "back");
}

TEST_F(QueueTest, StartsTenAFrameWithinItsCap) {
    // Held replies keep started transfers running until Release, so the counts below do not depend
    // on how fast the server answers.
    server.Serve("/held", Reply{.body = "x", .held = true});
    auto& queue = DreyPlayerPreLoadNetMgr::Instance();
    queue.StartOnceHandler();
    Endings endings;
    // The save names differ, so these 25 requests for one URL do not join into a single transfer.
    for (int i = 0; i < 25; ++i) Request(queue, "held", endings, std::to_string(i));
    std::vector<std::size_t> running;
    for (int frame = 0; frame < 3; ++frame) {
        support::StepFrames();
        running.push_back(queue.RunningCount());
    }
    // Ten start in each of the first two frames, and the third has only five left to start.
    EXPECT_THAT(running, testing::ElementsAre(10U, 20U, 25U));
    for (int i = 25; i < 40; ++i) Request(queue, "held", endings, std::to_string(i));
    support::StepFrames(3);
    // With 15 more there are 40 requests. Only five of the new ones fit under the cap, which
    // leaves 30 running and 10 waiting after three more frames.
    EXPECT_EQ(queue.RunningCount(), DreyPlayerPreLoadNetMgr::OnceMaxDownload);
    EXPECT_EQ(queue.WaitingCount(), 10U);
    queue.StopOnceHandler();
    server.Release();
    // Stopping drops running transfers as well as waiting ones, so the sum is zero without another
    // frame.
    EXPECT_EQ(queue.RunningCount() + queue.WaitingCount(), 0U);
}

TEST_F(QueueTest, TakesRequestsFromWorkersAndFromItsOwnCompletions) {
    server.Serve("/shared", Reply{.body = "s"});
    for (int i = 0; i < 8; ++i) server.Serve("/own" + std::to_string(i), Reply{.body = "o"});
    auto& queue = DreyPlayerNetDLMgr::Instance();
    queue.StartOnceHandler();

    std::atomic<int> ends = 0;
    std::vector<std::thread> workers;
    for (int i = 0; i < 8; ++i) {
        // The thread gets its own copy of i, because the loop goes on changing it. What is
        // captured by reference outlives the threads, which are joined below.
        workers.emplace_back([&, i] {
            // A failure adds 1000, so the total can no longer become exactly 16 and the wait below
            // fails instead of taking it for an end. The counter is atomic, so a completion may
            // run on any thread.
            const auto counted = [&](const DownloadPointer&, bool success, std::int32_t, const std::string&,
                                     const DownloadBuffer&) { ends += success ? 1 : 1000; };
            const auto path = "own" + std::to_string(i);
            EXPECT_TRUE(queue.CreateNetDownload(server.Url("/"), i, true, path, folder / path, nullptr,
                                                HttpDownCompleteCallBack(counted), false, true));
            queue.CreateNetDownload(server.Url("/"), i, true, "shared", folder / "shared", nullptr,
                                    HttpDownCompleteCallBack(counted), false, true);
        });
    }
    for (auto& worker : workers) worker.join();
    // Eight own files and eight callers of the shared one make 16 completions, although the server
    // is asked for the shared file once.
    ASSERT_TRUE(support::RunUntil([&] { return ends == 16; }));

    // A completion that asks for the same file again is answered inside it.
    Endings inner;
    bool outerDone = false;
    const HttpDownCompleteCallBack again = [&](const DownloadPointer&, bool, std::int32_t, const std::string&,
                                               const DownloadBuffer&) {
        // Runs inside the outer completion, before the outer CreateNetDownload has returned. If
        // the queue held a non-recursive lock while calling back, this nested request would block
        // for ever.
        EXPECT_EQ(Request(queue, "shared", inner), nullptr);
        outerDone = true;
    };
    EXPECT_EQ(
        queue.CreateNetDownload(server.Url("/"), 0, true, "shared", folder / "shared", nullptr, again, false, true),
        nullptr);
    EXPECT_TRUE(outerDone);
    EXPECT_EQ(inner.all.size(), 1U);
    EXPECT_EQ(server.Requests("/shared").size(), 1U);
    EXPECT_EQ(ends, 16);
}

TEST_F(QueueTest, WithdrawsOnlyTheTransferItIsGiven) {
    auto& queue = DreyPlayerPreLoadNetMgr::Instance();
    Endings normal, highlight, joined;
    // A mail's two jobs share their ids.
    const auto kept = Request(queue, "normal", normal, {}, 5700);
    const auto dropped = Request(queue, "highlight", highlight, {}, 5700);
    EXPECT_EQ(queue.WaitingCount(), 2U);
    queue.AbortNetDownLoad(dropped);
    EXPECT_EQ(queue.WaitingCount(), 1U);

    // A transfer that another live request joined stays.
    Request(queue, "normal", joined);
    // Only one of the transfer's two requests is given up, so it has to go on for the other: it
    // stays in the queue and is not marked as aborted.
    queue.AbortNetDownLoad(kept);
    EXPECT_EQ(queue.WaitingCount(), 1U);
    EXPECT_FALSE(kept->IsAbort());
}

TEST_F(QueueTest, EmptiesAStoppedQueueWhenItStartsAgain) {
    server.Serve("/held", Reply{.body = "x", .held = true});
    auto& queue = DreyPlayerNetDLMgr::Instance();
    Endings endings;
    // Asked for while the queue is stopped. The start that follows empties the queue, so the same
    // file has to be asked for again.
    Request(queue, "held", endings);
    queue.StartOnceHandler();
    EXPECT_EQ(queue.WaitingCount(), 0U);
    Request(queue, "held", endings);
    support::StepFrames();
    EXPECT_EQ(queue.RunningCount(), 1U);
    // Starting a queue that already runs changes nothing: the held transfer is not dropped.
    queue.StartOnceHandler();
    EXPECT_EQ(queue.RunningCount(), 1U);
    // Clearing ends the step, so the next start meets a stopped queue and leaves no transfer
    // running, although the server still holds its reply.
    queue.ClearOnceHandler();
    EXPECT_FALSE(queue.IsStepRunning());
    queue.StartOnceHandler();
    EXPECT_EQ(queue.RunningCount(), 0U);
    server.Release();
}

}  // namespace
}  // namespace Game
