/*
 * Simulates particles on the CPU and builds the meshes that show particles and trails. Play starts
 * or resumes a system, and OnFrame then calls Simulate while the state is Playing: it ages and
 * moves the living particles, drops the expired ones, and emits new ones through EmitFor, Emit and
 * Spawn. A system whose emission has ended stays Playing until its last particle is gone.
 * ParticleRenderer reads the particles of the system on its own node and turns them into quads
 * facing the camera. TrailRenderer is independent of both and records the positions of its node.
 */
#include "engine/animation/particle_system.h"

#include <cmath>
#include <numbers>

#include "engine/loop/time.h"
#include "engine/math/values.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "runtime/numbers.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81F;

/// Bursts and the rate beyond this in one step are dropped, so that a long stall does not flood the screen.
constexpr float kLongestEmission = 1;

// An empty or reversed range gives its minimum and draws nothing from the generator; the
// distribution itself requires the minimum not to exceed the maximum.
float Pick(std::mt19937& random, const RandomRange& range) {
    if (range.max <= range.min) return range.min;
    return std::uniform_real_distribution<float>(range.min, range.max)(random);
}

// A height and an angle, both drawn evenly, spread the directions evenly over the sphere. Drawing
// two angles instead would crowd them at the poles.
Vector3 RandomDirection(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(-1, 1);
    const float z = unit(random);
    const float angle = std::uniform_real_distribution<float>(0, 2 * std::numbers::pi_v<float>)(random);
    const float r = std::sqrt(std::max(0.0F, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

void ParticleSystem::Describe(runtime::TypeBuilder<ParticleSystem>& type) {
    type.Base<Component>()
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startLifetimeMultiplier", &ParticleSystem::startLifetimeMultiplier)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("randomSeed", &ParticleSystem::randomSeed);
}

template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    if (!withChildren) return action(*this);
    // Systems on inactive nodes are reached as well, so Play, Stop and the others change their
    // state too.
    for (const auto& system : GetNode().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        if (system) action(*system);
    }
}

// A paused system goes on where it was, with its clock and particles untouched. One that is still
// emitting is left alone. Any other starts over, and particles left from an earlier run stay alive
// beside the new ones.
void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.mState == State::Paused) {
            system.mState = State::Playing;
            return;
        }
        if (system.mState == State::Playing && system.mEmitting) return;
        system.mState = State::Playing;
        system.mEmitting = true;
        system.mTime = 0;
        system.mDelayLeft = system.startDelay;
        system.mOwedParticles = 0;
        // Seeding again at each start makes a run repeat the same sequence of random numbers.
        system.mRandom.seed(system.randomSeed);
        // Bursts at the very start come out at once.
        system.EmitFor(-1, 0);
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.mState == State::Playing) system.mState = State::Paused;
    });
}

// Without `clear` the particles live out their time, so the state remains Playing until Simulate
// finds none left. A paused system with particles starts moving again for the same reason.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(withChildren, [clear](ParticleSystem& system) {
        system.mEmitting = false;
        if (clear) system.mParticles.clear();
        system.mState = system.mParticles.empty() ? State::Stopped : State::Playing;
    });
}

// Emission and state stay as they are, so a system that is emitting fills up again.
void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.mParticles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

// A paused system counts as alive as long as it emits or has particles.
bool ParticleSystem::IsAlive(bool withChildren) {
    bool alive = false;
    ForEachSystem(withChildren, [&](ParticleSystem& system) {
        alive |= system.mState != State::Stopped && (system.mEmitting || !system.mParticles.empty());
    });
    return alive;
}

// `endColor` is a factor on the particle's own color and not the final color: a channel that
// starts at 0.5 with an end of 0.5 arrives at 0.25.
Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    return particle.color * Lerp(kWhite, endColor, t);
}

// `endSize` is a factor too: a particle of size 2 with an end of 0.5 has size 1.5 half-way through
// its life.
float ParticleSystem::SizeOf(const Particle& particle) const {
    const float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const float size = particle.size * Lerp(1.0F, endSize, t);
    // In local space the particle grows with its node. The length of the node's X axis in the
    // world stands for the scale, so different scales on the other axes have no effect.
    return simulationSpace == SimulationSpace::Local ? size * glm::length(Vector3(GetNode().LocalToWorld()[0])) : size;
}

Vector3 ParticleSystem::ToWorld(const Vector3& position) const {
    return simulationSpace == SimulationSpace::Local ? GetNode().TransformPoint(position) : position;
}

void ParticleSystem::OnStarted() {
    // Starts this system alone; systems on child nodes have their own `playOnAwake`.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnFrame() {
    if (mState == State::Playing) Simulate(Time::Delta());
}

