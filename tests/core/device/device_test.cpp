/*
 * Checks path and URL building, the notch query and a component that follows another node. The
 * tests set the global application and screen state first, or place a node, and then read what the
 * utilities make of it.
 */
#include <gmock/gmock.h>

#include "core/device/path_utils.h"
#include "core/device/scene_components.h"
#include "core/utility/plugin_tool.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "support/frames.h"
#include "support/near.h"

namespace Zorn::Core {
namespace {

TEST(PathUtils, GivesPlainPathsOnAndroidAndUrlsElsewhere) {
    Game::PathUtils::Initialize();
    EXPECT_EQ(Game::PathUtils::GetPlayerDataUrl("a.txt"), Game::PathUtils::GetPlayerDataPath("a.txt"));
    engine::Application().platform = engine::Platform::Windows;
    // The platform has changed, so Initialize has to run again before the URLs are read.
    Game::PathUtils::Initialize();
    EXPECT_THAT(Game::PathUtils::GetPlayerDataUrl("a.txt"), testing::StartsWith("file:///"));
    EXPECT_EQ(Game::PathUtils::GetLocalDataUrl("x/y"), "file://x/y");
}

TEST(PluginTool, AsksTheDevelopersPluginForTheNotch) {
    engine::Screen().orientation = engine::ScreenOrientation::LandscapeLeft;
    engine::Screen().safeInsets = {30, 0, 0, 0};
    auto& tool = PluginTool::Instance();
    EXPECT_TRUE(tool.Initialize());
    EXPECT_FALSE(tool.GetMobileCPUInfo().empty());
    // The first inset is reported as the notch length in this orientation; with all insets zero
    // the answer is -1, not 0.
    EXPECT_EQ(tool.GetNotchLength(), 30);
    engine::Screen().safeInsets = {};
    EXPECT_EQ(tool.GetNotchLength(), -1);
}

TEST(TransformFollow, FollowsItsTargetWithOffsets) {
    const auto target = engine::Node::Create("Target");
    target->SetLocalPlacement({1, 2, 3}, engine::Euler({0, 30, 0}), {2, 3, 4});
    const auto follower = engine::Node::Create("Follower")->AddComponent<TransformFollow>();
    follower->IsFollowPos = follower->IsFollowRotate = follower->IsFollowScale = true;
    follower->PositionOffset = {1, 1, 1};
    follower->RotateOffset = {0, 10, 0};
    follower->ScaleOffset = 0.5f;
    // A frame passes while the follower has no target, which it must tolerate.
    support::StepFrames();
    follower->Target = target;
    support::StepFrames();
    const auto& node = follower->GetNode();
    EXPECT_THAT(node.Position(), support::Near(engine::Vector3(3, 4, 5)));
    // The offset is added to the target's angle: 30 + 10 = 40 degrees.
    EXPECT_NEAR(node.EulerAngles().y, 40, 1e-3);
    // Scale is multiplied by its offset: (2, 3, 4) by 0.5 gives (1, 1.5, 2).
    EXPECT_THAT(node.LocalScale(), support::Near(engine::Vector3(1, 1.5f, 2)));
}

}  // namespace
}  // namespace Zorn::Core
