/*
 * Checks how packed frames become the fixed block that playback reads, and how the loader caches
 * the result. Frames are either laid out byte by byte, so that expected values can be worked out
 * on paper, or packed from a pose and compared with its unpacked form. Most tests then load them
 * as a stream and fetch them by index; two call the unpacker directly on their own buffers. The
 * loader and the unpacker's blocks are shared state, so a test that frees the blocks has to
 * allocate them again.
 */
#include <gmock/gmock.h>

#include "match_stream.h"
#include "matchview/playback/g2_file_load.h"
#include "support/frames.h"

namespace Game {
namespace {

using matchtest::Bytes;
using matchtest::Join;

// Four bytes that unpack to the rotation (0, 0, 0, 1).
const Bytes kIdentity = {0xFF, 0xFD, 0xF7, 0xDF};

Bytes Repeat(const Bytes& part, int count) {
    std::vector<Bytes> parts(static_cast<std::size_t>(count), part);
    return Join(parts);
}

/// Three referees in their rest pose, and nobody else.
Bytes RefereesByHand() {
    // Positions are 16-bit numbers, low byte first, in steps of 1/64: 0x0280 is 640, and 640 / 64
    // = 10. The root offset uses the finer step of 1/1024, so 0x0400 is 1. With 25 rotations of 4
    // bytes a referee takes 4 + 6 + 6 + 100 = 116 bytes.
    Bytes referee = Join({{0x07, 0x00, 0x00, 0x00},              // id 7
                          {0x80, 0x02, 0x00, 0x00, 0xC0, 0xFF},  // at (10, 0, -1)
                          {0x00, 0x04, 0x00, 0x00, 0x00, 0x00},  // root 1 unit to the right
                          Repeat(kIdentity, 25)});
    // Bytes 2 to 5 hold the time and bytes 6 and 7 the player counts; tests damage a frame by
    // changing byte 0 or byte 6. The whole frame is 8 + 6 + 4 + 3 * 116 = 366 bytes long.
    return Join({{'F', 0x01, 0x2A, 0x00, 0x00, 0x00, 0x00, 0x00},  // time 42, no players
                 {0x40, 0x00, 0x80, 0xFF, 0x00, 0x00},             // ball at (1, -2, 0)
                 kIdentity,
                 Repeat(referee, 3)});
}

// Inside the tests this name hides the stream builder matchtest::Frames, which therefore has to be
// written with its namespace.
class Frames : public testing::Test {
protected:
    void Load(const Bytes& stream) {
        matchtest::LoadPackaged(*assets, stream);
        support::StepFrames(1);
    }

