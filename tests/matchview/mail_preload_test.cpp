/*
 * Runs preload jobs for mails against a local server and a temporary cache folder. A job is known
 * by its mail number and a flag, so one mail can have two at once, and it fetches the model files
 * of its players plus, if named, a match file. The tests add jobs, step frames until a condition
 * holds and read progress and failure from the manager. Replies that the server holds back keep a
 * job in a chosen state while the test looks at it. The manager is shared, so the fixture ends
 * both jobs when it goes.
 */
#include <thread>

#include <gmock/gmock.h>

#include "matchview/players/mail_preload.h"
#include "player_store.h"
#include "squad.h"
#include "support/frames.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using support::LoopbackServer;
using support::Reply;

// Every test gets a new server and new folders, and the static base addresses and paths are
// pointed at these each time.
struct PreLoadTest : testing::Test {
    PreLoadTest() {
        PrepareTheViewer();
        ZornSample::WriteServerModels(serverFolder.Path(), kTestSectionKey, 1);
        server.ServeFolder("/models/", serverFolder.Path());
        DreyPlayerDLTools::ModelBaseUrl = server.Url("/models");
        DreyPlayerPreLoadMgr::ModelBaseSavePath = (cache / "models").string();
        // The match address and path end in a slash, unlike those for models.
        DreyPlayerPreLoadMgr::MatchBaseUrl = server.Url("/matches/");
        DreyPlayerPreLoadMgr::MatchBaseSavePath = (cache / "matches").string() + "/";
        std::filesystem::create_directories(cache / "matches");
        // Two players of one team with the same head and hair: a kit, a face, hair textures and a hair mesh.
        const DreyPlayerModuleExConfig look{.PlayerId = 4, .TeamId = 3, .HeadAssetId = 2, .HairTypeCode = 1};
        // The third player has the id 0 and adds nothing to fetch. What is left is four sets of
        // model files, shared by the first two, so a job with a match file has five parts.
        players = {look, look, DreyPlayerModuleExConfig{.PlayerId = 0, .TeamId = 7}};
        players[1].PlayerId = 5;
    }

    ~PreLoadTest() override {
        // Held replies are let go first, then both jobs of mail 57 are dropped, so that the shared
        // manager carries nothing over into the next test.
        server.Release();
        DreyPlayerPreLoadMgr::Instance().StopPreLoad(57, false, true);
        DreyPlayerPreLoadMgr::Instance().StopPreLoad(57, true, true);
    }

    support::TemporaryFolder serverFolder;
    support::TemporaryFolder cache;
    LoopbackServer server;
    std::shared_ptr<testing_support::FakeAssets> assets = testing_support::FakeAssets::Install();
    std::vector<DreyPlayerModuleExConfig> players;
    DreyPlayerPreLoadMgr& preLoads = DreyPlayerPreLoadMgr::Instance();
};

