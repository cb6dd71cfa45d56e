/*
 * Feeds complete streams from fake assets to the loader and checks the index it builds: where
 * frames lie, how long they are, which ranges are highlights and where a scan stops. A stream is a
 * row of records, each a header of 8 bytes, with command and payload size, and then the payload.
 * The scan runs as frames are stepped, so a test loads, steps and only then reads the loader. A
 * failed load calls the action it was given, or ends play if it has none.
 */
#include <gmock/gmock.h>

#include "match_stream.h"
#include "matchview/playback/g2_file_load.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game {
namespace {

using matchtest::Bytes;
using matchtest::Join;
using testing::ElementsAre;
using testing::Pair;

class StreamScan : public testing::Test {
protected:
    DreyG2FileLoad& loader = DreyG2FileLoad::Instance();
    std::shared_ptr<testing_support::FakeAssets> assets = testing_support::FakeAssets::Install();
    int failures = 0;
    std::function<void()> countFailure = [this] { ++failures; };
};

TEST_F(StreamScan, IndexesAStreamWrittenByHand) {
    // Record headers are big-endian, but the count and total inside a batch are little-endian:
    // 0x90 0x01 is 400, and 0xFF 0xFF, read as signed 16 bits, is -1.
    const Bytes stream = Join({
        // A frame record of 113 bytes: 13 skipped, a frame of 100.
        {0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x71},
        Bytes(113, 0xAB),
        // Only the low 16 bits of the command count: another frame, of 2 bytes.
        {0x00, 0x01, 0x00, 0x08, 0x00, 0x00, 0x00, 0x0F},
        Bytes(15, 0xAB),
        // An event whose text starts 11 bytes into the payload.
        {0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x12},
        Bytes(11, 0),
        runtime::ToBytes(R"({"a":1})"),
        // A goal highlight of 4 frames in 400 bytes.
        {0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x01, 0xA9},
        Bytes(7, 0),
        {0x05, 0x00, 0x04, 0x00},
        Bytes(10, 0),
        {0x90, 0x01, 0x00, 0x00},
        Bytes(400, 0xCD),
        // 10 bytes in 3 frames: the tenth byte belongs to none.
        {0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x23},
        Bytes(7, 0),
        {0x00, 0x00, 0x03, 0x00},
        Bytes(10, 0),
        {0x0A, 0x00, 0x00, 0x00},
        Bytes(10, 0xCD),
        // A highlight with a negative count: no frame, an empty range, which the next highlight replaces.
        {0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x1D},
        Bytes(7, 0),
        {0x05, 0x00, 0xFF, 0xFF},
        Bytes(10, 0),
        {0x04, 0x00, 0x00, 0x00},
        Bytes(4, 0xCD),
        // A record of another kind is passed over whole.
        {0x00, 0x00, 0x4D, 0x53, 0x00, 0x00, 0x00, 0x02},
        {0xAA, 0xAA},
        {0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x1D},
        Bytes(7, 0),
        {0x05, 0x00, 0x02, 0x00},
        Bytes(10, 0),
        {0x04, 0x00, 0x00, 0x00},
        Bytes(4, 0xCD),
        // A batch of none adds nothing.
        {0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x19},
        Bytes(7, 0),
        {0x05, 0x00, 0x00, 0x00},
        Bytes(14, 0),
    });
    matchtest::LoadPackaged(*assets, stream, countFailure);
    support::StepFrames(2);

    // A single frame lies 21 bytes into its record (8 + 13), the first frame of a batch 33 (8 +
    // 25). The second record starts at 121, giving 142; the batches with frames start at 170, 603
    // and 693, giving 203, 636 and 726.
    EXPECT_THAT(loader.FramePositions(), ElementsAre(21, 142, 203, 303, 403, 503, 636, 639, 642, 726, 728));
    // A batch's total is divided by its count and the remainder dropped: 400 / 4 = 100, 10 / 3 =
    // 3, 4 / 2 = 2.
    EXPECT_THAT(loader.FrameSizes(), ElementsAre(100, 2, 100, 100, 100, 100, 3, 3, 3, 2, 2));
    // A pair holds the index of the first frame and the index after the last: four frames from 2
    // end at 6. The batch of three has kind 0 instead of 5 and gives no range.
    EXPECT_THAT(loader.HighLights(), ElementsAre(Pair(2, 6), Pair(9, 11)));
    EXPECT_EQ(loader.MaxPlayTime(), 11);
    EXPECT_EQ(loader.MaxCanPlayFrameTime(), 11);
    EXPECT_TRUE(loader.IsFileLoadFinish());
    EXPECT_EQ(failures, 0);
}

TEST_F(StreamScan, EndsAPackagedStreamAtACutHeader) {
    auto stream = matchtest::Frames({1, 2});
    // Five of eight header bytes. A packaged stream has nothing more to come, so the scan ends
    // here without a failure.
    stream.insert(stream.end(), {0x00, 0x00, 0x00, 0x08, 0x00});
    matchtest::LoadPackaged(*assets, stream, countFailure);
    support::StepFrames(1);
    EXPECT_EQ(loader.MaxPlayTime(), 2);
    EXPECT_EQ(loader.MaxCanPlayFrameTime(), 2);
    EXPECT_EQ(failures, 0);
}

TEST_F(StreamScan, RefusesASizeThatWouldTurnTheScanBackOrOverflowAndKeepsTheFrames) {
    // Read as signed 32 bits, the first is -16 and would move the scan backwards. The second is 15
    // below the largest value, so adding it to a position behind two frames overflows.
    for (const std::uint32_t size : {0xFFFFFFF0U, 0x7FFFFFF0U}) {
        SCOPED_TRACE(size);
        failures = 0;
        runtime::ByteWriter bad;
        bad.WriteBigEndian(std::int32_t{8}).WriteBigEndian(size).WriteBytes(Bytes(20, 0));
        // Frame 3 lies behind the bad record and must not be reached, so the count stays at 2.
        matchtest::LoadPackaged(*assets, Join({matchtest::Frames({1, 2}), bad.Take(), matchtest::Frames({3})}),
                                countFailure);
        support::StepFrames(3);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(loader.MaxPlayTime(), 2);
        EXPECT_EQ(loader.GetSimMatchData(1).mTimeStamp, 2) << "Frames indexed before stay playable.";
    }
}

TEST_F(StreamScan, FailsOnceAStreamWithoutFramesAndEndsPlayWhenThereIsNoFailureAction) {
    const auto events = matchtest::EventRecord(R"({"name":"StartHalf","timestamp":1,"half":1})");
    matchtest::LoadPackaged(*assets, events, countFailure);
    support::StepFrames(3);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(loader.IsEndPlay);

    matchtest::LoadPackaged(*assets, events);
    support::StepFrames(3);
    EXPECT_TRUE(loader.IsEndPlay);
}

TEST_F(StreamScan, ReportsMissingFilesAndAddresses) {
    support::CapturedLog log;
    loader.OnStartLoadFile("", countFailure);
    loader.OnStartLoadFile("Match/none", countFailure);
    loader.OnStartDownload("", "/tmp/x", countFailure);
    // Three calls log an error but the action runs twice, so one of them reports to the log alone.
    EXPECT_EQ(failures, 2);
    EXPECT_THAT(log.Errors(), ElementsAre("Drey OnloadFile FileName Error", "Drey OnloadFile File Error Match/none",
                                          "Drey OnStartDownload URL Error !"));
}

TEST_F(StreamScan, FindsTheHighlightOfTheFrameDecodedLast) {
    std::vector<Bytes> frames;
    for (int stamp = 2; stamp <= 5; ++stamp) frames.push_back(matchtest::Packed(matchtest::Lineup(stamp)));
    matchtest::LoadPackaged(*assets, Join({matchtest::Frames({1}), matchtest::BatchRecord(5, frames)}));
    support::StepFrames(1);
    EXPECT_EQ(loader.GetNowGoalHlEndTime(), 0);
    for (const int frame : {1, 3, 4}) {
        // Decoding has to come first, because the query looks up the frame decoded last. The batch
        // holds indices 1 to 4, so its range ends at 5 for each of them.
        ASSERT_GT(loader.GetSimMatchData(frame).mTimeStamp, 0);
        EXPECT_EQ(loader.GetNowGoalHlEndTime(), 5);
    }
}

}  // namespace
}  // namespace Game
