/*
 * Shows particle effects inside the UI, sorted above a canvas and clipped to a mask's rectangle.
 * Playing fetches an instance from ParticleManager and puts it under the controller's node; its
 * loaded callback then fills m_RendererList, and only from then on do sorting and clipping have
 * renderers to act on. The controller registers that list with a UIParticleMask, which writes its
 * rectangle into each renderer and repeats this when its node moves. Unloading runs the other way:
 * the sorting offset is taken back while the list still exists, the instance returns to the
 * manager, and the list and mask are dropped.
 */
#include "presentation/effects/ui_particle.h"

#include <cmath>

#include "engine/animation/particle_system.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "presentation/effects/particle_instance.h"
#include "presentation/effects/particle_manager.h"
#include "runtime/log.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

const engine::PropertyId& ClipProperty() {
    static const engine::PropertyId property("_MyClip");
    return property;
}

int UiLayer() {
    static const int layer = engine::layers::Named("UI");
    return layer;
}

}  // namespace

void UIParticleMask::Describe(runtime::TypeBuilder<UIParticleMask>& type) { type.Base<engine::Component>(); }

void UIParticleMask::OnCreated() { _rectTrans = GetNode().GetComponent<engine::UiRect>(); }

void UIParticleMask::OnFrame() {
    auto& node = GetNode();
    if (!node.HasChanged()) return;
    node.ClearChanged();
    // The rectangle must be marked stale before the update, or ClipOne would hand out the old
    // vector again.
    SetDirty();
    UpdateClipArea();
}

void UIParticleMask::Register(const UIParticleController* particle, const Renderers& list) {
    if (!particle || list.empty()) return;
    // Lists are keyed by instance id, so registering again replaces the controller's earlier list
    // instead of adding to it.
    auto& kept = _renders[particle->InstanceId()];
    kept = list;
    ClipOne(kept);
}

void UIParticleMask::UnRegister(const UIParticleController* particle) {
    if (particle) _renders.erase(particle->InstanceId());
}

void UIParticleMask::UpdateClipArea() {
    for (const auto& [id, list] : _renders) ClipOne(list);
}