TEST_F(PreLoadTest, FetchesAMailsFilesAndReportsItsProgress) {
    server.Serve("/matches/m57.bin", Reply{.body = "match"});
    // A mail without a job already reports 0.1 for the flag false and 0 for the flag true, and
    // adding the first job leaves its 0.1 unchanged.
    EXPECT_EQ(preLoads.MailInPreLoadPro(57, false), 0.1F);
    EXPECT_EQ(preLoads.MailInPreLoadPro(57, true), 0.0F);
    EXPECT_FALSE(DreyPlayerPreLoadMgr::MailHaveAllPlayerRes(players));

    preLoads.AddPreLoadInfo(57, false, "m57.bin", players);
    // This job names the same players and no match file, so everything it needs is also on the
    // list of the first.
    preLoads.AddPreLoadInfo(57, true, "", players);
    EXPECT_TRUE(preLoads.MailIsInPreLoad(57, false));
    EXPECT_TRUE(preLoads.MailIsInPreLoad(57, true));
    EXPECT_EQ(preLoads.MailInPreLoadPro(57, false), 0.1F);
    std::vector<float> seen;
    ASSERT_TRUE(support::RunUntil([&] {
        // Each value is kept, so that the check for sorted order can show progress never falling
        // back.
        seen.push_back(preLoads.MailInPreLoadPro(57, false));
        return seen.back() >= 1 && preLoads.MailInPreLoadPro(57, true) >= 1;
    }));
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_EQ(preLoads.MailInPreLoadPro(57, false), 1.0F);
    EXPECT_FALSE(preLoads.MailLoadIsFailed(57, false));
    EXPECT_TRUE(DreyPlayerPreLoadMgr::MailHaveAllPlayerRes(players));
    EXPECT_TRUE(DreyPlayerPreLoadMgr::CheckIsHaveMatchFile("m57.bin"));
    EXPECT_TRUE(runtime::FileExists(cache / "models/hairlod/hairlod_1_1_0.mdq/vertex_buffer_0.bytes"));
    EXPECT_TRUE(runtime::FileExists(cache / "models/kit/kit_3_0_0.mdq/images/jersey_cm.tga"));
    // The two jobs shared every file on disk, so each was fetched once.
    std::map<std::string, int> fetched;
    for (const auto& request : server.Requests()) ++fetched[request.path];
    for (const auto& [path, count] : fetched) EXPECT_EQ(count, 1) << path;

    // With false as its last argument the call stops a job but leaves it listed; true drops it.
    // The queue keeps stepping while one job is left and stops with the second.
    preLoads.StopPreLoad(57, false, false);
    EXPECT_TRUE(preLoads.MailIsInPreLoad(57, false));
    preLoads.StopPreLoad(57, false, true);
    EXPECT_TRUE(DreyPlayerPreLoadNetMgr::Instance().IsStepRunning());
    preLoads.StopPreLoad(57, true, true);
    EXPECT_FALSE(DreyPlayerPreLoadNetMgr::Instance().IsStepRunning());
}

TEST_F(PreLoadTest, StartsAFailedMailAgainAndCountsOnlyTheNewRun) {
    // The first run loses its match file while its kit is still on the way; the second run's match file waits.
    std::atomic<bool> matchMayGo = false;
    // The first request for the match file gets the 404 and later ones the reply below, which
    // waits for the flag. The flag is atomic because the server answers on a different thread from
    // the one that sets it.
    server.ServeOnce("/matches/m57.bin", Reply{.status = 404, .body = "later"});
    server.Serve("/matches/m57.bin", [&](const support::ReceivedRequest&) {
        while (!matchMayGo) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Reply{.body = "match"};
    });
    // Holding one file of the kit keeps a transfer of the first run open while that run fails.
    server.Serve(
        "/models/kit/kit_3_0_0.mdq/all_type_info.bytes",
        Reply{.body = runtime::ReadTextFile(serverFolder / "kit/kit_3_0_0.mdq/all_type_info.bytes"), .held = true});
    preLoads.AddPreLoadInfo(57, false, "m57.bin", players);
    ASSERT_TRUE(support::RunUntil([&] { return preLoads.MailLoadIsFailed(57, false); }));
    EXPECT_LT(preLoads.MailInPreLoadPro(57, false), 1.0F);

    // Adding a failed mail again starts a new run and clears the failure at once, before any frame
    // is stepped.
    preLoads.AddPreLoadInfo(57, false, "m57.bin", players);
    EXPECT_FALSE(preLoads.MailLoadIsFailed(57, false));
    server.Release();
    // Everything but the match file has ended once only it is left running.
    const auto& queue = DreyPlayerPreLoadNetMgr::Instance();
    // Four of the five parts are done, 4 / 5 = 0.8, and the one transfer still running is the
    // match file.
    ASSERT_TRUE(support::RunUntil([&] {
        return preLoads.MailInPreLoadPro(57, false) >= 0.8F && queue.WaitingCount() == 0 && queue.RunningCount() == 1;
    }));
    // Late reports of the first run get five frames to arrive. If one were counted, the job would
    // stand at 5 / 5 with its match file still missing.
    support::StepFrames(5);
    // The first run's kit must not stand in for the match file.
    EXPECT_FLOAT_EQ(preLoads.MailInPreLoadPro(57, false), 0.8F);
    matchMayGo = true;
    ASSERT_TRUE(support::RunUntil([&] { return preLoads.MailInPreLoadPro(57, false) >= 1; }));
    EXPECT_FALSE(preLoads.MailLoadIsFailed(57, false));
}