    DreyG2FileLoad& loader = DreyG2FileLoad::Instance();
    std::shared_ptr<testing_support::FakeAssets> assets = testing_support::FakeAssets::Install();
};

TEST_F(Frames, UnpackAFrameWrittenByHand) {
    Load(matchtest::FrameRecord(RefereesByHand()));
    const auto& frame = loader.GetSimMatchData(0);
    EXPECT_EQ(frame.mTimeStamp, 42);
    EXPECT_EQ(frame.mHomePlayerCnt, 0);
    EXPECT_THAT(frame.mBallInfo.position.f, testing::ElementsAre(1, -2, 0));
    EXPECT_THAT(frame.mBallInfo.rotation.f, testing::ElementsAre(0, 0, 0, 1));
    // The last of the three referees is read, so a wrong size for the two before it would shift
    // every value here.
    const auto& referee = frame.mRefs[2];
    EXPECT_EQ(referee.id, 7);
    EXPECT_THAT(referee.position.f, testing::ElementsAre(10, 0, -1));
    // The hips stand on the root at their bone offset.
    const auto& hips = referee.mJointMatrix[1].f;
    // Elements 12 to 14 are the translation. It is relative to the referee and not to the pitch: x
    // is the root offset of 1, without the 10 of the position.
    EXPECT_FLOAT_EQ(hips[12], 1);
    EXPECT_FLOAT_EQ(hips[13], 0.98F / 0.3042F);
    EXPECT_FLOAT_EQ(hips[0], 1);
    EXPECT_EQ(frame.mHomePlayers[0].mJointMatrix[3].f[0], 1) << "Slots not in use hold identities.";
}

TEST_F(Frames, PackAPoseToATenthAndUnpackItCloseToTheOriginal) {
    auto pose = matchtest::Lineup(9, {3, 1, -4});
    pose.ballRotation = glm::angleAxis(1.0F, glm::normalize(glm::vec3(1, 2, 3)));
    for (auto& slot : pose.slots) {
        slot.root = {0.25F, 0.1F, 0};
        // The angles grow from 0 to 24 * 0.05 = 1.2 radians, so no two joints share a rotation and
        // a mix-up of joints would show.
        for (int joint = 0; joint < 25; ++joint)
            slot.rotations[joint] = glm::angleAxis(0.05F * joint, glm::vec3(1, 0, 0));
    }
    const auto packed = matchtest::Packed(pose);
    // Packed data may take at most a tenth of the output layout.
    EXPECT_LE(packed.size() * 10, static_cast<std::size_t>(DreyG2Datas::kOutputLayoutSize));
    Bytes expected(framefeed::kUnpackedBytes);
    framefeed::Unpacked(pose, expected.data());
    Bytes unpacked(framefeed::kOutputBytes);
    ASSERT_EQ(UnpackSimData(packed.data(), static_cast<int>(packed.size()), unpacked.data()), 0);

    // The first 12 bytes must match bit for bit; the loop below compares the rest in steps of
    // four.
    EXPECT_EQ(std::memcmp(unpacked.data(), expected.data(), 12), 0);
    float worst = 0;
    for (std::size_t at = 12; at < expected.size(); at += 4) {
        // Ids are integers and compare exactly; everything else is a float.
        if ((at - framefeed::kSlotsOffset) % framefeed::kSlotBytes == 0) {
            EXPECT_EQ(std::memcmp(&unpacked[at], &expected[at], 4), 0) << "at " << at;
            continue;
        }
        float want = 0;
        float got = 0;
        std::memcpy(&want, &expected[at], 4);
        std::memcpy(&got, &unpacked[at], 4);
        worst = std::max(worst, std::abs(want - got));
    }
    EXPECT_LT(worst, 0.03F) << "A hand lies five joints from the root, each rotation quantised.";
}

TEST_F(Frames, UnpackIntoABlockThatHeldAnotherFrameAsIntoAnEmptyOne) {
    const auto full = matchtest::Packed(matchtest::Lineup(5, {1, 2, 3}));
    // The second frame is refused for its first byte. Even then the block must end up as it would
    // from a fresh start, which is why the results of these calls are not checked, only the bytes.
    auto refused = RefereesByHand();
    refused[0] = 'G';
    for (const auto& frame : {RefereesByHand(), refused}) {
        Bytes fresh(framefeed::kOutputBytes);
        UnpackSimData(frame.data(), static_cast<int>(frame.size()), fresh.data());
        Bytes reused(framefeed::kOutputBytes);
        ASSERT_EQ(UnpackSimData(full.data(), static_cast<int>(full.size()), reused.data()), 0);
        UnpackSimData(frame.data(), static_cast<int>(frame.size()), reused.data());
        EXPECT_EQ(reused, fresh) << "Nothing of the line-up, such as a player's id, is left in the block.";
    }
}

TEST_F(Frames, MarkFramesThatCannotBeUnpackedUnavailable) {
    // Each frame fails in its own way: a wrong first byte, a last byte cut off, a count of 12
    // players that the frame does not carry, and a size one byte above the block.
    auto damaged = RefereesByHand();
    damaged[0] = 'G';
    auto shortened = RefereesByHand();
    shortened.pop_back();
    auto crowded = RefereesByHand();
    crowded[6] = 12;
    Bytes huge(DreyG2Datas::kBlockSize + 1, 0);
    Load(Join({matchtest::FrameRecord(RefereesByHand()), matchtest::FrameRecord(damaged),
               matchtest::FrameRecord(shortened), matchtest::FrameRecord(crowded), matchtest::FrameRecord(huge)}));
    for (const int frame : {1, 2, 3, 4}) {
        SCOPED_TRACE(frame);
        // Frame 0 is fetched before each bad one, so a failure must not spoil the next good fetch.
        // A time stamp of -1 marks a frame as unavailable.
        EXPECT_EQ(loader.GetSimMatchData(0).mTimeStamp, 42);
        EXPECT_EQ(loader.GetSimMatchData(frame).mTimeStamp, -1);
    }
}

TEST_F(Frames, DecodeTheFrameBeforeOneThatCannotBeUnpackedAgain) {
    auto damaged = RefereesByHand();
    damaged[0] = 'G';
    // Two good frames are needed because frame 0 is decoded at every fetch and would not show what
    // the cache does.
    Load(Join({matchtest::FrameRecord(RefereesByHand()), matchtest::FrameRecord(RefereesByHand()),
               matchtest::FrameRecord(damaged)}));
    EXPECT_EQ(loader.GetSimMatchData(1).mTimeStamp, 42);
    EXPECT_EQ(loader.GetSimMatchData(2).mTimeStamp, -1);
    EXPECT_EQ(loader.GetSimMatchData(2).mTimeStamp, -1);
    // The value is the index of the frame fetched last, not its time stamp: 2, although that frame
    // was refused.
    EXPECT_EQ(loader.LastParseDealTimeStamp(), 2);
    EXPECT_EQ(loader.GetSimMatchData(1).mTimeStamp, 42) << "The refused frame, not its predecessor, is the cached one.";
}

TEST_F(Frames, DecodeTheLastFrameOnlyOnceButFrameZeroEveryTime) {
    Load(matchtest::Frames({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(loader.GetSimMatchData(5).mTimeStamp, 6);
    // Fetching frame 0 does not push frame 5 out of the cache; the check after the blocks are
    // freed depends on this.
    EXPECT_EQ(loader.GetSimMatchData(0).mTimeStamp, 1);
    EXPECT_EQ(loader.GetSimMatchData(5).mTimeStamp, 6);
    // Without the unpacker's blocks only the cached frame is still there.
    DreyG2Datas::ParseFreeHGlobal();
    // Freeing a second time must do no harm.
    DreyG2Datas::ParseFreeHGlobal();
    EXPECT_EQ(loader.GetSimMatchData(5).mTimeStamp, 6);
    EXPECT_EQ(loader.GetSimMatchData(0).mTimeStamp, -1);
    EXPECT_EQ(loader.GetSimMatchData(5).mTimeStamp, -1) << "A failed fetch marks the cached frame unavailable.";
    DreyG2Datas::ParseAllocHGlobal();
    // Frame 5 still counts as the cached one and is not decoded again, so it stays at -1 even with
    // the blocks back. Frame 4 is a different index and is decoded; 6 is past the end.
    EXPECT_EQ(loader.GetSimMatchData(5).mTimeStamp, -1);
    EXPECT_EQ(loader.GetSimMatchData(4).mTimeStamp, 5);
    EXPECT_EQ(loader.GetSimMatchData(6).mTimeStamp, -1);
}

TEST(JointTable, NamesEveryJointByItsPathBelowTheModel) {
    DreyG2Datas::InitJointNameInfo();
    // The second call must not add the names again, or the table would hold 50 entries.
    DreyG2Datas::InitJointNameInfo();
    ASSERT_EQ(DreyG2Datas::JointNameDic.size(), 25U);
    EXPECT_EQ(DreyG2Datas::JointNameDic[0], "Reference/AITrajectory");
    EXPECT_EQ(DreyG2Datas::JointNameDic[21],
              "Reference/AITrajectory/Hips/Spine/Spine1/Spine2/Spine3/RightShoulder/RightArm/RightForeArm/RightHand");
    EXPECT_EQ(DreyG2Datas::JointNameDic[24], "Reference/AITrajectory/Hips/Spine/Spine1/Spine2/Spine3/Neck/Neck1/Head");
    // Packing and unpacking each have a table of parents, and a pose only survives the round trip
    // if the two agree.
    for (std::size_t joint = 0; joint < 25; ++joint) {
        EXPECT_EQ(DreyG2Datas::JointSQTMasks[joint].Parent, framefeed::JointParents()[joint]);
    }
}

}  // namespace
}  // namespace Game