// The living particles are moved before new ones are made, so a particle begins with age 0 and
// first moves in the following step.
void ParticleSystem::Simulate(float seconds) {
    const float step = std::max(seconds * simulationSpeed, 0.0F);
    const Vector3 fall(0, -kGravity * gravityModifier, 0);
    // Local particles are stored in the node's space, so the downward pull is turned into that
    // space to remain downward in the world.
    const Vector3 gravity =
        simulationSpace == SimulationSpace::Local ? MultiplyVector(GetNode().WorldToLocal(), fall) : fall;
    for (Particle& particle : mParticles) {
        particle.age += step;
        // The velocity is updated first and the position uses the new value. From rest, with a
        // gravity modifier of 1, a step of 0.1 gives a velocity of -0.981 and a drop of 0.0981.
        particle.velocity += gravity * step;
        particle.position += particle.velocity * step;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (mEmitting) {
        float left = step;
        // The delay uses up only its part of the step: with 0.04 left to wait and a step of 0.1,
        // the other 0.06 already emits.
        if (mDelayLeft > 0) {
            const float waited = std::min(left, mDelayLeft);
            mDelayLeft -= waited;
            left -= waited;
        }
        // A cycle without length is kept out, as the remainder below needs a divisor other than
        // zero.
        if (left > kLongestEmission && duration > 0) {
            // The cycles go on through a stall, but only its last stretch emits.
            const float skipped = left - kLongestEmission;
            left = kLongestEmission;
            if (loop) {
                // With a duration of 2, a time of 1.5 and a step of 3, 2 seconds are skipped: the
                // remainder of 3.5 by 2 is 1.5, and the last second is emitted from there.
                mTime = std::fmod(mTime + skipped, duration);
            } else if (mTime + skipped >= duration) {
                mTime = duration;
                mEmitting = false;
            } else {
                mTime += skipped;
            }
        }
        // Cuts the step at the ends of the cycles, so that each cycle passes over its own bursts
        // even when one step covers several cycles.
        while (left > 0 && mEmitting) {
            const float span = std::min(left, duration - mTime);
            EmitFor(mTime, mTime + span);
            mTime += span;
            left -= span;
            if (mTime >= duration) {
                if (!loop) {
                    mEmitting = false;
                } else {
                    // Every cycle begins with the bursts at its start, as the first one did.
                    mTime = 0;
                    EmitFor(-1, 0);
                }
            }
            // A cycle without length takes nothing off the step, so without this the loop of a
            // looping system would never end.
            if (duration <= 0) break;
        }
    }
    // From here on OnFrame no longer simulates, until Play is called again.
    if (!mEmitting && mParticles.empty()) mState = State::Stopped;
}

// Covers the times after `from` up to and including `to`. Neighboring ranges therefore emit a
// burst on their border once. A burst at 0 would fall outside the first range of a cycle, which is
// why callers pass -1 and 0 at its start; a negative `from` leaves the rate out.
void ParticleSystem::EmitFor(float from, float to) {
    if (to > from && from >= 0) {
        mOwedParticles += std::max(rateOverTime, 0.0F) * (to - from);
        // A rate from a file can owe more than an int counts; what the system cannot hold is never made, nor owed.
        const float owed = std::min(mOwedParticles, static_cast<float>(maxParticles));
        const int whole = runtime::TruncateTo(owed);
        // The fraction is carried over, so that low rates still emit. A rate of 8 in steps of
        // 0.0625 owes 0.5 after the first step and makes one particle in every second.
        mOwedParticles = owed - static_cast<float>(whole);
        Emit(whole);
    }
    for (const Burst& burst : bursts) {
        if (burst.time > from && burst.time <= to) Emit(burst.count);
    }
}

// Chooses a start and a direction in the node's space, with the cone opening along Z. When the
// system is full, the particle is dropped without drawing random numbers.
void ParticleSystem::Spawn() {
    if (std::ssize(mParticles) >= maxParticles) return;
    Vector3 origin(0);
    Vector3 direction(0, 0, 1);
    switch (shape) {
        case EmitterShape::Point: direction = RandomDirection(mRandom); break;
        case EmitterShape::Sphere:
            direction = RandomDirection(mRandom);
            // The cube root fills the volume evenly, as half the radius encloses only an eighth of
            // it: a draw of 0.125 lands at half the radius. Without it the particles would crowd
            // at the center.
            origin = direction * shapeRadius * std::cbrt(std::uniform_real_distribution<float>(0, 1)(mRandom));
            break;
        case EmitterShape::Cone: {
            const float angle = std::uniform_real_distribution<float>(0, 2 * std::numbers::pi_v<float>)(mRandom);
            // The square root does the same for a disc, where a draw of 0.25 lands at half the
            // radius.
            const float reach = std::sqrt(std::uniform_real_distribution<float>(0, 1)(mRandom));
            const Vector3 across(std::cos(angle) * reach, std::sin(angle) * reach, 0);
            origin = across * shapeRadius;
            // The tangent grows without bound towards 90 degrees, hence the limit of 89.
            const float spread = std::tan(glm::radians(std::clamp(shapeAngle, 0.0F, 89.0F)));
            // The tilt grows with the distance from the axis. At the center a particle flies
            // straight ahead, and at the rim it leaves at the full angle: 45 degrees give a spread
            // of 1, as much sideways as forward.
            direction = Normalized(Vector3(across.x * spread, across.y * spread, 1));
            break;
        }
    }
    Particle particle;
    // The lower bound gives every particle a positive lifetime, even when the range or the
    // multiplier is zero. The order of these draws matters: changing it gives the same seed a
    // different look.
    particle.lifetime = std::max(Pick(mRandom, startLifetime) * startLifetimeMultiplier, 1e-3F);
    particle.velocity = direction * Pick(mRandom, startSpeed);
    particle.size = Pick(mRandom, startSize);
    particle.color = startColor;
    particle.position = origin;
    // Converted once, at birth, so that later movements of the node leave the particle where it
    // is. Local particles stay in the node's space and are converted in ToWorld when drawn.
    if (simulationSpace == SimulationSpace::World) {
        particle.position = GetNode().TransformPoint(origin);
        particle.velocity = MultiplyVector(GetNode().LocalToWorld(), particle.velocity);
    }
    mParticles.push_back(particle);
}

ParticleRenderer::ParticleRenderer() { materials = {Material::Default(shaders::kSprite)}; }

void ParticleRenderer::Describe(runtime::TypeBuilder<ParticleRenderer>& type) { type.Base<Renderer>(); }

// Without a particle system on the node the bounds are just the node's position.
Bounds ParticleRenderer::WorldBounds() const {
    const auto system = GetNode().GetComponent<ParticleSystem>();
    Bounds bounds{GetNode().Position(), {}};
    if (!system) return bounds;
    for (const Particle& particle : system->Particles()) {
        // A quad turns with the camera, and its corners lie about 0.71 of its size from the
        // center, so the size is given for all three axes.
        bounds.Encapsulate({system->ToWorld(particle.position), Vector3(system->SizeOf(particle))});
    }
    return bounds;
}

// Rebuilds the mesh on each call, because the corners depend on the viewer's camera as well as on
// the particles.
void ParticleRenderer::Geometry(const Viewer& viewer, Draw& draw) {
    const auto system = GetNode().GetComponent<ParticleSystem>();
    if (!system) return;
    const Matrix4 view = viewer.camera.GetNode().LocalToWorld();
    // The first two columns of the camera's matrix are its right and up axes in the world;
    // normalizing removes the camera's scale, which would otherwise stretch the quads.
    const Vector3 right = Normalized(Vector3(view[0]));
    const Vector3 up = Normalized(Vector3(view[1]));
    mMesh.Edit([&](MeshData& mesh) {
        mesh.Clear();
        for (const Particle& particle : system->Particles()) {
            const Vector3 center = system->ToWorld(particle.position);
            const float half = system->SizeOf(particle) / 2;
            const Color color = system->ColorOf(particle);
            // Taken before the corners are added, so that it is the index of the first of them.
            const auto first = static_cast<std::uint32_t>(mesh.positions.size());
            // Lower left, upper left, upper right, lower right, the same order as the texture
            // coordinates below.
            mesh.positions.insert(mesh.positions.end(), {center + (-right - up) * half, center + (-right + up) * half,
                                                         center + (right + up) * half, center + (right - up) * half});
            mesh.uv.insert(mesh.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
            mesh.colors.insert(mesh.colors.end(), 4, color);
            mesh.AddQuadIndices(first);
        }
    });
    // The draw holds only a pointer, so the mesh is a member and outlives this call.
    draw.mesh = &mMesh;
}

TrailRenderer::TrailRenderer() { materials = {Material::Default(shaders::kLine)}; }

void TrailRenderer::Describe(runtime::TypeBuilder<TrailRenderer>& type) {
    type.Base<Renderer>()
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("tileLength", &TrailRenderer::tileLength);
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{GetNode().Position(), {}};
    for (const Point& point : mPoints) bounds.Encapsulate({point.position, {}});
    // The points lie on the middle line of the ribbon; the larger width leaves room for its sides.
    bounds.extents += std::max(startWidth, endWidth);
    return bounds;
}

void TrailRenderer::OnLateFrame() {
    const float now = Time::Now();
    // Runs even when the trail is not emitting, so that what is left of it still disappears point
    // by point.
    std::erase_if(mPoints, [&](const Point& point) { return now - point.born >= time; });
    if (!emitting) return;
    const Vector3 here = GetNode().Position();
    // Measures from the last recorded point and not from the last frame, so slow movement adds up:
    // at 0.04 a frame and a minimum of 0.1, the third frame records a point. New points go to the
    // end, which keeps the list in order of age.
    if (mPoints.empty() || glm::distance(mPoints.back().position, here) >= minVertexDistance) {
        mPoints.push_back({here, now});
    }
}

void TrailRenderer::Geometry(const Viewer& viewer, Draw& draw) {
    // Newest first, so that the start of the style lies at the node.
    mPath.clear();
    // The node has usually moved on since the last recorded point; its present position closes
    // that gap.
    if (emitting) mPath.push_back(GetNode().Position());
    for (auto point = mPoints.rbegin(); point != mPoints.rend(); ++point) {
        // Repeated positions are left out, since a piece of ribbon without length has no
        // direction.
        if (mPath.empty() || mPath.back() != point->position) mPath.push_back(point->position);
    }
    mMesh.Edit([&](MeshData& mesh) {
        mesh.Clear();
        AppendRibbon(mesh, mPath, *this, viewer);
    });
    draw.mesh = &mMesh;
}

}  // namespace engine
