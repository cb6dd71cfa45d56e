/*
 * Checks the camera that films the ball and the buttons of the viewer's panel. The fixture sets up
 * a main camera and a ball with one child, and `PlaceBall` moves the ball and steps a frame, after
 * which the tests read the camera's place, angles and field of view. Filming starts once
 * `IsBeginPlay` is set. The panel tests press its buttons and read the loader's flags, the time
 * scale or the panel's own position.
 */
#include <gmock/gmock.h>

#include "engine/loop/time.h"
#include "matchview/playback/ball_camera.h"
#include "matchview/playback/g2_file_load.h"
#include "presentation/camera/camera_stack.h"
#include "support/frames.h"

namespace Game {
namespace {

using engine::Node;
using engine::Vector3;
using engine::Vector4;

class BallCamera : public testing::Test {
protected:
    // The frame stepped here lets the component react to the new place; without it the tests would
    // read the camera as it was before the move.
    void PlaceBall(const Vector3& position) {
        ball->SetPosition(position);
        support::StepFrames(1);
    }

    engine::Ref<engine::Camera> camera = Node::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::Ref<CameraStackMono> stack = camera->GetNode().AddComponent<CameraStackMono>();
    engine::Ref<Node> ball = Node::Create("ball");
    // Takes `ball` as its parent, so it must be declared after it.
    engine::Ref<Node> marker = Node::Create("marker", ball);
    engine::Ref<DreyBallCamera> filming = ball->AddComponent<DreyBallCamera>();
};

TEST_F(BallCamera, TakesTheStationOfTheBallsPlaceOnThePitch) {
    // `angles` holds the rotation about x, y and z, then the field of view, in the order of
    // `BlendedRotationAndFov()`.
    struct Row {
        Vector3 ball;
        Vector3 position;
        Vector4 angles;
    };
    // The stations lie at 0 and ±120.05 along x and at 0 and ±180.6 along z. The row with x 300
    // expects the same as 120.05, so a ball beyond the last station is held to it.
    const std::vector<Row> rows{
        {{0, 0, 0}, {-166.6F, 76, -3.7F}, {25.074F, 90, 0, 26}},
        {{120.05F, 0, 0}, {-105.9F, 65.7F, -5.3F}, {25.563F, 90, 0, 26}},
        {{300, 0, 0}, {-105.9F, 65.7F, -5.3F}, {25.563F, 90, 0, 26}},
        {{-120.05F, 0, 0}, {-221.7F, 77.8F, -3.4F}, {28.085F, 90, 0, 26}},
        {{0, 0, 180.6F}, {-167.9F, 81.2F, 131.3F}, {26.272F, 83.709F, 0, 26}},
        {{0, 0, -180.6F}, {-167.9F, 81.2F, -131.3F}, {26.272F, 96.291F, 0, 26}},
        {{120.05F, 0, 180.6F}, {-110.2F, 68.7F, 138.8F}, {25.563F, 84.556F, 0, 26}},
        {{-120.05F, 0, -180.6F}, {-215.1F, 68.9F, -136.6F}, {26.272F, 96.291F, 0, 26}},
    };
    filming->IsBeginPlay = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.ball.x) + ", " + testing::PrintToString(row.ball.z));
        PlaceBall(row.ball);
        const auto placed = camera->GetNode().Position();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(placed[axis], row.position[axis], 1e-3);
        for (int angle = 0; angle < 4; ++angle)
            EXPECT_NEAR(filming->BlendedRotationAndFov()[angle], row.angles[angle], 1e-3);
        EXPECT_FLOAT_EQ(camera->fieldOfView, 26);
    }
}

TEST_F(BallCamera, BlendsBetweenStationsAndStaysStillWhileOff) {
    // 60.025 is half of 120.05, so the blend is even: x comes to (-166.6 - 105.9) / 2 = -136.25.
    PlaceBall({60.025F, 0, 0});
    EXPECT_EQ(camera->GetNode().Position(), Vector3(0)) << "Off until play begins.";
    filming->IsBeginPlay = true;
    // Placed at the same spot again for the sake of the frame, the first one with filming on.
    PlaceBall({60.025F, 0, 0});
    EXPECT_NEAR(camera->GetNode().Position().x, (-166.6F - 105.9F) / 2, 1e-3);
    EXPECT_NEAR(camera->GetNode().EulerAngles().x, (25.074F + 25.563F) / 2, 1e-2);
}

TEST_F(BallCamera, ShowsTheBallsChildrenOnlyNearThePitchAndTurnsModelsTowardIt) {
    const auto model = Node::Create("keeper");
    model->SetPosition({10, 0, 10});
    filming->rotateModel = {model};
    filming->IsBeginPlay = true;
    // The limit lies above 131.9 and not above 132, some 12 units beyond the last station.
    PlaceBall({131.9F, 0, 0});
    EXPECT_TRUE(marker->ActiveSelf());
    PlaceBall({132, 0, 0});
    EXPECT_FALSE(marker->ActiveSelf());
    PlaceBall({0, 0, 0});
    // The ball at the origin and the model at x 10, z 10 lie on a diagonal, hence 45 degrees.
    support::StepSeconds(0.2);
    EXPECT_NEAR(model->EulerAngles().y, 45, 1e-3);

    engine::DestroyNow(marker);
    const auto lonely = Node::Create("other ball")->AddComponent<DreyBallCamera>();
    const auto other = Node::Create("other");
    // Off to the side along x, this model would show a turn in its yaw if it got one.
    other->SetPosition({10, 0, 0});
    lonely->rotateModel = {other};
    lonely->IsBeginPlay = true;
    support::StepSeconds(0.5);
    EXPECT_EQ(other->EulerAngles(), Vector3(0)) << "A ball without children turns nothing.";
}

TEST(ViewerControls, SetTheLoadersFlagsAndTheTimeScale) {
    auto& panel = *Node::Create("panel")->AddComponent<DreyControlMono>();
    auto& loader = DreyG2FileLoad::Instance();
    // The button toggles: the first press pauses and the second resumes.
    panel.OnClickPause();
    EXPECT_TRUE(loader.IsPausePlay);
    panel.OnClickPause();
    EXPECT_FALSE(loader.IsPausePlay);
    panel.OnClickSetTimeScaleLow();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.1F);
    // Puts the scale back to 1 after the tenth set above, so that time runs normally again.
    panel.OnClickSetTimeScaleNor();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
    panel.OnClickBack();
    EXPECT_TRUE(loader.IsEndPlay);
}

TEST(ViewerControls, SlideTheirNodeAlongXUntilPressedAgain) {
    // The `Ref` is a temporary, so the test counts on the node living on without it.
    auto& panel = *Node::Create("panel")->AddComponent<DreyControlMono>();
    panel.OnClickBeginMove();
    support::StepFrames(30);
    const float moved = panel.GetNode().Position().x;
    // A lower bound is enough: it shows movement without fixing a speed.
    EXPECT_GT(moved, 1);
    panel.OnClickBeginMove();
    support::StepFrames(30);
    EXPECT_FLOAT_EQ(panel.GetNode().Position().x, moved);
}

}  // namespace
}  // namespace Game
