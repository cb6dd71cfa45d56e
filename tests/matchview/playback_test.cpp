/*
 * Plays small match streams built in memory and checks where the ball and the joints end up. A
 * test packs frames with the matchtest helpers, Load passes them to the loader through fake
 * assets, and Step calls OnDealSimMatch with a clock, the ball node and the animators. The loader
 * is a single shared instance, so a test that steps it first loads a stream of its own. Several
 * tests damage a frame in the loader's cache and show it again by jumping to its index. Two tests,
 * on show ids and on models made too early, do without the fixture.
 */
#include <gmock/gmock.h>

#include "match_stream.h"
#include "matchview/playback/drey_animator.h"
#include "matchview/playback/g2_file_load.h"
#include "support/allocations.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game {
namespace {

using engine::Node;
using engine::Vector3;
using matchtest::Bytes;

/// A model with the stream's joints, and its shadow copy, below `parent`.
engine::Ref<Node> MakeModel(const std::string& name) {
    // The paths come from JointNameDic, so InitJointNameInfo has to fill that table first; with an
    // empty table the model gets no joints at all. An empty root makes the model's own joints, the
    // other root the shadow's.
    const auto model = Node::Create(name);
    for (const auto& root : {std::string(), std::string("shadow_model_base/shadow_model/")}) {
        for (const auto& [index, path] : DreyG2Datas::JointNameDic) matchtest::JointPath(model, root + path);
    }
    return model;
}

/// Frames 100 apart in time stamp, the ball at x = time stamp / 100.
Bytes Steps(int count) {
    std::vector<Bytes> records;
    for (int frame = 0; frame < count; ++frame) {
        // Stamps begin at 100, so frame index n has stamp 100 * (n + 1) and ball x = n + 1. Index
        // 1, for instance, has stamp 200 and x 2, and the expected values in the tests follow from
        // that offset.
        const auto stamp = 100 * (frame + 1);
        records.push_back(matchtest::FrameRecord(matchtest::Packed(matchtest::Lineup(stamp, {stamp / 100.0F, 0, 0}))));
    }
    return matchtest::Join(records);
}

class Playback : public testing::Test {
protected:
    Playback() {
        // Must come before MakeModel, which reads the joint table, and before the animator is
        // added: an animator made earlier never poses its model, as PlaybackModels shows.
        DreyG2Datas::InitJointNameInfo();
        const auto model = MakeModel("home 3");
        // The key is player * 1000 + side * 100 + slot, here 13003, which ties this animator to
        // slot 3 of the home side.
        animators[DreyG2FileLoad::GetPlayerShowId(13, 0, 3)] = model->AddComponent<DreyAnimator>();
    }

    void Load(const Bytes& stream) {
        matchtest::LoadPackaged(*assets, stream);
        // The load is finished by stepping a frame; the tests call Step straight after this and
        // expect the stream to be there.
        support::StepFrames(1);
    }

    // With isSetTime the clock is a frame index to jump to. Without it the clock moves playback on
    // by the time elapsed, except that the first step after a load or a restart jumps as well.
    bool Step(std::int32_t clock, bool isSetTime = false) {
        return loader.OnDealSimMatch(clock, ball, animators, true, isSetTime);
    }

