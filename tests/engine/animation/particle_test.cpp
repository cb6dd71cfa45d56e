/*
 * Checks particle systems by counting live particles after simulated time, and particles and
 * trails as drawn by counting coloured pixels. Puff sets up and starts a system whose speed, size
 * and lifetime are fixed, so that counts can be worked out by hand. Tests that change a setting
 * which matters at birth stop the system, clear it and play it again, since the first burst has
 * already come out.
 */
#include "../render/stage.h"
#include "engine/animation/particle_system.h"
#include "engine/render/renderer.h"
#include "support/frames.h"

namespace engine::stage {
namespace {

using support::CountPixels;
using support::StepFrames;
using support::StepSeconds;

/// A burst of `count` still particles of side 10 at the node, which live for a second.
ParticleSystem& Puff(Node& node, int count) {
    // Lower and upper bounds are equal, which leaves nothing to chance. Play comes last, when the
    // settings are in place, and emits the burst at time 0 at once: callers count particles
    // without stepping a frame. Its false leaves child systems alone.
    auto& system = *node.AddComponent<ParticleSystem>();
    system.rateOverTime = 0;
    system.bursts = {{0, count}};
    system.startSpeed = {0, 0};
    system.startSize = {10, 10};
    system.startLifetime = {1, 1};
    system.startColor = kRed;
    system.shape = EmitterShape::Point;
    system.duration = 2;
    system.loop = false;
    system.playOnAwake = false;
    system.Play(false);
    return system;
}

TEST(ParticleSystem, EmitsByRateAndBurstsAndStopsWhenAllHaveDied) {
    auto& system = Puff(*Node::Create("Smoke"), 5);
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_TRUE(system.IsPlaying());
    system.rateOverTime = 10;
    system.bursts.push_back({1.5F, 3});
    // Half a second at 10 a second adds 5 to the first 5, which live until 1.
    StepSeconds(0.5);
    EXPECT_EQ(system.ParticleCount(), 5 + 5);
    // At 1.7 the first burst has died. The rate's particles of the last second, 10, remain, with
    // the 3 of the burst at 1.5.
    StepSeconds(1.2);
    EXPECT_EQ(system.ParticleCount(), 10 + 3);
    // At 2.1 the duration of 2 is over and nothing new comes, but the system counts as alive until
    // its last particle dies, at about 3.
    StepSeconds(0.4);
    EXPECT_TRUE(system.IsAlive());
    const int left = system.ParticleCount();
    StepSeconds(0.2);
    EXPECT_LT(system.ParticleCount(), left);
    StepSeconds(1);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsStopped());
}

TEST(ParticleSystem, ALoopBurstsAtTheStartOfEveryCycle) {
    auto& system = Puff(*Node::Create("Fireworks"), 3);
    system.loop = true;
    system.duration = 1;
    system.startLifetime = {10, 10};
    // Puff has already played its burst under the old settings. The second argument removes those
    // particles, so that the count starts from none.
    system.Stop(false, true);
    system.Play(false);
    // Bursts at 0, 1 and 2 give 9, and a lifetime of 10 keeps them there.
    StepSeconds(2.5);
    EXPECT_EQ(system.ParticleCount(), 9);
}

TEST(ParticleSystem, AfterAStallEmitsForItsLastSecondOnly) {
    auto& system = Puff(*Node::Create("Smoke"), 0);
    system.rateOverTime = 10;
    system.loop = true;
    system.duration = 1.5F;
    system.startLifetime = {100, 100};
    // One long step emits for one second only, 10 particles and not 102. The clock still runs in
    // full: 10.25 less six cycles of 1.5 is 1.25.
    system.Simulate(10.25F);
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_NEAR(system.Time(), 1.25F, 1e-4);
}

TEST(ParticleSystem, ARateBeyondWhatItHoldsFillsItAndGoesOn) {
    // A rate comes from a file: what it owes may pass what an int counts.
    for (const float rate : {1e6F, 1e30F}) {
        SCOPED_TRACE(rate);
        auto& system = Puff(*Node::Create("Spray"), 0);
        system.maxParticles = 50;
        system.rateOverTime = rate;
        StepFrames(2);
        EXPECT_EQ(system.ParticleCount(), 50);
        // Nor does it owe those that it could not hold.
        system.rateOverTime = 0;
        // Longer than the lifetime of 1, so the 50 die. Were the surplus still owed, it would fill
        // their places.
        StepSeconds(1.5);
        EXPECT_EQ(system.ParticleCount(), 0);
    }
}

TEST(ParticleSystem, PausesAndStopsWithItsChildren) {
    Node& root = *Node::Create("Blast");
    auto& parent = Puff(root, 4);
    auto& child = Puff(*Node::Create("Sparks", root), 2);
    child.loop = true;
    child.rateOverTime = 20;

    // Reaches the child too: despite its rate of 20 it still has 2 after a second, and neither
    // system's particles grow older.
    parent.Pause();
    StepSeconds(1);
    EXPECT_TRUE(child.IsPaused());
    EXPECT_EQ(child.ParticleCount(), 2);
    parent.Play();
    // Just under the lifetime of 1. The parent's 4 are still there only because the pause did not
    // count.
    StepSeconds(0.9);
    EXPECT_EQ(parent.ParticleCount(), 4);
    EXPECT_TRUE(child.IsPlaying());

    // A plain stop ends emission and lets the living particles finish; with true as second
    // argument they go at once.
    parent.Stop();
    const int left = child.ParticleCount();
    StepFrames(1);
    EXPECT_LE(child.ParticleCount(), left);
    EXPECT_TRUE(parent.IsAlive());
    parent.Stop(true, true);
    EXPECT_FALSE(parent.IsAlive());
    EXPECT_TRUE(child.IsStopped());
}

TEST(ParticleSystem, MovesUnderGravityInTheWorldOrWithItsNode) {
    Node& node = *Node::Create("Fountain");
    auto& system = Puff(node, 1);
    system.gravityModifier = 1;
    // Ten steps of 0.01 s under 9.81 give a fall of 0.981 a second.
    StepFrames(10, 0.01);
    EXPECT_NEAR(system.Particles().front().velocity.y, -0.981F, 1e-3);

    system.simulationSpace = SimulationSpace::World;
    // Starts afresh, so that the particle is born in world space. It then stays at x 0 when the
    // node moves to 5.
    system.Stop(false, true);
    system.Play(false);
    node.SetPosition({5, 0, 0});
    EXPECT_NEAR(system.ToWorld(system.Particles().front().position).x, 0, 1e-4);
}

TEST(ParticleRenderer, DrawsEachParticleAsASquareFacingTheCamera) {
    FlatCamera();
    Node& node = *Node::Create("Smoke");
    node.SetPosition({50, 50, 0});
    node.AddComponent<ParticleRenderer>();
    Puff(node, 1);
    const Bitmap picture = CaptureScreen();
    support::WritePicture("particles", picture);
    // A side of 10 covers 100 pixels, and the crop around (50, 50) shows that the square is
    // centred on its node.
    EXPECT_EQ(CountPixels(picture, kRed), 100);
    EXPECT_EQ(CountPixels(picture.Crop({45, 45, 10, 10}), kRed), 100);
}

TEST(ParticleRenderer, GrowsParticlesOfTheLocalSpaceWithTheirNode) {
    FlatCamera();
    Node& node = *Node::Create("Smoke");
    node.SetPosition({50, 50, 0});
    node.SetLocalScale({2, 2, 2});
    node.AddComponent<ParticleRenderer>();
    auto& system = Puff(node, 1);
    // In local space the node's scale of 2 doubles the side: 20 by 20 is 400. In world space,
    // below, the scale does not count and 100 remain.
    EXPECT_EQ(CountPixels(CaptureScreen(), kRed), 400);

    system.simulationSpace = SimulationSpace::World;
    system.Stop(false, true);
    system.Play(false);
    EXPECT_EQ(CountPixels(CaptureScreen(), kRed), 100);
}

TEST(TrailRenderer, LeavesARibbonThatFades) {
    FlatCamera();
    Node& node = *Node::Create("Ball");
    auto& trail = *node.AddComponent<TrailRenderer>();
    trail.time = 0.5F;
    trail.startWidth = trail.endWidth = 4;
    trail.startColor = trail.endColor = kGreen;
    trail.materials = {Paint(kWhite, shaders::kSprite)};
    // Ten units every 0.1 s. A trail of 0.5 s therefore reaches back from 90 to about 40, and the
    // stretch below 30 must be empty again.
    for (int x = 10; x <= 90; x += 10) {
        node.SetPosition({static_cast<float>(x), 50, 0});
        StepFrames(1, 0.1);
    }
    const Bitmap picture = CaptureScreen();
    support::WritePicture("trail", picture);
    // 50 long and 4 wide would be at most 200; the bound leaves room for the part that has faded.
    EXPECT_GT(CountPixels(picture.Crop({40, 45, 50, 10}), kGreen), 120);
    EXPECT_EQ(CountPixels(picture.Crop({0, 45, 30, 10}), kGreen), 0);
    trail.Clear();
    // Keeps a new ribbon from starting after the old one is cleared.
    trail.emitting = false;
    EXPECT_EQ(CountPixels(CaptureScreen(), kGreen), 0);
}

}  // namespace
}  // namespace engine::stage
