/*
 * Plays a generated match through the stream loader and checks it both as data and as pictures.
 * One test walks the frames and compares clock, score, joints and player ids with the script; the
 * other two film a moment shortly before the first goal, with figures made of boxes and then with
 * fully built players. Each sets up the joint names, loads the stream as a packaged asset, and
 * lets OnDealSimMatch work on the animators it is handed by show id. The loader is a shared
 * instance, so each test loads its own stream before using it.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/device/screen.h"
#include "engine/render/blit.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "footballer.h"
#include "match_stream.h"
#include "matchview/playback/ball_camera.h"
#include "matchview/playback/drey_animator.h"
#include "matchview/playback/g2_file_load.h"
#include "player_store.h"
#include "presentation/camera/camera_stack.h"
#include "sample/generators/match/match_script.h"
#include "squad.h"
#include "support/frames.h"
#include "support/loopback_server.h"
#include "support/pixels.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using engine::Node;

// Unlit, so that light does not change the colour and the pixel counts below can look for it.
std::shared_ptr<engine::Material> Coloured(const engine::Color& color) {
    auto material = engine::Material::Of(engine::shaders::kUnlit);
    material->SetColor("_Color", color);
    return material;
}

engine::Ref<engine::MeshRenderer> Box(const std::string& name, engine::Ref<Node> parent, const engine::Vector3& size,
                                      const std::shared_ptr<engine::Material>& material) {
    const auto node = Node::Create(name, parent);
    node->SetLocalScale(size);
    const auto renderer = node->AddComponent<engine::MeshRenderer>();
    // Built on the first call and shared by all later boxes, whose sizes come from their nodes'
    // scale.
    static const auto cube = std::make_shared<engine::Mesh>(engine::shapes::Cube());
    renderer->mesh = cube;
    renderer->SetSharedMaterial(material);
    return renderer;
}

/// A figure of boxes on the stream's joints, which its DreyAnimator poses.
engine::Ref<DreyAnimator> StickFigure(const std::shared_ptr<engine::Material>& kit) {
    const auto model = Node::Create("player");
    // Goes through JointNameDic, so InitJointNameInfo() has to run before a figure is made.
    for (const auto& [index, path] : DreyG2Datas::JointNameDic) {
        const auto joint = matchtest::JointPath(model, path);
        // Joint 0 gets its node but no box.
        if (index > 0) Box("limb", joint, engine::Vector3(0.22F), kit);
    }
    model->SetLocalScale(engine::Vector3(1 / DreyG2FileLoad::PositionScale));
    return model->AddComponent<DreyAnimator>();
}

class SampleMatch : public testing::Test {
protected:
    sample::PlayedMatch played = sample::PlayMatch({});
    DreyG2FileLoad& loader = DreyG2FileLoad::Instance();
    std::shared_ptr<testing_support::FakeAssets> assets = testing_support::FakeAssets::Install();
};

TEST_F(SampleMatch, PlaysTwoHalvesWithTheirGoalsAndHighlights) {
    DreyG2Datas::InitJointNameInfo();
    matchtest::LoadPackaged(*assets, played.stream);
    support::StepFrames(1);
    EXPECT_EQ(loader.MaxPlayTime(), played.frames);
    EXPECT_EQ(loader.HighLights().size(), played.goals.size());
    // The packed stream may take at most a tenth of what its frames would take at the full output
    // layout size.
    EXPECT_LE(played.stream.size() * 10, static_cast<std::size_t>(played.frames) * DreyG2Datas::kOutputLayoutSize);

    std::set<std::int32_t> squadIds;
    for (const auto& player : ZornSample::MakeSquad(1)) squadIds.insert(player.showId);
    const auto ball = Node::Create("ball");
    // A single animator on a bare node: this test reads the loader's data and looks at no pose.
    ShowAnimators models{{1, Node::Create("nobody")->AddComponent<DreyAnimator>()}};
    std::int32_t previous = 0;
    // Looks at frames 0, 7, 14 and so on, so the time stamps compared below are seven frames
    // apart.
    for (std::int32_t frame = 0; frame < played.frames; frame += 7) {
        ASSERT_TRUE(loader.OnDealSimMatch(frame, ball, models, true, true));
        const auto& shown = loader.GetSimMatchData(frame);
        ASSERT_GT(shown.mTimeStamp, previous) << "Time stamps rise from 1.";
        previous = shown.mTimeStamp;
        std::int32_t home = 0;
        std::int32_t away = 0;
        loader.GetMatchNowTimeScore(home, away);
        int wantHome = 0;
        int wantAway = 0;
        for (const auto& goal : played.goals) {
            // A goal counts from its own time stamp on, not from the one after.
            if (goal.timeStamp > shown.mTimeStamp) continue;
            // An own goal goes to the other side. Team 0 scoring normally gives true != false, so
            // home gains; an own goal by team 0 gives true != true, so away gains; an own goal by
            // team 1 gives false != true, so home gains.
            ++((goal.team == 0) != goal.ownGoal ? wantHome : wantAway);
        }
        ASSERT_EQ(std::pair(home, away), std::pair(wantHome, wantAway)) << "at " << shown.mTimeStamp;
        for (const auto& player : shown.mHomePlayers) {
            ASSERT_LT(player.id, 100);
            // Joint 1 is the hips. Elements 0 to 2, 4 to 6 and 8 to 10 are the three axes of the 4
            // by 4 matrix, skipping the fourth element of each. A determinant near 1 rules out
            // mirroring and a change of volume.
            const auto& hips = player.mJointMatrix[1].f;
            const float det =
                glm::determinant(glm::mat3(glm::vec3(hips[0], hips[1], hips[2]), glm::vec3(hips[4], hips[5], hips[6]),
                                           glm::vec3(hips[8], hips[9], hips[10])));
            ASSERT_NEAR(det, 1, 1e-3) << "Joint matrices are rigid.";
        }
        for (int slot = 0; slot < 11; ++slot) {
            for (const auto& [side, player] :
                 {std::pair(0, &shown.mHomePlayers[slot]), std::pair(1, &shown.mAwayPlayers[slot])}) {
                // The show id depends on the side and the slot as well as on the stream's id. It
                // must name a model of the squad and must not fall among the referees' ids.
                const auto showId = DreyG2FileLoad::GetPlayerShowId(player->id, side, slot);
                ASSERT_TRUE(squadIds.contains(showId)) << showId << " is no model of the squad.";
                ASSERT_FALSE(DreyG2FileLoad::IsRefereeId(showId));
            }
        }
    }
    // Asks once more after the loop, so this is the score at the last frame visited.
    std::int32_t home = 0;
    std::int32_t away = 0;
    loader.GetMatchNowTimeScore(home, away);
    EXPECT_EQ(std::pair(home, away), std::pair(3, 2));
}

TEST_F(SampleMatch, LooksLikeFootballThroughTheBallCamera) {
    DreyG2Datas::InitJointNameInfo();
    const auto camera = Node::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->GetNode().AddComponent<CameraStackMono>();
    camera->farClip = 2000;
    camera->background = engine::Color(0.35F, 0.55F, 0.8F);
    // Rendered off screen into its own target, so the picture has a fixed size whatever the
    // screen's is.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(
        engine::RenderTextureSpec{.width = 640, .height = 360, .depthBits = 24});
    // The slab is 0.1 thick and its centre lies at -0.05, which puts the top of the grass at
    // height 0.
    Box("pitch", {}, {240.1F, 0.1F, 361.2F}, Coloured(engine::Color(0.2F, 0.55F, 0.2F)))
        ->GetNode()
        .SetPosition({0, -0.05F, 0});
    // The lines are 0.2 high and centred at 0, so they stand 0.1 above the grass and do not share
    // a surface with it.
    for (const float z : {-90.0F, 0.0F, 90.0F})
        Box("line", {}, {240, 0.2F, 1}, Coloured(engine::kWhite))->GetNode().SetPosition({0, 0, z});
    ShowAnimators models;
    const auto home = Coloured(engine::Color(0.85F, 0.1F, 0.1F));
    const auto away = Coloured(engine::Color(0.1F, 0.2F, 0.9F));
    const auto referee = Coloured(engine::Color(0.1F, 0.1F, 0.1F));
    // Slots 0 to 10 are the home side, 11 to 21 the away side and 22 to 24 the three referees.
    // Slot 13 gives side 1, place 2 and player id 14; slot 23 gives referee 1.
    for (int slot = 0; slot < 25; ++slot) {
        const int side = slot / 11;
        const auto id = side < 2 ? DreyG2FileLoad::GetPlayerShowId(slot + 1, side, slot % 11)
                                 : DreyG2FileLoad::GetRefereeShowId(slot - 22);
        models[id] = StickFigure(side == 0 ? home : side == 1 ? away : referee);
    }
    const auto ball = Box("ball", {}, engine::Vector3(1.4F), Coloured(engine::kWhite));
    const auto filming = ball->GetNode().AddComponent<DreyBallCamera>();
    filming->IsBeginPlay = true;

    matchtest::LoadPackaged(*assets, played.stream);
    const auto goal = played.goals.front().timeStamp;
    ASSERT_TRUE(loader.OnDealSimMatch(goal - 12, &ball->GetNode(), models, true, true));
    // Steps one frame before rendering, so that the components can act on what OnDealSimMatch has
    // just set.
    support::StepFrames(1);
    camera->Render();
    const auto picture = engine::ReadBack(*camera->targetTexture);
    support::WritePicture("sample_match", picture);
    // More than 40 pixels of each shirt colour are wanted, which shows that players of both teams
    // are in view.
    EXPECT_GT(support::CountPixels(picture, engine::Color(0.85F, 0.1F, 0.1F), 12), 40);
    EXPECT_GT(support::CountPixels(picture, engine::Color(0.1F, 0.2F, 0.9F), 12), 40);
}

// Takes the whole path: models are written for the server and for the package under one key, the
// players are built from them, and the match is then played with the result.
TEST_F(SampleMatch, PlaysWithTheBuiltPlayers) {
    PrepareTheViewer();
    DreyG2Datas::InitJointNameInfo();
    const support::TemporaryFolder serverFolder;
    const support::TemporaryFolder contentFolder;
    const support::TemporaryFolder cache;
    ZornSample::WriteServerModels(serverFolder.Path(), kTestSectionKey, 1);
    ZornSample::WritePackagedModels(contentFolder.Path(), kTestSectionKey);
    PackageFolder(*assets, contentFolder.Path());
    // Downloads are saved inside the temporary cache folder, not in the place the program would
    // use otherwise.
    DreyPlayerDLRes::ModelBaseSavePath = (cache / "models").string();
    DreyPlayerNetDLMgr::Instance().StartOnceHandler();
    // Declared after the folders and therefore destroyed before them, so the server is gone by the
    // time the folder it serves is removed.
    support::LoopbackServer server;
    server.ServeFolder("/", serverFolder.Path());
    DreyPlayerDLTools::ModelBaseUrl = server.Url("");

    // The squad comes home side first, then the away side and the referees: slot for slot the stream's order.
    const auto squad = ZornSample::MakeSquad(1);
    ASSERT_EQ(squad.size(), 25U);
    ShowAnimators models;
    std::vector<engine::Ref<Node>> nodes;
    for (std::size_t slot = 0; slot < squad.size(); ++slot) {
        auto model = Node::Create("Player" + std::to_string(squad[slot].showId));
        // The skeleton comes first, then the default base, then the request to build.
        // BeginMakePlayer just starts the work; the finished ids are collected further down.
        ZornSample::Footballer::BuildSkeleton(*model);
        ASSERT_TRUE(DreyPlayerDLRes::AddModelBaseDefault(model));
        ASSERT_TRUE(DreyPlayerDLRes::BeginMakePlayer(squad[slot].showId, model, squad[slot].look));
        nodes.push_back(model);
    }
    int built = 0;
    // Each poll takes finished ids until a negative one says that there are none for now. The
    // inner loop relies on an id being handed out once, and built lives outside the lambda so that
    // it adds up over the polls.
    ASSERT_TRUE(support::RunUntil([&] {
        for (auto id = DreyPlayerDLRes::GetDealFinishPlayerId(true); id >= 0;
             id = DreyPlayerDLRes::GetDealFinishPlayerId(true))
            ++built;
        return built == 25;
    }));
    for (std::size_t slot = 0; slot < nodes.size(); ++slot) {
        // The models are in metres, the pitch in the stream's units.
        nodes[slot]->SetLocalScale(engine::Vector3(1 / DreyG2FileLoad::PositionScale));
        // Animators are added once all 25 players are built, and under their show ids, which is
        // how the loader is given them.
        models[squad[slot].showId] = nodes[slot]->AddComponent<DreyAnimator>();
    }

    engine::Screen().displaySize = {1280, 720};
    // A light for the built players; the box figures did without one because their material is
    // unlit.
    engine::Node::Create("Sun")->AddComponent<engine::Light>()->GetNode().SetEulerAngles({50, 120, 0});
    const auto camera = Node::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->GetNode().AddComponent<CameraStackMono>();
    camera->farClip = 2000;
    camera->background = engine::Color(0.35F, 0.55F, 0.8F);
    Box("pitch", {}, {240.1F, 0.1F, 361.2F}, Coloured(engine::Color(0.2F, 0.55F, 0.2F)))
        ->GetNode()
        .SetPosition({0, -0.05F, 0});
    const auto ball = Box("ball", {}, engine::Vector3(0.8F), Coloured(engine::kWhite));
    const auto filming = ball->GetNode().AddComponent<DreyBallCamera>();
    filming->IsBeginPlay = true;

    matchtest::LoadPackaged(*assets, played.stream);
    const auto goal = played.goals.front().timeStamp;
    ASSERT_TRUE(loader.OnDealSimMatch(goal - 12, &ball->GetNode(), models, true, true));
    support::StepFrames(1);
    const auto picture = engine::CaptureScreen();
    support::WritePicture("sample_match_players", picture);
    // Close by, the players keep their shapes as they run.
    filming->IsBeginPlay = false;
    camera->GetNode().SetPosition(ball->GetNode().Position() + engine::Vector3(-22, 5, 0));
    camera->GetNode().LookAt(ball->GetNode().Position() + engine::Vector3(0, 2.5F, 0));
    camera->fieldOfView = 30;
    support::StepFrames(1);
    support::WritePicture("sample_match_close", engine::CaptureScreen());
    // Fails on a picture of nothing but grass; a single pixel of another colour is enough to pass.
    // The look of the players is left to the written pictures.
    EXPECT_LT(support::CountPixels(picture, engine::Color(0.2F, 0.55F, 0.2F), 10), picture.Width() * picture.Height());
}

}  // namespace
}  // namespace Game
