#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace engine {

/// A number drawn evenly between two bounds; equal bounds give a constant.
struct RandomRange {
    float min = 0;
    float max = 0;
};

/// Where particles are born and which way they leave: from a point in all directions, from a sphere outwards, or from
/// the base of a cone that opens along the node's z axis.
enum class EmitterShape { Point, Sphere, Cone };

/// Whether living particles stay where they were born when the node moves, or go along with it.
enum class SimulationSpace { World, Local };

struct Particle {
    Vector3 position;  ///< In the system's simulation space.
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = kWhite;
};

/// Emits and moves particles, which its node's ParticleRenderer draws. It runs in scaled time; a non-looping system
/// stops emitting after its duration and stops once its particles have died. Main thread only.
///
/// The children of Play, Pause and Stop are the particle systems below the node, at any depth, active or not.
class ParticleSystem : public Component {
public:
    static void Describe(runtime::TypeBuilder<ParticleSystem>& type);

    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    RandomRange startLifetime{5, 5};
    float startLifetimeMultiplier = 1;
    RandomRange startSpeed{5, 5};
    RandomRange startSize{1, 1};
    Color startColor = kWhite;

    /// What the colour and the size come to at the end of a particle's life, as factors of their start.
    Color endColor = kWhite;
    float endSize = 1;

    /// Of the world's gravity, 9.81 downwards.
    float gravityModifier = 0;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    /// Plays before the first frame after the component is made.
    bool playOnAwake = true;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    /// Particles a second, and bursts of `count` at `time` into each cycle.
    float rateOverTime = 10;
    struct Burst {
        float time = 0;
        int count = 0;
    };
    std::vector<Burst> bursts;

    EmitterShape shape = EmitterShape::Cone;
    float shapeRadius = 1;
    float shapeAngle = 25;  ///< Of a cone, in degrees from its axis.

    /// The same seed gives the same particles.
    std::uint32_t randomSeed = 0;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);

    /// Stops emitting; the particles that live go on to their end, unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);

    /// Emits `count` particles at once, playing or not.
    void Emit(int count);

    [[nodiscard]] bool IsPlaying() const { return mState == State::Playing; }
    [[nodiscard]] bool IsPaused() const { return mState == State::Paused; }
    [[nodiscard]] bool IsStopped() const { return mState == State::Stopped; }

    /// Emitting or with living particles, here or, with `withChildren`, below.
    [[nodiscard]] bool IsAlive(bool withChildren = true);

    /// Seconds into the present cycle.
    [[nodiscard]] float Time() const { return mTime; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(mParticles.size()); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return mParticles; }

    /// The particles' colour and size in the world now, by their age. In the local space sizes scale with the node,
    /// as places do.
    [[nodiscard]] Color ColorOf(const Particle& particle) const;
    [[nodiscard]] float SizeOf(const Particle& particle) const;

    /// From the simulation space to the world.
    [[nodiscard]] Vector3 ToWorld(const Vector3& position) const;

    /// Moves on by `seconds`, as a frame does.
    void Simulate(float seconds);

protected:
    void OnStarted() override;

private:
    enum class State { Stopped, Playing, Paused };

    void OnFrame() override;
    template <class Action>
    void ForEachSystem(bool withChildren, Action action);
    void Spawn();
    void EmitFor(float from, float to);

    std::vector<Particle> mParticles;
    std::mt19937 mRandom;
    State mState = State::Stopped;
    bool mEmitting = false;
    float mTime = 0;
    float mDelayLeft = 0;
    float mOwedParticles = 0;
};

/// Draws the particles of the system on its node as squares that face the camera. It starts with a shared material of
/// the "Sprite" shader.
class ParticleRenderer : public Renderer {
public:
    ParticleRenderer();
    static void Describe(runtime::TypeBuilder<ParticleRenderer>& type);

    [[nodiscard]] Bounds WorldBounds() const override;

protected:
    void Geometry(const Viewer& viewer, Draw& draw) override;

private:
    Mesh mMesh;
};

/// Draws a ribbon behind its node as it moves: each point lives for `time` seconds, and the ribbon thins and fades from
/// the node towards its oldest point. It starts with a shared material of the "Line" shader.
class TrailRenderer : public Renderer, public RibbonStyle {
public:
    TrailRenderer();
    static void Describe(runtime::TypeBuilder<TrailRenderer>& type);

    float time = 5;
    float minVertexDistance = 0.1F;
    bool emitting = true;

    /// Forgets the ribbon.
    void Clear() { mPoints.clear(); }

    [[nodiscard]] Bounds WorldBounds() const override;

protected:
    void Geometry(const Viewer& viewer, Draw& draw) override;

private:
    struct Point {
        Vector3 position;
        float born = 0;
    };

    void OnLateFrame() override;

    std::vector<Point> mPoints;
    std::vector<Vector3> mPath;
    Mesh mMesh;
};

}  // namespace engine
