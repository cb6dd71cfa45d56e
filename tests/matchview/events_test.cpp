/*
 * Plays small made-up match streams through the one shared loader and checks what it reports about
 * events at the moment on show. The fixture turns JSON texts into event records, puts them ahead
 * of ten frames and loads the lot as a packaged asset; a test then shows a frame and asks for the
 * score, the half, a nearby goal or the player on the ball. Because the loader outlives a single
 * test, each one loads its own stream first. The last test downloads its stream from a local
 * server that holds part of it back, so that an event arrives in two pieces.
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

using matchtest::Bytes;
using matchtest::EventRecord;
using matchtest::Join;

/// Frames at the time stamps 10, 20, ... 100, with events before them.
class MatchEvents : public testing::Test {
protected:
    // Events stand ahead of all the frames, so their place in the stream says nothing about when
    // they happen; only "timestamp" does. One frame is stepped after the load before a test asks
    // for data.
    void Load(const std::vector<std::string>& events) {
        std::vector<Bytes> records;
        for (const auto& event : events) records.push_back(EventRecord(event));
        records.push_back(matchtest::Frames({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        matchtest::LoadPackaged(*assets, Join(records));
        support::StepFrames(1);
    }

    /// Shows the frame of that time stamp.
    void Show(std::int32_t stamp) {
        // Frames are asked for by index, not by time: stamp 30 becomes 30 / 10 - 1 = 2. The stamp
        // has to be one of the ten in the stream, and the second check catches an index that
        // landed on another frame.
        ASSERT_TRUE(loader.OnDealSimMatch(stamp / 10 - 1, ball, animators, true, true));
        ASSERT_EQ(loader.LastShowFileTimeStamp(), stamp);
    }

    std::pair<int, int> Score() const {
        // No score can be -1, so a call that leaves the two values alone shows up in the
        // comparison.
        std::int32_t home = -1;
        std::int32_t away = -1;
        loader.GetMatchNowTimeScore(home, away);
        return {home, away};
    }

    DreyG2FileLoad& loader = DreyG2FileLoad::Instance();
    std::shared_ptr<testing_support::FakeAssets> assets = testing_support::FakeAssets::Install();
    engine::Ref<engine::Node> ball = engine::Node::Create("ball");
    ShowAnimators animators{{1, engine::Node::Create("nobody")->AddComponent<DreyAnimator>()}};
};

// An own goal counts for the other side, and a goal without "IsOwnGoal" is an ordinary one: 25
// makes it 1:0, the own goal at 45 1:1, 65 1:2 and the own goal at 85 2:2. The goal at 95 names no
// team and changes nothing.
TEST_F(MatchEvents, KeepTheScoreAtEveryMoment) {
    Load({R"({"name":"Goal","timestamp":25,"TeamID":0,"IsOwnGoal":false})",
          R"({"name":"Goal","timestamp":45,"TeamID":0,"IsOwnGoal":true})",
          R"({"name":"Goal","timestamp":65,"TeamID":1})",
          R"({"name":"Goal","timestamp":85,"TeamID":1,"IsOwnGoal":true})", R"({"name":"Goal","timestamp":95})"});
    EXPECT_EQ(Score(), std::pair(0, 0));
    // The last step goes back from 100 to 20 and expects 0:0, so the score must follow the shown
    // moment and cannot be a count that only grows.
    for (const auto& [stamp, score] : std::vector<std::pair<int, std::pair<int, int>>>{
             {10, {0, 0}}, {30, {1, 0}}, {50, {1, 1}}, {70, {1, 2}}, {90, {2, 2}}, {100, {2, 2}}, {20, {0, 0}}}) {
        SCOPED_TRACE(stamp);
        Show(stamp);
        EXPECT_EQ(Score(), score);
    }
}

TEST_F(MatchEvents, FindTheHalfInForceAndTheEndOfAHalf) {
    // Half 1 has two ends, of which the later, 48, is the answer; half 2 has none, which gives -1.
    // A half is in force from its start stamp on, so 49 still falls in half 1 and 50 already in
    // half 2.
    Load({R"({"name":"StartHalf","timestamp":0,"half":1})", R"({"name":"EndHalf","timestamp":45,"half":1})",
          R"({"name":"EndHalf","timestamp":48,"half":1})", R"({"name":"StartHalf","timestamp":50,"half":2})"});
    Show(10);
    EXPECT_EQ((*loader.GetNowTimeHalfJson(49))["half"], 1);
    EXPECT_EQ((*loader.GetNowTimeHalfJson(50))["half"], 2);
    EXPECT_EQ((*loader.GetNowTimeHalfJson(-1))["half"], 1) << "A negative time means the shown moment.";
    EXPECT_EQ(loader.GetHalfEndTimeStamp(1), 48);
    EXPECT_EQ(loader.GetHalfEndTimeStamp(2), -1);
}

TEST_F(MatchEvents, FindAGoalFrom19BeforeTheShownMomentTo9After) {
    // With 50 on show the window runs from 50 - 19 = 31 to 50 + 9 = 59, both included; 30 and 60
    // are the nearest stamps outside it.
    for (const auto& [goal, found] :
         std::vector<std::pair<int, bool>>{{31, true}, {59, true}, {30, false}, {60, false}}) {
        SCOPED_TRACE(goal);
        Load({fmt::format(R"({{"name":"Goal","timestamp":{},"TeamID":1}})", goal)});
        Show(50);
        EXPECT_EQ(loader.GetGoalEventJson() != nullptr, found);
    }
}

TEST_F(MatchEvents, ApplyPossessionOnlyAtItsExactTimeUntilARestart) {
    // No frame has the stamp 25, so going from 20 to 30 passes over the second event and player 12
    // keeps the ball.
    Load({R"({"name":"GainPossesion","timestamp":20,"PlayerID":12,"PlayerDBID":5012,"TeamID":0})",
          R"({"name":"GainPossesion","timestamp":25,"PlayerID":13,"PlayerDBID":5013,"TeamID":1})"});
    Show(10);
    EXPECT_EQ(loader.NowGainBallPlayerId(), -1);
    Show(20);
    Show(30);
    EXPECT_EQ(loader.NowGainBallPlayerId(), 12);
    EXPECT_EQ(loader.NowGainBallPlayerQlId(), 5012);
    EXPECT_EQ(loader.NowGainBallTeamId(), 0);
    loader.ReStartPlay();
    EXPECT_EQ(loader.NowGainBallPlayerId(), -1);
}

TEST(MatchEventsArriving, ParseAnEventOnceItHasArrivedAndDropATextThatNeverParses) {
    // Frames up to the end of the first fragment of 102,400 bytes, then a padding record that puts a goal across its
    // end, a broken text, and more frames.
    const auto head = matchtest::Frames({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                         18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34});
    const auto goal = EventRecord(R"({"name":"Goal","timestamp":36,"TeamID":1,"PlayerID":12})");
    // A record starts with 8 bytes of command and length, hence the - 8. The padding ends 20 bytes
    // before the fragment does, and the goal fills these with its 8 header bytes, 11 filler bytes
    // and the first character of its text.
    const auto padding = matchtest::Record(0x4D53, Bytes(102'400 - 20 - head.size() - 8, 0));
    std::vector<std::int32_t> tail(40);
    std::iota(tail.begin(), tail.end(), 35);
    const auto stream = Join({head, padding, goal, EventRecord("{broken"),
                              EventRecord(R"({"name":"Goal","timestamp":40,"TeamID":0})"), matchtest::Frames(tail)});

    support::LoopbackServer server;
    support::TemporaryFolder folder;
    server.Serve("/match", support::Reply{.body = std::string(runtime::AsText(stream)), .holdAfter = 102'400});
    auto& loader = DreyG2FileLoad::Instance();
    DreyPlayerNetDLMgr::Instance().StartOnceHandler();
    loader.OnStartDownload(server.Url("/match"), (folder / "match").string(), nullptr);
    ASSERT_TRUE(support::RunUntil([&] { return loader.MaxPlayTime() == 34; }));
    const auto ball = engine::Node::Create("ball");
    const ShowAnimators animators{{1, engine::Node::Create("nobody")->AddComponent<DreyAnimator>()}};
    // Index 33 is the frame stamped 34. The goal at 36 is less than ten ahead and would be found
    // if its text were complete.
    ASSERT_TRUE(loader.OnDealSimMatch(33, ball, animators, true, true));
    EXPECT_EQ(loader.GetGoalEventJson(), nullptr) << "The goal's text is still on the way.";

    server.Release();
    // The tail adds the stamps 35 to 74. Reaching 74 shows that the broken text did not stop the
    // reading of what follows it.
    ASSERT_TRUE(support::RunUntil([&] { return loader.IsFileLoadFinish() && loader.MaxPlayTime() == 74; }));
    std::int32_t home = 0;
    std::int32_t away = 0;
    // These indexes carry the stamps 41, 51 and 61, all after both goals.
    for (const std::int32_t frame : {40, 50, 60}) {
        ASSERT_TRUE(loader.OnDealSimMatch(frame, ball, animators, true, true));
        loader.GetMatchNowTimeScore(home, away);
        EXPECT_EQ(std::pair(home, away), std::pair(1, 1));
    }
}

}  // namespace
}  // namespace Game
