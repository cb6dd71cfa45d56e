/*
 * Checks how a match stream plays while it is still being downloaded, and what the loader reports
 * when the transfer stalls, breaks off or is replaced. Tests serve bytes from a local server that
 * can hold or cut the transfer at a chosen point, start a load and step frames until the scan has
 * got far enough. They then compare two bounds: MaxPlayTime follows the frames indexed so far,
 * MaxCanPlayFrameTime those whose bytes allow play. The loader is a singleton, so a new load takes
 * over from the one before, while the failure count belongs to the test.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "match_stream.h"
#include "matchview/playback/drey_animator.h"
#include "matchview/playback/g2_file_load.h"
#include "matchview/players/download_queue.h"
#include "support/frames.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

// Gives 1 to count in order, so in a stream built from it the frame at index i has the stamp i +
// 1: Stamps(3) is 1, 2, 3.
std::vector<std::int32_t> Stamps(int count) {
    std::vector<std::int32_t> stamps(static_cast<std::size_t>(count));
    std::iota(stamps.begin(), stamps.end(), 1);
    return stamps;
}

/// Downloads of a stream of 100 frames from a server on loopback. The bytes reach the loader in fragments of 102,400.
class StreamDownload : public testing::Test {
protected:
    StreamDownload() { DreyPlayerNetDLMgr::Instance().StartOnceHandler(); }

    // The body is taken from stream at the time of the call, so a test that wants other bytes
    // assigns stream first. The path also names the saved file: "/match" is saved as "match" in
    // the folder.
    void Start(const std::string& path, support::Reply reply) {
        reply.body = runtime::AsText(stream);
        server.Serve(path, std::move(reply));
        loader.OnStartDownload(server.Url(path), (folder / path.substr(1)).string(), [this] { ++failures; });
    }

    /// Steps frames in real time until the condition holds.
    static void Await(const std::function<bool()>& done) { ASSERT_TRUE(support::RunUntil(done)); }

    // Size of a record with one frame, header included. Dividing by it finds the record borders
    // only while records have the same length whatever their stamp.
    static std::int32_t RecordSize() { return static_cast<std::int32_t>(matchtest::Frames({1}).size()); }

    static constexpr std::int32_t kOneFragment = 102'400;
    static constexpr std::int32_t kTwoFragments = 2 * kOneFragment;

    DreyG2FileLoad& loader = DreyG2FileLoad::Instance();
    support::LoopbackServer server;
    support::TemporaryFolder folder;
    matchtest::Bytes stream = matchtest::Frames(Stamps(100));
    int failures = 0;
};

TEST_F(StreamDownload, PlaysWhatHasArrivedAndWaitsThroughAStall) {
    // The 500 bytes beyond the second fragment do not fill a third, so the loader works with
    // 204,800 bytes during the hold.
    Start("/match", {.holdAfter = kTwoFragments + 500});
    const auto whole = kTwoFragments / RecordSize();
    // A record is indexed once its 8 header bytes are there. Record k starts at k * RecordSize(),
    // so the division gives the last such k, and the count is one more. With records of 2,500
    // bytes, 81 would be whole and 82 indexed.
    const auto headers = (kTwoFragments - 8) / RecordSize() + 1;
    Await([&] { return loader.MaxPlayTime() == headers; });
    EXPECT_EQ(loader.MaxCanPlayFrameTime(), whole);
    EXPECT_FALSE(loader.IsFileLoadFinish());
    EXPECT_EQ(loader.GetSimMatchData(whole - 1).mTimeStamp, whole);
    // The next check needs a record whose header has come but whose end has not. If a record ended
    // right at the border, the counts would be equal and no such frame would be indexed.
    ASSERT_GT(headers, whole);
    EXPECT_EQ(loader.GetSimMatchData(whole).mTimeStamp, -1) << "Its bytes are on the way.";

    // Play starts before the download ends. A jump beyond what has arrived falls back on the cursor's frame; the first
    // finds it marked unavailable by the failed fetch and moves the cursor on, the next shows it. The steps after
    // that wait at the bound, showing what they showed.
    const auto ball = engine::Node::Create("ball");
    const ShowAnimators models{{1, engine::Node::Create("nobody")->AddComponent<DreyAnimator>()}};
    ASSERT_TRUE(loader.OnDealSimMatch(5, ball, models, true, true));
    // Clock 5 shows the frame at index 5, whose stamp is 6.
    EXPECT_EQ(loader.LastShowFileTimeStamp(), 6);
    EXPECT_FALSE(loader.OnDealSimMatch(whole + 10, ball, models, true, true));
    ASSERT_TRUE(loader.OnDealSimMatch(whole + 10, ball, models, true, true));
    EXPECT_EQ(loader.LastShowFileTimeStamp(), 7);
    for (const int clock : {whole + 11, whole + 40}) {
        EXPECT_TRUE(loader.OnDealSimMatch(clock, ball, models, true, false));
        EXPECT_EQ(loader.LastShowFileTimeStamp(), 7);
    }

    // Three times the ten seconds after which a download that has brought nothing fails.
    support::StepSeconds(30);
    EXPECT_EQ(failures, 0) << "With frames there, a stall is only waited through.";

    server.Release();
    Await([&] { return loader.IsFileLoadFinish() && loader.MaxCanPlayFrameTime() == 100; });
    EXPECT_EQ(loader.GetSimMatchData(99).mTimeStamp, 100);
    EXPECT_TRUE(loader.OnDealSimMatch(whole + 41, ball, models, true, false));
    EXPECT_GT(loader.LastShowFileTimeStamp(), whole + 10) << "Play goes on once the bytes have come.";
    EXPECT_EQ(failures, 0);
}

TEST_F(StreamDownload, BoundsPlayAfterABatchAtTheLastFrameThatHasArrived) {
    std::vector<matchtest::Bytes> frames;
    for (const auto stamp : Stamps(300)) frames.push_back(matchtest::Packed(matchtest::Lineup(stamp)));
    stream = matchtest::BatchRecord(0, frames);
    Start("/batch", {.holdAfter = kOneFragment + 500});
    // The batch's head states the number of frames, so all 300 are indexed while later ones have
    // yet to arrive.
    Await([&] { return loader.MaxPlayTime() == 300; });
    // The frames that lie whole in the first fragment, behind the record's header and the batch's head.
    const auto arrived = (kOneFragment - 8 - 25) / static_cast<std::int32_t>(frames.front().size());
    EXPECT_EQ(loader.MaxCanPlayFrameTime(), arrived - 1) << "The bound is the last of them, not their count.";
    EXPECT_EQ(loader.GetSimMatchData(arrived - 1).mTimeStamp, arrived);
    EXPECT_EQ(loader.GetSimMatchData(arrived).mTimeStamp, -1);
    server.Release();
    Await([&] { return loader.IsFileLoadFinish() && loader.MaxCanPlayFrameTime() == 300; });
    EXPECT_EQ(failures, 0);
}

TEST_F(StreamDownload, WaitsForTheHeadOfABatchRatherThanPassingItOver) {
    const auto singles = matchtest::Frames(Stamps(34));
    // An event pads the stream so that the batch's header ends the first fragment but its count and total do not.
    const auto batchAt = static_cast<std::size_t>(kOneFragment - 8 - 12);
    // The event takes 19 bytes before its text (8 of header, 11 of payload) and 7 for {"a":1}.
    // With less room than that, the unsigned subtraction below would wrap round and ask for a huge
    // string.
    ASSERT_GT(batchAt, singles.size() + 19 + 7);
    const auto padding = matchtest::EventRecord(R"({"a":1})" + std::string(batchAt - singles.size() - 19 - 7, ' '));
    std::vector<matchtest::Bytes> batch;
    for (const auto stamp : {35, 36, 37, 38}) batch.push_back(matchtest::Packed(matchtest::Lineup(stamp)));
    stream = matchtest::Join({singles, padding, matchtest::BatchRecord(0, batch), matchtest::Frames({39})});
    ASSERT_EQ(singles.size() + padding.size(), batchAt);

    // The first fragment ends 12 bytes into the batch's head of 25, whose last four bytes are the
    // total.
    Start("/head", {.holdAfter = kOneFragment + 500});
    Await([&] { return loader.MaxPlayTime() == 34; });
    support::StepSeconds(3);
    EXPECT_EQ(loader.MaxPlayTime(), 34);
    server.Release();
    Await([&] { return loader.IsFileLoadFinish() && loader.MaxCanPlayFrameTime() == 39; });
    // Index 36 is the third frame of the batch, so the batch was really cut into frames and not
    // just counted.
    EXPECT_EQ(loader.GetSimMatchData(36).mTimeStamp, 37);
    EXPECT_EQ(failures, 0);
}

TEST_F(StreamDownload, PlaysAtOnceWhatADownloadThatItJoinsHasReceived) {
    Start("/match", {.holdAfter = kTwoFragments + 500});
    const auto headers = (kTwoFragments - 8) / RecordSize() + 1;
    Await([&] { return loader.MaxPlayTime() == headers; });
    // The same stream again, while its transfer is held: the new load joins it and has its bytes at once.
    int joinedFailures = 0;
    loader.OnStartDownload(server.Url("/match"), (folder / "match").string(), [&] { ++joinedFailures; });
    Await([&] { return loader.MaxPlayTime() == headers; });
    EXPECT_EQ(loader.GetSimMatchData(3).mTimeStamp, 4);
    // Longer than the ten-second limit, which must not strike a load that got its bytes by
    // joining.
    support::StepSeconds(12);
    EXPECT_EQ(joinedFailures, 0);
    server.Release();
    Await([&] { return loader.IsFileLoadFinish() && loader.MaxCanPlayFrameTime() == 100; });
    EXPECT_EQ(failures + joinedFailures, 0);
}

TEST_F(StreamDownload, FailsOnceWhenNothingArrivesForTenSeconds) {
    Start("/match", {.held = true});
    // The two steps, 9.8 and then 10.2 seconds in all, bracket the limit of ten.
    support::StepSeconds(9.8);
    EXPECT_EQ(failures, 0);
    support::StepSeconds(0.4);
    EXPECT_EQ(failures, 1);
    // Neither further silence nor bytes that come late may bring a second report.
    support::StepSeconds(20);
    server.Release();
    support::StepSeconds(1);
    EXPECT_EQ(failures, 1);
}

TEST_F(StreamDownload, FailsOnceOnACutStreamAndKeepsItsFrames) {
    Start("/match", {.cutAfter = kTwoFragments + 500});
    Await([&] { return failures > 0; });
    support::StepSeconds(20);
    EXPECT_EQ(failures, 1);
    // The failure went to the action given with the load, so play is not ended as well.
    EXPECT_FALSE(loader.IsEndPlay);
    EXPECT_FALSE(loader.IsFileLoadFinish());
    // The scan stops with the download; what it indexed by then stays playable.
    for (std::int32_t frame = 0; frame < loader.MaxCanPlayFrameTime(); ++frame) {
        EXPECT_EQ(loader.GetSimMatchData(frame).mTimeStamp, frame + 1);
    }
}

TEST_F(StreamDownload, IgnoresTheDownloadOfAnEndedOrReplacedLoad) {
    Start("/first", {.held = true});
    loader.OnEndLoadAndParse();
    // Twice the time limit: a transfer that still counted would have failed by now.
    support::StepSeconds(20);
    EXPECT_FALSE(loader.IsEndPlay) << "An ended load reports nothing.";

    Start("/second", {.held = true});
    // Two frames with stamps of their own, so bytes of the held streams would show up as another
    // count or another stamp.
    stream = matchtest::Frames({100, 200});
    Start("/third", {});
    Await([&] { return loader.IsFileLoadFinish() && loader.MaxPlayTime() == 2; });
    server.Release();
    support::StepSeconds(1);
    EXPECT_EQ(loader.MaxPlayTime(), 2);
    EXPECT_EQ(loader.GetSimMatchData(1).mTimeStamp, 200);
    EXPECT_EQ(failures, 0);
}

TEST_F(StreamDownload, PlaysAStreamSavedEarlierWithoutTheServer) {
    Start("/match", {});
    Await([&] { return loader.IsFileLoadFinish(); });
    // From here the server answers 404, so the frames can only come from the file the first load
    // saved.
    server.Serve("/match", support::Reply{.status = 404});
    loader.OnStartDownload(server.Url("/match"), (folder / "match").string(), [this] { ++failures; });
    support::StepFrames(2);
    EXPECT_EQ(loader.MaxPlayTime(), 100);
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace Game
