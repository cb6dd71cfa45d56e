/*
 * Runs the city's animated components through simulated time and checks where they stand at chosen
 * moments. The fixtures build a small node tree, add the component and set its timings;
 * support::StepSeconds then advances time, and the checks fall a little before or after a phase
 * should end. The steps within a test add up, so changing one shifts the later checks. Components
 * that act as soon as they are enabled are set up on an inactive node and then switched on.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "matchview/city/camera_container.h"
#include "matchview/city/city_air_plane.h"
#include "matchview/city/city_block_load_tree.h"
#include "matchview/city/tween_position_ex.h"
#include "presentation/camera/camera_stack.h"
#include "support/frames.h"
#include "support/near.h"

namespace Game {
namespace {

using engine::Node;
using engine::Vector3;

class Trees : public testing::Test {
protected:
    Trees() {
        block = Node::Create("block");
        // The trees exist before the component is added; it is given no list and gathers treelist
        // from the block's children.
        for (int i = 0; i < 3; ++i) Node::Create("tree", block);
        trees = block->AddComponent<CityBlockLoadTree>();
        trees->delay = 0.5F;
    }

    [[nodiscard]] bool AllAt(float scale) const {
        // all_of is true for an empty list, so this says something only once trees were found. The
        // first test checks that there are three.
        return std::ranges::all_of(trees->treelist,
                                   [&](const auto& tree) { return tree->LocalScale() == Vector3(scale); });
    }

    engine::Ref<Node> block;
    engine::Ref<CityBlockLoadTree> trees;
    int hidden = 0;
};

TEST_F(Trees, GrowOnlyWhenShown) {
    EXPECT_EQ(trees->treelist.size(), 3U);
    support::StepSeconds(1);
    EXPECT_TRUE(AllAt(0));
    trees->OnDelayShow();
    // 0.4 seconds is inside the delay of 0.5. One second later, at 1.4 in total, the delay and the
    // whole growth have to be over, which leaves at most 0.9 seconds for the growth.
    support::StepSeconds(0.4);
    EXPECT_TRUE(AllAt(0));
    support::StepSeconds(1);
    EXPECT_TRUE(AllAt(1));
}

TEST_F(Trees, ShrinkAfterTheirDelayAndSayWhenTheyBegin) {
    trees->OnShow();
    trees->OnDelayHide([this] { ++hidden; });
    support::StepSeconds(0.4);
    EXPECT_EQ(hidden, 0);
    support::StepSeconds(0.2);
    // The callback marks the start of the shrinking, not its end: at 0.6 seconds it has run once
    // while the trees are not yet all at zero. By 1.7 seconds they are.
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(AllAt(0));
    support::StepSeconds(1.1);
    EXPECT_TRUE(AllAt(0));
}

TEST_F(Trees, StayAsTheyAreWhenTheHideIsCanceledOrTheBlockIsInactive) {
    trees->OnShow();
    trees->OnDelayHide([this] { ++hidden; });
    support::StepSeconds(0.2);
    // Showing again at 0.2 seconds, before the delay of 0.5 is up, drops the pending hide together
    // with its callback.
    trees->OnShow();
    support::StepSeconds(2);
    EXPECT_TRUE(AllAt(1));

    block->SetActive(false);
    // A hide asked of an inactive block is dropped, not put off: making the block active again
    // does not start it. The count of 0 at the end covers both hides.
    trees->OnDelayHide([this] { ++hidden; });
    block->SetActive(true);
    support::StepSeconds(2);
    EXPECT_TRUE(AllAt(1));
    EXPECT_EQ(hidden, 0);
}

class Aircraft : public testing::Test {
protected:
    Aircraft() {
        const auto node = Node::Create("aircraft");
        plane = node->AddComponent<CityAirPlaneCtrl>();
        plane->idlePlane = Node::Create("idle", node);
        plane->flightPlane = Node::Create("flight", node);
        plane->pos = {1, 5, 1};
        plane->upTime = 1;
        plane->idleTime = 1;
        plane->delayTime = 2;
    }

    [[nodiscard]] const Vector3& Position() const { return plane->GetNode().LocalPosition(); }

    engine::Ref<CityAirPlaneCtrl> plane;
};

TEST_F(Aircraft, ClimbsTurnsBackLandsAndRestsWithoutWaypoints) {
    // Added up, the checks fall at 1.9, 3.05, 4.05, 5.05, 5.5, 6.1 and 7.05 seconds. The wait ends
    // at 2, the climb of 2 units at 3, the half turn at 4, the descent at 5 and the rest at 6,
    // when num goes up.
    support::StepSeconds(1.9);
    EXPECT_EQ(Position(), Vector3(1, 5, 1));
    support::StepSeconds(1.15);
    EXPECT_THAT(Position(), support::Near(Vector3(1, 7, 1), 0.01F));
    support::StepSeconds(1);
    EXPECT_THAT(plane->GetNode().LocalEulerAngles(), support::Near(Vector3(0, 180, 0), 0.1F));
    support::StepSeconds(1);
    EXPECT_THAT(Position(), support::Near(Vector3(1, 5, 1), 0.01F));
    support::StepSeconds(0.45);
    EXPECT_EQ(plane->num, 0);
    support::StepSeconds(0.6);
    EXPECT_EQ(plane->num, 1);
    // The second flight climbs at once.
    support::StepSeconds(0.95);
    // Less than a second has passed since num went up, so there was no room for another delayTime
    // of 2: the delay applies to the first flight alone.
    EXPECT_THAT(Position(), support::Near(Vector3(1, 7, 1), 0.01F));
}

TEST_F(Aircraft, FliesToEachWaypointInTurn) {
    const auto waypoint = Node::Create("waypoint")->AddComponent<CityAirPlaneConf>();
    waypoint->point = &waypoint->GetNode();
    // As high as the climb reaches, 5 + 2 = 7, so the flight to it is level and runs along x only.
    waypoint->point->SetPosition({11, 7, 1});
    waypoint->time = 2;
    plane->airPlanePoint = {waypoint};
    plane->delayTime = 0;
    support::StepSeconds(2.05);
    // Without a delay, the climb takes the first second and the turn the next, so the plane now
    // faces +x. It covers 10 units in 2 seconds, starting at 2: at 3.05 seconds x is 1 + 10 * 1.05
    // / 2 = 6.25, and at 4.1 it has arrived.
    EXPECT_THAT(plane->GetNode().Forward(), support::Near(Vector3(1, 0, 0), 0.05F));
    support::StepSeconds(1);
    EXPECT_THAT(Position(), support::Near(Vector3(6.25F, 7, 1), 0.2F));
    support::StepSeconds(1.05);
    EXPECT_THAT(Position(), support::Near(Vector3(11, 7, 1), 0.01F));
    EXPECT_EQ(plane->index, 1);
}

TEST_F(Aircraft, StaysStillWithoutBothPlanes) {
    plane->flightPlane = nullptr;
    support::StepSeconds(4);
    // Not even pos is applied: the node stays at the origin instead of (1, 5, 1).
    EXPECT_EQ(Position(), Vector3());
}

TEST(TweenPositionEx, SlidesInWhenEnabledAndStopsWhenDisabled) {
    const auto node = Node::Create("panel");
    node->SetActive(false);
    const auto tween = node->AddComponent<TweenPositionEx>();
    tween->from = {0, -100, 0};
    tween->delay = 0.2F;
    node->SetActive(true);
    // The start position is taken as soon as the node becomes active, without waiting for the
    // delay.
    EXPECT_EQ(node->LocalPosition(), tween->from);
    support::StepSeconds(1);
    EXPECT_THAT(node->LocalPosition(), support::Near(Vector3()));

    node->SetActive(false);
    node->SetActive(true);
    // Disabled at 0.1 seconds, inside the delay of 0.2, the tween must not go on by itself: the
    // panel stays where enabling put it.
    support::StepSeconds(0.1);
    node->SetActive(false);
    support::StepSeconds(1);
    EXPECT_EQ(node->LocalPosition(), tween->from);
}

TEST(CameraContainer, SetsUpTheStacksCameraWithAFreshDragCamera) {
    const auto stackNode = Node::Create("stack");
    stackNode->SetLocalPosition({5, 5, 5});
    const auto camera = stackNode->AddComponent<engine::Camera>();
    const auto stack = stackNode->AddComponent<CameraStackMono>();
    stack->FrontCamera = Node::Create("front")->AddComponent<engine::Camera>();
    const auto old = stackNode->AddComponent<MapDraggableCamera>();

    const auto node = Node::Create("container");
    // The settings below have to be in place before the container becomes active and applies them.
    // It is given no stack either, and must find the CameraStackMono on a node unrelated to its
    // own.
    node->SetActive(false);
    const auto container = node->AddComponent<CameraContainer>();
    container->Rotation = {60, 0, 0};
    container->FieldOfView = 40;
    container->IsOpenFrontCamera = false;
    container->momentumAmount = 50;
    container->dragEffect = DragEffect::MomentumAndSpring;
    node->SetActive(true);

    EXPECT_EQ(stackNode->LocalPosition(), Vector3());
    EXPECT_THAT(stackNode->LocalEulerAngles(), support::Near(Vector3(60, 0, 0)));
    EXPECT_EQ(camera->fieldOfView, 40);
    EXPECT_EQ(camera->farClip, 580);
    EXPECT_FALSE(stack->FrontCamera->GetNode().ActiveSelf());
    // The Ref turns false once its component is destroyed, so the old drag camera was removed and
    // not reconfigured. GetComponent then returns the new one, which carries the container's
    // settings.
    EXPECT_FALSE(old);
    const auto drag = stackNode->GetComponent<MapDraggableCamera>();
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->momentumAmount, 50);
    EXPECT_EQ(drag->dragEffect, DragEffect::MomentumAndSpring);
}

TEST(CameraContainer, DoesNothingWithoutACameraStack) {
    // The container is added to an active node with no stack set up here; it has to survive that
    // as a live component.
    const auto node = Node::Create("container");
    EXPECT_TRUE(node->AddComponent<CameraContainer>());
}

}  // namespace
}  // namespace Game