    DreyG2FileLoad& loader = DreyG2FileLoad::Instance();
    std::shared_ptr<testing_support::FakeAssets> assets = testing_support::FakeAssets::Install();
    engine::Ref<Node> ball = Node::Create("ball");
    ShowAnimators animators;
};

TEST_F(Playback, MovesTowardTheNextFrameByTheClockAndFromWhereItIs) {
    Load(Steps(60));
    ASSERT_TRUE(Step(1));
    EXPECT_EQ(loader.LastShowFileTimeStamp(), 200) << "The first step jumps to the frame that the clock names.";
    EXPECT_FLOAT_EQ(ball->Position().x, 2);

    // A quarter of the span each call, each from the pose that the last call left.
    for (const auto& [clock, x] :
         std::vector<std::pair<int, float>>{{26, 2.25F}, {51, 2.625F}, {76, 2.90625F}, {101, 3}}) {
        // The fraction is the clock elapsed since the span began, applied to the distance still
        // left, so the ball does not move evenly: 2 + 1 * 0.25 = 2.25, then 2.25 + 0.75 * 0.5 =
        // 2.625, then 2.625 + 0.375 * 0.75 = 2.90625, and at a full 100 it lands on 3.
        SCOPED_TRACE(clock);
        ASSERT_TRUE(Step(clock));
        EXPECT_NEAR(ball->Position().x, x, 1e-4);
    }
    EXPECT_EQ(loader.LastShowFileTimeStamp(), 300);

    ASSERT_TRUE(Step(401));
    EXPECT_EQ(loader.LastShowFileTimeStamp(), 600) << "Three spans of clock are three frames.";
    EXPECT_FLOAT_EQ(ball->Position().x, 6);
    // The clock moves on by 20000, which is 200 spans. The limit of 50 frames takes stamp 600 to
    // 5600, still inside the 60 loaded frames, so it is the limit and not the end of the stream
    // that stops it.
    ASSERT_TRUE(Step(20'401));
    EXPECT_EQ(loader.LastShowFileTimeStamp(), 5600) << "No more than 50 frames in one step, shown fully.";
    EXPECT_FLOAT_EQ(ball->Position().x, 56);
}

TEST_F(Playback, JumpsToTheCursorFrameOrPassesOverWhatIsMissing) {
    Load(Steps(10));
    ASSERT_TRUE(Step(5, true));
    // 51 of the 100 units after the jump have passed, so the frame being approached, index 6 with
    // stamp 700, is the one reported.
    ASSERT_TRUE(Step(56));
    EXPECT_EQ(loader.LastShowFileTimeStamp(), 700) << "On the way from frame 5 to frame 6.";
    ASSERT_TRUE(Step(1000, true)) << "A frame that is not there shows the cursor's.";
    EXPECT_EQ(loader.LastShowFileTimeStamp(), 600);

    loader.ReStartPlay();
    // The same call succeeded before the restart by showing the cursor's frame; now it has to
    // fail.
    EXPECT_FALSE(Step(1000, true));
    EXPECT_EQ(loader.LastAniGameTimeStamp(), 1);
    ASSERT_TRUE(Step(3)) << "After a restart the first step is a jump.";
    EXPECT_EQ(loader.LastShowFileTimeStamp(), 400);
}

TEST_F(Playback, StopsAfterTheLastFrameOfACompleteStream) {
    Load(Steps(3));
    ASSERT_TRUE(Step(1, true));
    ASSERT_TRUE(Step(101));
    EXPECT_FLOAT_EQ(ball->Position().x, 3);
    // Index 2 is the last of three frames. Later clocks return false and leave the ball on the
    // last pose instead of moving it past the end.
    for (const int clock : {300, 400, 900}) EXPECT_FALSE(Step(clock));
    EXPECT_FLOAT_EQ(ball->Position().x, 3);
}

TEST_F(Playback, PosesJointsWhereTheyAreWorkedOutByHand) {
    auto pose = matchtest::Lineup(100);
    auto& player = pose.slots[3];
    player.position = {10, 0, 20};
    player.root = {0, 0.5F, 0};
    player.rotations[0] = glm::angleAxis(glm::radians(90.0F), glm::vec3(0, 1, 0));
    player.rotations[2] = glm::angleAxis(glm::radians(90.0F), glm::vec3(1, 0, 0));
    Load(matchtest::FrameRecord(matchtest::Packed(pose)));
    ASSERT_TRUE(Step(0, true));

    const auto& animator = *animators.begin()->second;
    // Turned a quarter about y, the right leg raised a quarter about x: the shin (0.01, -0.41, 0.01) and the foot
    // (0.005, -0.43, -0.04) point forward, (0.015, 0.03, -0.84), from the hip at (0.095, 0.93, 0); turned, that is
    // (-0.84, 0.96, -0.11), lifted with the root.
    const Vector3 foot = Vector3(10, 0, 20) + Vector3(-0.84F, 0.96F + 0.5F * 0.3042F, -0.11F);
    const auto placed = animator.Joint(4)->Position();
    EXPECT_NEAR(placed.x, foot.x, 1e-3);
    EXPECT_NEAR(placed.y, foot.y, 1e-3);
    EXPECT_NEAR(placed.z, foot.z, 1e-3);
    // The flip of the model shows up as a negative x scale on joint 0.
    EXPECT_EQ(animator.Joint(0)->LocalScale(), Vector3(-1, 1, 1));
    const auto shadow = animator.GetNode().Find("shadow_model_base/shadow_model/" + DreyG2Datas::JointNameDic[4]);
    EXPECT_EQ(shadow->LocalRotation(), animator.Joint(4)->LocalRotation());
}

TEST_F(Playback, RefusesAFrameOfMorePlayersThanASideHasWithALoggedError) {
    Load(Steps(3));
    ASSERT_TRUE(Step(1, true));
    // Our unpacker refuses such a frame; another could give it, and the cached one stands for it here.
    auto& crowded = const_cast<DreyG2ToG3Parse::SimMatchData&>(loader.GetSimMatchData(1));
    crowded.mHomePlayerCnt = 12;
    const support::CapturedLog log;
    EXPECT_FALSE(Step(1, true));
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("OnDealSimMatch Error :")));
}

TEST_F(Playback, KeepsABallPositionThatIsNoNumberOutOfTheBall) {
    Load(Steps(3));
    ASSERT_TRUE(Step(1, true));
    ASSERT_FLOAT_EQ(ball->Position().x, 2);
    auto& frame = const_cast<DreyG2ToG3Parse::SimMatchData&>(loader.GetSimMatchData(1));
    frame.mBallInfo.position.f[1] = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(Step(1, true));
    EXPECT_EQ(ball->Position(), Vector3(2, 0, 0));
}

TEST_F(Playback, LeavesTheChildrenOfADegenerateJointInTheModelsSpace) {
    Load(Steps(3));
    auto& frame = const_cast<DreyG2ToG3Parse::SimMatchData&>(loader.GetSimMatchData(1));
    auto& hips = frame.mHomePlayers[3].mJointMatrix[1].f;
    const auto& leg = frame.mHomePlayers[3].mJointMatrix[2].f;
    // Elements 12 to 14 of the matrix hold the translation. Scaled, it is where the leg stands in
    // the model's space, and the leg should get that as its local position once the hips' matrix
    // cannot be inverted.
    const Vector3 inModelSpace = Vector3(leg[12], leg[13], leg[14]) * DreyG2FileLoad::PositionScale;
    const auto& animator = *animators.begin()->second;
    struct Row {
        const char* what;
        int element;
        float value;
    };
    // An infinite place reaches the determinant of the turn and scale as no number, through the flip.
    for (const auto& row :
         {Row{"flattened to a plane", 0, 0}, Row{"at an infinite place", 13, std::numeric_limits<float>::infinity()}}) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(Step(1, true));
        const auto relative = animator.Joint(2)->LocalPosition();
        // Makes sure that the normal, hip-relative position is clearly different, since otherwise
        // the check after the damage would pass without the fallback.
        ASSERT_GT(glm::distance(relative, inModelSpace), 0.1F);
        const float kept = std::exchange(hips[static_cast<std::size_t>(row.element)], row.value);
        ASSERT_TRUE(Step(1, true));
        // Restores the shared frame before the next row, which has to start from sound hips.
        hips[static_cast<std::size_t>(row.element)] = kept;
        const auto placed = animator.Joint(2)->LocalPosition();
        EXPECT_NEAR(glm::distance(placed, inModelSpace), 0, 1e-5F);
    }
}

