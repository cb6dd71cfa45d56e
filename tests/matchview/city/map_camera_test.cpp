/*
 * Checks how dragging moves the map camera and how it comes to rest. The fixture hangs a camera
 * over the ground at height 800, and the tests feed `Press`, `Drag` and `Press(false)` to the drag
 * component by hand, stepping frames where glide, spring or frame rate need time to act. A drag
 * moves the camera against the finger, release leaves a momentum that fades, and a bound check can
 * correct the place. The last two tests cover the helper for points behind the camera and the
 * interface camera that follows the map's.
 */
#include <gmock/gmock.h>

#include "engine/animation/motion.h"
#include "engine/device/screen.h"
#include "engine/loop/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "matchview/city/map_camera_util.h"
#include "matchview/city/map_draggable_camera.h"
#include "matchview/city/three_d_ui_camera.h"
#include "support/frames.h"
#include "support/near.h"

namespace Game {
namespace {

using engine::Node;
using engine::Vector2;
using engine::Vector3;

/// A camera 30 units above the city's ground, looking straight down.
class MapCamera : public testing::Test {
protected:
    MapCamera() {
        engine::Screen().displaySize = {200, 100};
        const auto node = Node::Create("camera");
        node->SetLocalPosition(kStart);
        node->SetLocalEulerAngles({90, 0, 0});
        camera = node->AddComponent<engine::Camera>();
        drag = node->AddComponent<MapDraggableCamera>();
    }

    /// Where a point of the ground shows at the camera's present place.
    [[nodiscard]] Vector2 ScreenOf(const Vector3& ground) const {
        const auto point = camera->WorldToScreenPoint(ground);
        return {point.x, point.y};
    }

    [[nodiscard]] Vector3 Position() const { return camera->GetNode().LocalPosition(); }

    /// Presses, drags by `steps` equal movements from `from`, and releases.
    void Swipe(Vector2 from, Vector2 step, int steps) {
        // A drag belongs between the two presses. The first event has no delta, as the finger has
        // just landed, and the frame after each event gives the movement a duration from which
        // momentum can build.
        drag->Press(true);
        for (int i = 0; i <= steps; ++i) {
            drag->Drag({.position = from + step * static_cast<float>(i), .delta = i == 0 ? Vector2() : step});
            support::StepFrames();
        }
        drag->Press(false);
    }

