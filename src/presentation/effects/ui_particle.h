#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class UiRect;
}  // namespace engine

namespace Game {

class ParticleInstance;
class UIParticleController;

/// Clips the effects that register with it to its UI rectangle: each of their renderers gets the world rectangle
/// (left, bottom, right, top) as the shader vector "_MyClip". It reads the rectangle again when its node has moved.
/// Main thread only.
class UIParticleMask : public engine::Component {
public:
    using Renderers = std::vector<engine::Ref<engine::Renderer>>;

    /// What a renderer outside any mask gets.
    static constexpr engine::Vector4 initVec4{-9999, 9999, 9999, -9999};

    static void Describe(runtime::TypeBuilder<UIParticleMask>& type);

    /// Keeps the controller's renderers, in the place of any it gave before, and clips them.
    void Register(const UIParticleController* particle, const Renderers& list);
    void UnRegister(const UIParticleController* particle);

    /// The rectangle is read again at the next clip.
    void SetDirty() { _maskDirty = true; }

    void UpdateClipArea();

    /// Gives each renderer the vector that clips nothing.
    static void ClipRevert(const Renderers& list);

    /// (0, 0, 0, 0) without a rectangle.
    [[nodiscard]] const engine::Vector4& ClipVector() const { return _maskVector4; }

protected:
    void OnCreated() override;
    void OnDestroyed() override { _renders.clear(); }

private:
    void OnFrame() override;
    void ClipOne(const Renderers& list);

    engine::Ref<engine::UiRect> _rectTrans;
    bool _maskDirty = true;
    engine::Vector4 _maskVector4{0, 0, 0, 0};
    std::unordered_map<std::int32_t, Renderers> _renders;
};

/// Shows an effect of the effect manager in the interface: on a UI element it asks for the effect by name, as a UI
/// effect, puts it under itself on the UI layer, sorts its renderers just above the element's canvas, scales it and
/// clips it by a UIParticleMask when it finds one. Main thread only.
class UIParticleController : public engine::Component {
public:
    enum class EPlayMode : std::int32_t {
        Play = 1,      ///< Plays when asked.
        AutoPlay = 2,  ///< Plays when it starts or is enabled, and unloads when it is disabled.
    };

    static constexpr std::int32_t C_PARTICLE_MASK_INIT = 0;
    static constexpr std::int32_t C_NO_PARTICLE_MASK = 1;
    static constexpr std::int32_t C_HAS_PARTICLE_MASK = 2;
    static constexpr std::int32_t C_PARTICLE_MASK_USED = 3;

    static void Describe(runtime::TypeBuilder<UIParticleController>& type);

    /// False without an effect name.
    bool Play();

    /// A name other than the present one first unloads the present effect. False for an empty name.
    bool Play(const std::string& name);

    void Stop() { UnLoadEffect(); }

    /// Uniform; kept for the effects to come as well.
    void SetScale(float scale);

    /// Takes the offset back, reads the canvas's order again and applies the new offset.
    void ReSetSortingLayer();

    /// True without an effect.
    [[nodiscard]] bool IsPlayEnd() const;

    /// Moves the nodes of the effect's renderers to `layer`.
    void ChangeLayer(int layer);

    [[nodiscard]] engine::Node& CacheObj() { return GetNode(); }
    [[nodiscard]] const engine::Ref<ParticleInstance>& Instance() const { return m_FxInstance; }
    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    [[nodiscard]] int SortingOffset() const { return _sortingLayer; }
    [[nodiscard]] engine::Ref<UIParticleMask> MaskInUse() const { return actualParticleMask; }

    EPlayMode m_PlayMode = EPlayMode::Play;
    std::string m_EffectName;
    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<UIParticleMask> m_ParticleMask;
    bool m_FindMaskFromParent = false;

protected:
    void OnEnabled() override { InitParticle(); }
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override { UnLoadEffect(); }

private:
    void InitParticle();
    void GetSortingLayer();
    void SetSortingLayer(bool revert = false);
    void PlayParticleInstance();
    void LoadEffect();
    void UnLoadEffect();
    void OnParticleLoadedComplete(ParticleInstance& instance);
    void TryGetParticleMask();
    void SetParticleMask();
    void ClearParticleMask();
    void ApplyScale(const engine::Vector3& scale);

    float mScale = 1;
    engine::Ref<ParticleInstance> m_FxInstance;
    engine::Ref<UIParticleMask> actualParticleMask;
    UIParticleMask::Renderers m_RendererList;
    bool isPlaying = false;
    bool startCalled = false;
    std::int32_t particleMaskFlag = C_PARTICLE_MASK_INIT;
    int _sortingLayer = -1;
    bool _sortingLayerSetFlag = false;
};

}  // namespace Game