TEST_F(Playback, KeepsDegenerateMatricesOutOfTheJoints) {
    const auto& animator = *animators.begin()->second;
    const std::array<engine::Matrix4, 25> nothing{};
    animator.GetNode().SetPosition({1, 2, 3});
    animators.begin()->second->SetNowTimeShow({1, 2, 3}, nothing, 1);
    for (int joint = 0; joint < 25; ++joint) {
        const auto rotation = animator.Joint(joint)->LocalRotation();
        // A sum with a NaN or an infinity in it is never finite, so one check covers the four
        // components.
        EXPECT_TRUE(std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w)) << joint;
    }
}

TEST(PlaybackModels, NeverPoseAModelMadeBeforeTheJointPaths) {
    // No fixture here, because its constructor would fill the joint table before the model exists.
    const auto model = MakeModel("early");
    const auto animator = model->AddComponent<DreyAnimator>();
    std::array<engine::Matrix4, 25> moved;
    moved.fill(glm::translate(engine::Matrix4(1), Vector3(1, 2, 3)));
    animator->SetNowTimeShow({5, 0, 5}, moved, 1);
    DreyG2Datas::InitJointNameInfo();
    animator->SetNowTimeShow({5, 0, 5}, moved, 1);
    EXPECT_EQ(model->Position(), Vector3(0));
    EXPECT_EQ(animator->Joint(0), nullptr);
}