// The rectangle is read once per change: the first list clipped after SetDirty refreshes the
// shared vector, and the lists after it reuse the result.
void UIParticleMask::ClipOne(const Renderers& list) {
    if (_maskDirty) {
        _maskDirty = false;
        if (_rectTrans) {
            const auto corners = _rectTrans->WorldCorners();
            // Corners 0 and 2 lie opposite each other, so a rectangle from (1, 2) to (5, 4)
            // becomes (1, 2, 5, 4).
            _maskVector4 = {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
        } else {
            _maskVector4 = {0, 0, 0, 0};
        }
    }
    for (const auto& renderer : list) {
        if (renderer) renderer->propertyBlock.SetVector(ClipProperty(), _maskVector4);
    }
}

void UIParticleMask::ClipRevert(const Renderers& list) {
    for (const auto& renderer : list) {
        if (renderer) renderer->propertyBlock.SetVector(ClipProperty(), initVec4);
    }
}

void UIParticleController::Describe(runtime::TypeBuilder<UIParticleController>& type) {
    type.Base<engine::Component>()
        .Field("m_PlayMode", &UIParticleController::m_PlayMode)
        .Field("m_EffectName", &UIParticleController::m_EffectName)
        .Field("m_Canvas", &UIParticleController::m_Canvas)
        .Field("m_ParticleMask", &UIParticleController::m_ParticleMask)
        .Field("m_FindMaskFromParent", &UIParticleController::m_FindMaskFromParent);
}

void UIParticleController::OnStarted() {
    startCalled = true;
    InitParticle();
}

void UIParticleController::InitParticle() {
    // Being enabled before the start does nothing, so the first automatic play waits for
    // OnStarted; later enables pass through here.
    if (!startCalled) return;
    GetSortingLayer();
    if (m_PlayMode == EPlayMode::AutoPlay) Play();
}

void UIParticleController::OnDisabled() {
    // The offset has to be taken back before _sortingLayer is reset below, since the same number
    // that was added must be subtracted.
    if (_sortingLayerSetFlag) SetSortingLayer(true);
    if (m_PlayMode == EPlayMode::AutoPlay) UnLoadEffect();
    _sortingLayer = -1;
}

bool UIParticleController::Play() {
    if (m_EffectName.empty()) return false;
    PlayParticleInstance();
    return true;
}

bool UIParticleController::Play(const std::string& name) {
    if (name.empty()) return false;
    // Asking for the present name keeps the loaded instance and just plays it again.
    if (name != m_EffectName) {
        UnLoadEffect();
        m_EffectName = name;
    }
    PlayParticleInstance();
    return true;
}

void UIParticleController::GetSortingLayer() {
    if (_sortingLayer > 0) return;
    const engine::Canvas* canvas = m_Canvas ? m_Canvas.Get() : GetNode().GetComponentInParent<engine::Canvas>().Get();
    if (!canvas) {
        runtime::LogError("---- Error: has no Canvas ----");
        return;
    }
    // With a canvas order of 5 the offset is 6, and a renderer whose own order is 2 ends at 8.
    // Adding an offset rather than setting one order keeps the effect's renderers in their order
    // among themselves.
    _sortingLayer = canvas->EffectiveSortingOrder() + 1;
}

// The change is relative, so applying it twice would add the offset twice. _sortingLayerSetFlag
// records whether it is currently applied, and callers test it before they revert.
void UIParticleController::SetSortingLayer(bool revert) {
    if (_sortingLayer == -1) return;
    for (const auto& renderer : m_RendererList) {
        if (renderer) renderer->sortingOrder += revert ? -_sortingLayer : _sortingLayer;
    }
    _sortingLayerSetFlag = !revert;
}

void UIParticleController::ReSetSortingLayer() {
    if (_sortingLayerSetFlag) SetSortingLayer(true);
    _sortingLayer = -1;
    GetSortingLayer();
    SetSortingLayer();
}

void UIParticleController::PlayParticleInstance() {
    if (!m_FxInstance) LoadEffect();
    if (!m_FxInstance) return;
    // While the effect is still loading, the renderer list is empty and this only looks up the
    // mask; OnParticleLoadedComplete calls it again with the list filled.
    SetParticleMask();
    m_FxInstance->Play();
    isPlaying = true;
}

void UIParticleController::LoadEffect() {
    m_FxInstance = ParticleManager::Instance().GetParticleInstance(m_EffectName, EParticleType::UI, UiLayer());
    if (!m_FxInstance || m_FxInstance->empty()) return;
    auto& node = m_FxInstance->GetNode();
    node.SetParent(&GetNode(), engine::Keep::LocalPlacement);
    node.ResetLocalPlacement();
    node.SetLayer(UiLayer());
    // The manager hands it out switched off; under the element it is to show.
    node.SetActive(true);
    // The callback is added after the instance has its parent, because it collects renderers by
    // walking this controller's node. The reference covers a controller destroyed before the
    // loading ends.
    const engine::Ref<UIParticleController> self = this;
    m_FxInstance->AddLoadedCallBack([self](ParticleInstance& instance) {
        if (self) self->OnParticleLoadedComplete(instance);
    });
}

void UIParticleController::OnParticleLoadedComplete(ParticleInstance& /*instance*/) {
    // Emptying the list first prevents collecting a renderer twice, and resetting the flag lets
    // SetParticleMask register the new list.
    ClearParticleMask();
    GetNode().ForEachNode([this](engine::Node& node) {
        for (const auto& renderer : node.GetComponents<engine::Renderer>()) {
            if (renderer->SharedMaterial()) m_RendererList.push_back(renderer);
        }
    });
    // A scale set for an earlier effect, or before there was one, holds for this one too.
    ApplyScale(engine::Vector3(mScale));
    SetParticleMask();
    SetSortingLayer();
}

void UIParticleController::UnLoadEffect() {
    if (m_FxInstance) {
        if (_sortingLayerSetFlag) SetSortingLayer(true);
        // The member becomes null as the instance is handed over, so a second unload, such as
        // OnDestroyed after OnDisabled, returns nothing twice.
        ParticleManager::Instance().AddCache(std::exchange(m_FxInstance, nullptr));
    }
    isPlaying = false;
    ClearParticleMask();
}

bool UIParticleController::IsPlayEnd() const { return !m_FxInstance || m_FxInstance->IsEnd(); }

void UIParticleController::ChangeLayer(int layer) {
    for (const auto& renderer : m_RendererList) {
        if (renderer) renderer->GetNode().SetLayer(layer);
    }
}

void UIParticleController::SetScale(float scale) {
    if (std::abs(scale - mScale) < 0.000001F) return;
    mScale = scale;
    ApplyScale(engine::Vector3(scale));
}

void UIParticleController::ApplyScale(const engine::Vector3& scale) {
    if (!m_FxInstance) return;
    m_FxInstance->GetNode().SetLocalScale(scale);
    for (const auto& renderer : m_FxInstance->GetParticleRenderer()) {
        if (renderer && renderer->Enabled() && renderer->SharedMaterial()) renderer->GetNode().SetLocalScale(scale);
    }
}

void UIParticleController::TryGetParticleMask() {
    // The search runs once per effect: its outcome, found or not, moves the flag off its initial
    // value until ClearParticleMask resets it.
    if (actualParticleMask || particleMaskFlag != C_PARTICLE_MASK_INIT) return;
    auto mask = m_ParticleMask;
    if (!mask && m_FindMaskFromParent) {
        const auto& node = GetNode();
        // In an inactive hierarchy the search has to include inactive nodes to see the parents.
        mask = node.ActiveInHierarchy() ? node.GetComponentInParent<UIParticleMask>()
                                        : node.GetComponentInParent<UIParticleMask>(engine::Inactive::Include);
    }
    actualParticleMask = mask;
    particleMaskFlag = mask ? C_HAS_PARTICLE_MASK : C_NO_PARTICLE_MASK;
}

void UIParticleController::SetParticleMask() {
    if (particleMaskFlag == C_PARTICLE_MASK_USED) return;
    TryGetParticleMask();
    // Leaving before the flag becomes USED keeps the way open for the call that comes once
    // renderers exist.
    if (m_RendererList.empty()) return;
    if (actualParticleMask) {
        // Register clips at once, so the mask is marked stale first to make it use its present
        // rectangle.
        actualParticleMask->SetDirty();
        actualParticleMask->Register(this, m_RendererList);
    } else {
        // A renderer that has been used before may still carry the clip vector of an earlier mask,
        // so it is overwritten even without one.
        UIParticleMask::ClipRevert(m_RendererList);
    }
    particleMaskFlag = C_PARTICLE_MASK_USED;
}

void UIParticleController::ClearParticleMask() {
    m_RendererList.clear();
    if (actualParticleMask && particleMaskFlag != C_PARTICLE_MASK_INIT) actualParticleMask->UnRegister(this);
    actualParticleMask = nullptr;
    particleMaskFlag = C_PARTICLE_MASK_INIT;
}

}  // namespace Game
