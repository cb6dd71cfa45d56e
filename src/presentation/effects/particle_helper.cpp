/*
 * Carries out the small requests made of an effect object: tinting its sprites, scaling its node,
 * and playing or pausing a particle system as the node's renderer comes into view or leaves it.
 */
#include "presentation/effects/particle_helper.h"

#include "engine/animation/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace Game {

void ParticleHelper::Describe(runtime::TypeBuilder<ParticleHelper>& type) {
    type.Base<engine::Component>().Field("spriteRenders", &ParticleHelper::spriteRenders);
}

void ParticleHelper::SetColor(const engine::Color& col) {
    for (const auto& sprite : spriteRenders) {
        if (sprite) sprite->color = col;
    }
}

void ParticleHelper::SetLocalScale(const engine::Vector3& scale) { GetNode().SetLocalScale(scale); }

void ParticleDuration::Describe(runtime::TypeBuilder<ParticleDuration>& type) {
    type.Base<engine::Component>().Field("particleDuration", &ParticleDuration::particleDuration);
}

void ParticleVisable::Describe(runtime::TypeBuilder<ParticleVisable>& type) {
    type.Base<engine::Component>().Field("ps", &ParticleVisable::ps);
}

void ParticleVisable::SetPlaying(bool enable) {
    // mEnable starts true, so the SetPlaying(false) of OnStarted gets through and pauses. Without
    // a system nothing is noted, so a later call still acts.
    if (!ps || enable == mEnable) return;
    mEnable = enable;
    if (enable) {
        ps->Play(true);
    } else {
        ps->Pause(true);
    }
}

}  // namespace Game