TEST(ShowIds, NamePlayersAndRefereesBySideAndSlot) {
    struct Row {
        std::int32_t showId, team, index, all;
    };
    for (const auto& row : std::vector<Row>{{DreyG2FileLoad::GetPlayerShowId(70, 1, 5), 1, 5, 16},
                                            {DreyG2FileLoad::GetPlayerShowId(9, 0, 0), 0, 0, 0},
                                            {DreyG2FileLoad::GetRefereeShowId(1), 0, 23, 23},
                                            // Single precision would put this one in the home side.
                                            {67'110'100, 1, 0, 11}}) {
        SCOPED_TRACE(row.showId);
        EXPECT_EQ(DreyG2FileLoad::GetTeamByShowPlayerId(row.showId), row.team);
        EXPECT_EQ(DreyG2FileLoad::GetIndexByShowPlayerId(row.showId), row.index);
        EXPECT_EQ(DreyG2FileLoad::GetIndexAllByShowPlayerId(row.showId), row.all);
    }
    EXPECT_TRUE(DreyG2FileLoad::IsRefereeId(100'022));
    EXPECT_FALSE(DreyG2FileLoad::IsRefereeId(99'100));
    // An id from a frame that is too large for a show id wraps rather than overflowing.
    volatile std::int32_t huge = 3'000'000;
    EXPECT_EQ(DreyG2FileLoad::GetPlayerShowId(huge, 1, 5), static_cast<std::int32_t>(3'000'000U * 1000U + 105U));
}

TEST_F(Playback, AllocatesNothingInAStepFor25Models) {
    for (int slot = 0; slot < 25; ++slot) {
        // Slots 0 to 10 are side 0, 11 to 21 side 1, and 22 to 24 give 2, meaning referees 0 to 2.
        // Slot 3 gets id 13003 and replaces the fixture's animator, so the map holds exactly 25.
        const int side = slot / 11;
        const auto id = side < 2 ? DreyG2FileLoad::GetPlayerShowId(10 + slot, side, slot % 11)
                                 : DreyG2FileLoad::GetRefereeShowId(slot - 22);
        animators[id] = MakeModel("model")->AddComponent<DreyAnimator>();
    }
    Load(Steps(60));
    ASSERT_TRUE(Step(1));
    // A jump and a move are made before counting, so that anything set up on first use is not
    // charged to the 20 measured steps.
    ASSERT_TRUE(Step(30));
    int clock = 30;
    EXPECT_EQ(support::AllocationsOf([&] {
                  for (int step = 0; step < 20; ++step) ASSERT_TRUE(Step(clock += 30));
              }),
              0U);
}

}  // namespace
}  // namespace Game