    static inline const Vector3 kStart{0, 830, 0};
    engine::Ref<engine::Camera> camera;
    engine::Ref<MapDraggableCamera> drag;
};

TEST_F(MapCamera, KeepsTheGroundUnderTheFingerAtItsHeight) {
    const auto from = ScreenOf({0, 800, 0});
    const auto to = ScreenOf({10, 800, 0});
    // The way back from the screen must land on the same ground point, or the map would slip under
    // the finger.
    EXPECT_THAT(MapCameraUtil::GetWorldPos(*camera, false, to.x, to.y), support::Near(Vector3(10, 800, 0), 1e-3F));

    drag->Press(true);
    drag->Drag({.position = from});
    // With smoothing on, the first event just marks where the finger took hold of the ground and
    // moves nothing.
    EXPECT_EQ(Position(), kStart);
    drag->Drag({.position = to, .delta = to - from});
    // The ground point 10 to the right must come under the finger, so the camera moves 10 to the
    // left.
    EXPECT_THAT(Position(), support::Near(Vector3(-10, 830, 0), 1e-3F));
}

TEST_F(MapCamera, StartsADragWithoutSmoothingWhereTheFingerWasAMomentAgo) {
    drag->smoothDragStart = false;
    const auto from = ScreenOf({0, 800, 0});
    const auto to = ScreenOf({10, 800, 0});
    // The second press shows that release clears the state of the drag. Both screen points stay
    // usable, because a sideways move of the camera keeps the distance between them at 10 on the
    // ground.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        const auto before = Position();
        drag->Press(true);
        // Without smoothing the first event counts in full: the finger is taken to come from
        // `position - delta`, which is `from`.
        drag->Drag({.position = to, .delta = to - from});
        EXPECT_THAT(Position(), support::Near(before - Vector3(10, 0, 0), 1e-3F));
        drag->Press(false);
    }
}

TEST_F(MapCamera, GlidesAfterReleaseAndComesToRest) {
    Swipe({100, 50}, {4, 0}, 5);
    const auto released = Position();
    support::StepFrames();
    const auto glided = Position();
    // The finger moved right, so the camera moved left, and the glide must go on in that
    // direction.
    EXPECT_LT(glided.x, released.x);
    EXPECT_TRUE(support::StepUntil([&] { return glm::length(drag->currentMomentum()) < 1e-3F; }));
    const auto rest = Position();
    support::StepFrames(10);
    EXPECT_THAT(Position(), support::Near(rest, 1e-3F));
    // Compared exactly, since neither drag nor glide may change the height.
    EXPECT_EQ(rest.y, kStart.y);
}

TEST_F(MapCamera, StopsAtOnceAfterDragsTooSmallToCount) {
    // Five steps of 0.02 make a tenth of a pixel in all, too little to count as a drag.
    Swipe({100, 50}, {0.02F, 0}, 5);
    // Set after the release so that there is something to glide with; the camera staying put shows
    // that it was thrown away.
    drag->SetCurrentMomentum({50, 0});
    const auto released = Position();
    support::StepFrames(3);
    EXPECT_EQ(Position(), released);
}

TEST_F(MapCamera, DecaysAtTheSameRateWhateverTheFrames) {
    Vector2 velocity(1, 0);
    (void)MapDraggableCamera::SpringDampen(velocity, 12, 0.1F);
    // `SpringDampen` lowers the velocity it is given. Strength 12 over 0.1 s leaves about 0.30 of
    // it, close to e to the power of -1.2.
    EXPECT_NEAR(velocity.x, 0.30F, 0.001F);

    Vector2 once(10, 0);
    Vector2 inSteps(10, 0);
    const auto whole = MapDraggableCamera::SpringDampen(once, 12, 0.2F);
    const auto first = MapDraggableCamera::SpringDampen(inSteps, 12, 0.1F);
    const auto second = MapDraggableCamera::SpringDampen(inSteps, 12, 0.1F);
    // The returned offsets add up: two steps of 0.1 s travel as far as one of 0.2 s, so the glide
    // does not depend on the frame rate.
    EXPECT_THAT(whole, support::Near(first + second));

    Vector2 slow(10, 0);
    Vector2 slower(10, 0);
    // A step of 2 s gives the same as one of 1 s, so a long stall cannot throw the camera far.
    EXPECT_EQ(MapDraggableCamera::SpringDampen(slow, 12, 2), MapDraggableCamera::SpringDampen(slower, 12, 1));
}

TEST_F(MapCamera, GoesWhereTheBoundCheckSends) {
    int asked = 0;
    // Counts the calls and always answers true, which means that the place is allowed.
    drag->ConstrainCameraPos = [&](Vector3&) { return ++asked > 0; };
    Swipe({100, 50}, {4, 0}, 3);
    support::StepFrames(20);
    EXPECT_GT(asked, 0);
    // False says that no correction was needed.
    EXPECT_FALSE(drag->ConstrainToBounds(true));

    // The check writes back a position; the camera goes as far the other way.
    drag->ConstrainCameraPos = [](Vector3& position) {
        position.x += 2;
        return false;
    };
    const auto before = Position();
    EXPECT_TRUE(drag->ConstrainToBounds(true));
    EXPECT_THAT(Position(), support::Near(before - Vector3(2, 0, 0)));

    drag->dragEffect = DragEffect::MomentumAndSpring;
    // With the spring effect the correction is spread over frames, so the target is worked out
    // before the press and release that set it off.
    const auto sprung = Position() - Vector3(2, 0, 0);
    drag->Press(true);
    drag->Press(false);
    EXPECT_TRUE(support::StepUntil([&] { return glm::distance(Position(), sprung) < 1e-3F; }, 200));
}

TEST_F(MapCamera, RunsAtTheMovingFrameRateWhileTheMapMoves) {
    drag->NormalFps = 30;
    drag->MoveFps = 60;
    support::StepFrames();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    drag->Press(true);
    // The event has no delta, so no glide is left after release and the very next frame can fall
    // back to 30.
    drag->Drag({.position = {100, 50}});
    support::StepFrames();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    drag->Press(false);
    support::StepFrames();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
}

TEST_F(MapCamera, TellsWhetherAPointLiesBehindIt) {
    const auto ui = Node::Create("interface")->AddComponent<engine::Camera>();
    // Starts with the opposite of the expected answer, so a call that left it unwritten would
    // fail.
    bool behind = true;
    (void)MapCameraUtil::GetScreenPosEx(*camera, *ui, {0, 800, 0}, behind);
    EXPECT_FALSE(behind);
    (void)MapCameraUtil::GetScreenPosEx(*camera, *ui, {0, 900, 0}, behind);
    // The camera looks down from 830, so a point at 900 is 70 units behind it.
    EXPECT_TRUE(behind);
}

TEST_F(MapCamera, HasTheInterfaceCameraFollowItAFrameAfterItsCreation) {
    // The follower is given no target; the tag is what lets it find this camera.
    camera->GetNode().tag = "MainCamera";
    camera->fieldOfView = 35;
    const auto follower = Node::Create("3d interface");
    follower->AddComponent<engine::Camera>();
    const auto follow = follower->AddComponent<ThreeDUICamera>();
    support::StepFrames(2);
    EXPECT_EQ(follow->TargetCamera, camera);
    // The static `Camera3D` is the follower's own camera, not the one it follows.
    EXPECT_EQ(&ThreeDUICamera::Camera3D->GetNode(), follower.Get());
    EXPECT_THAT(follower->Position(), support::Near(kStart));
    EXPECT_EQ(ThreeDUICamera::Camera3D->fieldOfView, 35);
}

}  // namespace
}  // namespace Game
