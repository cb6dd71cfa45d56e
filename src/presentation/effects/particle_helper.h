#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Game {

/// Sits on an effect object and lets its user tint the effect's sprites and scale it. Main thread only.
class ParticleHelper : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<ParticleHelper>& type);

    /// Tints each of `spriteRenders` that still exists.
    void SetColor(const engine::Color& col);
    void SetLocalScale(const engine::Vector3& scale);

    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenders;
};

/// How long an effect lasts, as its author gave it.
class ParticleDuration : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<ParticleDuration>& type);

    float particleDuration = 0;
};

/// Plays its particle system only while the renderer on the same node is in some camera's view.
class ParticleVisable : public engine::Component, public engine::VisibilityListener {
public:
    static void Describe(runtime::TypeBuilder<ParticleVisable>& type);

    void OnBecameVisible() override { SetPlaying(true); }
    void OnBecameInvisible() override { SetPlaying(false); }

    engine::Ref<engine::ParticleSystem> ps;

protected:
    void OnStarted() override { SetPlaying(false); }

private:
    void SetPlaying(bool enable);

    bool mEnable = true;
};

}  // namespace Game