TEST_F(PreLoadTest, StopsOnRequestWithoutCallingItAFailureAndStartsAgain) {
    server.Serve("/matches/m57.bin", Reply{.body = "match"});
    server.Serve(
        "/models/kit/kit_3_0_0.mdq/all_type_info.bytes",
        Reply{.body = runtime::ReadTextFile(serverFolder / "kit/kit_3_0_0.mdq/all_type_info.bytes"), .held = true});
    preLoads.AddPreLoadInfo(57, false, "m57.bin", players);
    const auto& queue = DreyPlayerPreLoadNetMgr::Instance();
    // One running transfer and none waiting means that only the held kit file is still open.
    ASSERT_TRUE(support::RunUntil([&] { return queue.WaitingCount() == 0 && queue.RunningCount() == 1; }));
    const float before = preLoads.MailInPreLoadPro(57, false);
    EXPECT_LT(before, 1.0F);

    // The job stays listed with the progress it had, so the value noted above can be compared once
    // the held reply has gone out.
    preLoads.StopPreLoad(57, false, false);
    EXPECT_TRUE(preLoads.MailIsInPreLoad(57, false));
    // What the withdrawn transfers still report is neither a failure nor progress.
    server.Release();
    support::StepFrames(10);
    EXPECT_FALSE(preLoads.MailLoadIsFailed(57, false));
    EXPECT_EQ(preLoads.MailInPreLoadPro(57, false), before);

    // Only a stopped job starts again: a running one whose transfers were withdrawn would never end.
    preLoads.AddPreLoadInfo(57, false, "m57.bin", players);
    ASSERT_TRUE(support::RunUntil([&] { return preLoads.MailInPreLoadPro(57, false) >= 1; }));
    EXPECT_FALSE(preLoads.MailLoadIsFailed(57, false));
}

TEST_F(PreLoadTest, NeverFetchesAMatchFileOutsideItsFolder) {
    // The first name climbs out of the folder and the second has a zero byte in it. Its length of
    // 6 is given because the text would otherwise end after "m".
    for (const std::string& name : {std::string("../outside.bin"), std::string("m\0.bin", 6)}) {
        SCOPED_TRACE(name);
        // Without players the match file is the only part, and the refusal shows before a frame is
        // stepped.
        preLoads.AddPreLoadInfo(57, false, name, {});
        EXPECT_TRUE(preLoads.MailLoadIsFailed(57, false));
        EXPECT_FALSE(DreyPlayerPreLoadMgr::CheckIsHaveMatchFile(name));
        // The job is dropped so that the next name starts a new one under the same mail number.
        preLoads.StopPreLoad(57, false, true);
    }
    // A transfer that had been started after all would reach the server within these frames.
    support::StepFrames(3);
    EXPECT_TRUE(server.Requests("/matches/../outside.bin").empty());
    EXPECT_FALSE(runtime::FileExists(cache / "outside.bin"));

    // A packaged match needs no transfer, and no key marks none.
    DreyPlayerPreLoadMgr::LocalFileKey = "local_";
    // The name starts with the key, so the file counts as present although nothing of that name is
    // in the cache.
    EXPECT_TRUE(DreyPlayerPreLoadMgr::CheckIsHaveMatchFile("local_final.bin"));
    DreyPlayerPreLoadMgr::LocalFileKey.clear();
    // Every text starts with the empty one, so a bare prefix test would call each match packaged
    // once the key is cleared.
    EXPECT_FALSE(DreyPlayerPreLoadMgr::CheckIsHaveMatchFile("local_final.bin"));
}

}  // namespace
}  // namespace Game
