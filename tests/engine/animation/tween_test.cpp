/*
 * Checks easing curves, tweens and the two smoothing helpers by comparing results with values
 * worked out by hand. A test starts a tween on a new node, advances the loop by a known time with
 * StepSeconds or StepFrames, then reads the node back. Midway values are compared with a
 * tolerance, while final tween positions are mostly compared exactly, because a finished tween
 * must land on its target.
 */
#include "engine/animation/easing.h"
#include "engine/animation/motion.h"
#include "engine/animation/tween.h"
#include "engine/loop/time.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace engine {
namespace {

using support::StepFrames;
using support::StepSeconds;
using testing::FloatNear;

TEST(Ease, RunsFromZeroToOneInEveryForm) {
    // InOutFlash bounds the loop, so an enumerator placed after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(i), 0), 0, 1e-5);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(i), 1), 1, 1e-5);
    }
    struct Case {
        Ease ease;
        float half;
    };
    // The halves follow from the formulas: InQuad is 0.5 * 0.5 = 0.25, OutQuad is 1 - 0.25 = 0.75,
    // InSine is 1 - cos(45°) = 0.29289. InBack dips below zero before it rises.
    for (const auto& [ease, half] :
         {Case{Ease::Linear, 0.5F}, Case{Ease::InQuad, 0.25F}, Case{Ease::OutQuad, 0.75F}, Case{Ease::InOutCubic, 0.5F},
          Case{Ease::InSine, 0.29289F}, Case{Ease::OutBounce, 0.765625F}, Case{Ease::InBack, -0.0876975F}}) {
        EXPECT_NEAR(Evaluate(ease, 0.5F), half, 1e-4) << static_cast<int>(ease);
    }
    // OutBack passes its goal and comes back, so callers of Evaluate cannot rely on a result
    // within 0 to 1.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7F), 1);
    EXPECT_EQ(EaseNamed("outback"), Ease::OutBack);
    EXPECT_EQ(EaseNamed("Bouncy"), std::nullopt);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Tween, MovesFromWhereItStandsWhenItsDelayIsOver) {
    Node& node = *Node::Create("Box");
    bool completed = false;
    const auto tween = tweens::LocalMove(node, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5F).OnComplete([&] {
        completed = true;
    });
    // At 0.4 s the tween still waits, so the move to x = 2 becomes its start. Half of its second
    // after the delay, x is 2 + (10 - 2) * 0.5 = 6; a start taken at creation would give 5.
    StepSeconds(0.4);
    node.SetLocalPosition({2, 0, 0});
    StepSeconds(0.1);
    StepSeconds(0.5);
    EXPECT_NEAR(node.LocalPosition().x, 6, 0.05);
    EXPECT_TRUE(tween.IsActive());
    StepSeconds(0.6);
    EXPECT_EQ(node.LocalPosition(), Vector3(10, 0, 0));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST(Tween, EasesOutByDefault) {
    Node& node = *Node::Create("Box");
    tweens::LocalMoveY(node, 100, 1);
    // No ease is set, so OutQuad applies: 100 * (1 - 0.5 * 0.5) = 75, where a linear tween would
    // be at 50.
    StepSeconds(0.5);
    EXPECT_NEAR(node.LocalPosition().y, 75, 1);
}

TEST(Tween, KillByTargetStopsOrCompletes) {
    Node& node = *Node::Create("Box");
    int completions = 0;
    tweens::Scale(node, Vector3(3), 1).OnComplete([&] { ++completions; });
    tweens::LocalMoveX(node, 5, 1).OnComplete([&] { ++completions; });
    const auto other = tweens::LocalMoveX(*Node::Create("Other"), 5, 1);
    StepFrames(1);
    // The count covers the tweens of this node alone; the one on "Other" is not among them.
    EXPECT_EQ(tweens::Kill(node), 2);
    const Vector3 scale = node.LocalScale();
    StepSeconds(1);
    EXPECT_EQ(node.LocalScale(), scale);
    EXPECT_EQ(completions, 0);
    // This one ended because its second ran out, not through Kill.
    EXPECT_FALSE(other.IsActive());

    tweens::LocalMoveX(node, 7, 1).OnComplete([&] { ++completions; });
    // Completing jumps to the end value and runs the callback inside Kill, before another frame is
    // stepped.
    EXPECT_EQ(tweens::Kill(node, true), 1);
    EXPECT_EQ(node.LocalPosition().x, 7);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, EndsQuietlyWithItsTarget) {
    const auto node = Node::Create("Box");
    bool completed = false;
    const auto tween = tweens::Move(*node, {1, 1, 1}, 1).OnComplete([&] { completed = true; });
    DestroyNow(node);
    StepSeconds(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
}

TEST(Tween, TurnsTheShortWayAndLooksAtTargets) {
    Node& node = *Node::Create("Box");
    // From 170 to -170 the short way is 20 degrees, with 180 in the middle. Blending the plain
    // numbers would pass through 0 instead.
    node.SetLocalEulerAngles({0, 170, 0});
    tweens::LocalRotate(node, {0, -170, 0}, 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(node.LocalEulerAngles().y, 180, 0.1);

    Node& watcher = *Node::Create("Watcher");
    tweens::LookAt(watcher, {10, 0, 0}, 1);
    StepSeconds(1.1);
    EXPECT_NEAR(glm::dot(watcher.Forward(), kRight), 1, 1e-4);
}

TEST(Tween, ShakesAroundItsStartAndReturns) {
    Node& node = *Node::Create("Camera");
    node.SetLocalPosition({1, 2, 3});
    tweens::ShakePosition(node, 1, {1, 1, 0});
    float farthest = 0;
    // Forty frames of 0.025 s span the whole second of the shake. The strength {1, 1, 0} has
    // length 1.414, hence the upper bound of 1.5, and leaves z alone.
    for (int i = 0; i < 40; ++i) {
        StepFrames(1, 0.025);
        farthest = std::max(farthest, glm::length(node.LocalPosition() - Vector3(1, 2, 3)));
        EXPECT_LE(node.LocalPosition().z, 3.0001F);
    }
    EXPECT_GT(farthest, 0.3F);
    EXPECT_LT(farthest, 1.5F);
    StepFrames(2);
    EXPECT_EQ(node.LocalPosition(), Vector3(1, 2, 3));
}

TEST(Tween, DelaysCallsAndRunsUnscaledWhenAsked) {
    int calls = 0;
    tweens::Delay(0.3F, [&] { ++calls; });
    float value = 0;
    tweens::Value(0, 10, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetUnscaledTime();
    // At scale 0 the delayed call stands still while the unscaled tween reaches 10 * 0.5 = 5. The
    // 0.3 s delay starts to count once the scale is back at 1.
    Time::SetScale(0);
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(value, 5, 0.3);
    Time::SetScale(1);
    StepSeconds(0.4);
    EXPECT_EQ(calls, 1);
}

TEST(SmoothDamp, ArrivesWithoutOvershooting) {
    float position = 0;
    float velocity = 0;
    float highest = 0;
    for (int i = 0; i < 200; ++i) {
        position = SmoothDamp(position, 10, velocity, 0.3F, 0.02F);
        highest = std::max(highest, position);
    }
    EXPECT_NEAR(position, 10, 1e-3);
    EXPECT_LE(highest, 10);

    // SmoothDamp keeps its state in the caller's velocity, so what the run above left there would
    // leak into this call.
    velocity = 0;
    EXPECT_NEAR(SmoothDamp(0, 10, velocity, 1, 0.1F, 5), 0.5F * 0.1F * 5 * 0.35F, 0.3F);

    Vector3 place(0);
    Vector3 speed(0);
    for (int i = 0; i < 100; ++i) place = SmoothDamp(place, {3, 4, 0}, speed, 0.2F, 0.02F);
    EXPECT_NEAR(glm::length(place - Vector3(3, 4, 0)), 0, 1e-3);
}

TEST(SpringMover, PullsHardAtFirstAndSwitchesOffOnArrival) {
    Node& node = *Node::Create("Map");
    int finished = 0;
    SpringMover& mover = SpringMover::Begin(node, {0, 0, 100}, 13);
    mover.onFinished = [&] { ++finished; };
    StepFrames(1, 0.1);
    // The share covered in one frame is 1 - exp(-speed * time): with 13 * 0.1 = 1.3 that is about
    // 72.7 of 100.
    EXPECT_NEAR(node.LocalPosition().z, 100 * (1 - std::exp(-1.3F)), 0.01);
    StepSeconds(3);
    EXPECT_EQ(node.LocalPosition(), Vector3(0, 0, 100));
    // The mover disables itself but stays on the node, so the reference is still valid here.
    EXPECT_FALSE(mover.Enabled());
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace engine
