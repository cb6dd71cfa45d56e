/*
 * Runs one effect from request to hand-back. LoadRes asks ParticleResManager for the object,
 * OnParticleLoaded attaches it, and Clear resets the instance for its next user. Calls made before
 * the object arrives are remembered in fields and applied on attachment, so callers need not wait.
 * ParticleManager keeps the instance on a list by type; a failed load and Clear report back to it
 * so that the lists stay right.
 */
#include "presentation/effects/particle_instance.h"

#include <utility>

#include "engine/animation/particle_system.h"
#include "engine/loop/time.h"
#include "presentation/effects/particle_helper.h"
#include "presentation/effects/particle_manager.h"
#include "presentation/effects/particle_res_manager.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

constexpr float kDefaultDuration = 5;

void SetLayerBelow(engine::Node& node, int layer) {
    node.ForEachNode([layer](engine::Node& each) { each.SetLayer(layer); });
}

}  // namespace

void ParticleInstance::Describe(runtime::TypeBuilder<ParticleInstance>& type) { type.Base<engine::Component>(); }

void ParticleInstance::SetLayer(int layer) {
    if (layer == m_Layer) return;
    m_Layer = layer;
    SetLayerBelow(GetNode(), layer);
}

// A duration set by the caller wins: after SetDuration(false, 2) the answer is 2, even if the main
// system lasts 3.
float ParticleInstance::Duration() const {
    if (m_UseLogicDuration) return m_Duration;
    if (m_MainParticleSystem) return m_MainParticleSystem->duration;
    return kDefaultDuration;
}

float ParticleInstance::StartTime() const {
    return m_MainParticleSystem ? m_MainParticleSystem->startLifetimeMultiplier : 0;
}

const std::vector<engine::Ref<engine::ParticleRenderer>>& ParticleInstance::GetParticleRenderer() {
    if (!mParticleObj) {
        mParticleSystem.clear();
        mRenderersCollected = false;
        return mParticleSystem;
    }
    // A flag of its own, since an effect without renderers leaves the list empty too and would
    // otherwise be searched again on every call.
    if (!mRenderersCollected) {
        mParticleSystem = mParticleObj->GetComponentsInChildren<engine::ParticleRenderer>(engine::Inactive::Include);
        mRenderersCollected = true;
    }
    return mParticleSystem;
}

// The start time and m_Playing are set even without an object: the duration counts from this call,
// and OnParticleLoaded sees from the flag that it has to start the effect.
void ParticleInstance::Play() {
    m_StartTime = engine::Time::Now();
    m_Playing = true;
    if (!mParticleObj) return;
    if (m_MainParticleSystem) m_MainParticleSystem->Play(true);
    for (const auto& trail : mTrailRender) {
        if (trail) trail->Clear();
    }
}

void ParticleInstance::Stop() {
    m_Playing = false;
    if (!mParticleObj) return;
    for (auto index = mTrailRender.size(); index-- > 0;) {
        if (mTrailRender[index]) mTrailRender[index]->Clear();
    }
    if (m_MainParticleSystem) m_MainParticleSystem->Stop(true);
}

void ParticleInstance::SetPostion(const engine::Vector3& pos) { GetNode().SetPosition(pos); }

void ParticleInstance::LookAtTarget(const engine::Vector3& worldPosTarget, bool /*onlyParent*/) {
    if (mParticleObj) mParticleObj->LookAt(worldPosTarget);
}

void ParticleInstance::SetHelperColor(const engine::Color& col) {
    // Kept first, so that ApplyHelper can pass it to an object attached later.
    m_HelpColor = col;
    if (m_PartHelper) m_PartHelper->SetColor(col);
}

void ParticleInstance::SetHelperScale(const engine::Vector3& scale) {
    m_HelperScale = scale;
    if (m_PartHelper) m_PartHelper->SetLocalScale(scale);
}

void ParticleInstance::ApplyHelper() {
    if (!m_PartHelper) return;
    m_PartHelper->SetColor(m_HelpColor);
    m_PartHelper->SetLocalScale(m_HelperScale);
}

bool ParticleInstance::AddLoadedCallBack(ParticleLoadedComplete callBack) {
    if (!callBack) return false;
    OnParticleLoadedComplete = std::move(callBack);
    if (mParticleObj) {
        // Copied first: the hook may hand this instance back, or add another hook.
        const auto hook = std::exchange(OnParticleLoadedComplete, nullptr);
        hook(*this);
    }
    return true;
}

void ParticleInstance::SetDuration(bool loop, float duration) {
    m_UseLogicDuration = true;
    m_IsLoop = loop;
    m_Duration = duration;
}

// With neither a set duration nor a main system, an effect played at 10 has ended once the time is
// past 15.
bool ParticleInstance::IsEnd() const {
    if (m_UseLogicDuration && m_IsLoop) return false;
    return engine::Time::Now() > m_StartTime + Duration();
}

float ParticleInstance::GetLeftTime() const {
    if (m_UseLogicDuration && m_IsLoop) return -1;
    // Not clamped: played at 10 for 5 seconds, it gives 3 at time 12 and −2 at time 17.
    return m_StartTime + Duration() - engine::Time::Now();
}

void ParticleInstance::SetAutoRemove(float durtion, bool unFollow) {
    m_AutoRemove = true;
    m_RemoveTime = engine::Time::Now() + durtion;
    if (unFollow) GetNode().SetParent({}, engine::Keep::WorldPlacement);
    // OnFrame does the hand-back, and ParticleManager gives instances out disabled, so the
    // component has to be switched on here.
    SetEnabled(true);
}

void ParticleInstance::OnFrame() {
    if (!m_AutoRemove) {
        SetEnabled(false);
        return;
    }
    if (engine::Time::Now() <= m_RemoveTime) return;
    m_AutoRemove = false;
    ParticleManager::Instance().AddCache(this);
}

void ParticleInstance::UnLoadRes() {
    // Without an effect object it returns before the destroy, so a placeholder or an instance
    // still loading outlives the call.
    if (!mParticleObj) return;
    ReturnEffectObject();
    engine::DestroyNow(this);
}

// Every reference into the object is dropped before the object goes to the cache, where another
// instance may take it. It is filed under m_ParticleKey, so the key must still be the one it was
// loaded for.
void ParticleInstance::ReturnEffectObject() {
    const auto effect = std::exchange(mParticleObj, nullptr);
    mParticleSystem.clear();
    mRenderersCollected = false;
    mTrailRender.clear();
    m_MainParticleSystem = nullptr;
    m_PartHelper = nullptr;
    if (effect) ParticleResManager::Instance().AddCache(m_ParticleKey, effect);
}

void ParticleInstance::StopPendingLoad() {
    // Whatever state the node is in, a load that goes on would offer its object to the next user of this instance.
    std::exchange(m_LoadRoutine, {}).Stop();
}

void ParticleInstance::UnloadToFake() {
    // A load still under way must not attach its object to what is now a placeholder.
    StopPendingLoad();
    ReturnEffectObject();
    m_UseFake = true;
    // A placeholder has nothing to wait for, so it counts as loaded. m_Playing, tint and scale
    // stay as they are, and an effect made real again carries on with them.
    m_Loaded = true;
    m_Failed = false;
}

void ParticleInstance::LoadRes(const std::string& key, bool useFake, int layer) {
    if (key.empty()) return;
    m_ParticleKey = key;
    m_Layer = layer;
    GetNode().SetName(key);
    m_UseFake = useFake;
    if (useFake) {
        m_Loaded = true;
        return;
    }
    // The answer may come after this component is gone. The reference then tests false, and the
    // object goes straight back to the cache.
    const engine::Ref<ParticleInstance> self = this;
    m_LoadRoutine = ParticleResManager::Instance().LoadRes(
        key, [self](const std::string& answered, engine::Ref<engine::Node> gObj) {
            if (self) return self->OnParticleLoaded(answered, gObj);
            if (gObj) ParticleResManager::Instance().AddCache(answered, gObj);
            return false;
        });
}

bool ParticleInstance::OnParticleLoaded(const std::string& key, engine::Ref<engine::Node> gObj) {
    m_LoadRoutine = {};
    // The key differs when the instance was given another effect meanwhile: an answer for "a" that
    // reaches an instance now loading "b" is returned to the cache under "a".
    if (key.empty() || key != m_ParticleKey) {
        if (gObj) ParticleResManager::Instance().AddCache(key, gObj);
        return false;
    }
    m_Loaded = true;
    if (m_UseFake) {
        // Nobody else would take the object back, and it would stay out, active, for good.
        if (gObj) ParticleResManager::Instance().AddCache(key, gObj);
        return false;
    }
    if (!gObj) {
        m_Failed = true;
        // Moves the instance to the failed list, so that an effect that shows nothing takes no
        // place among the real ones.
        ParticleManager::Instance().ChangeCounterToFiled(*this);
        return false;
    }
    if (mParticleObj) ReturnEffectObject();

    mParticleObj = gObj;
    gObj->SetParent(&GetNode(), engine::Keep::LocalPlacement);
    gObj->ResetLocalPlacement();
    SetLayerBelow(*gObj, m_Layer);
    m_MainParticleSystem = gObj->GetComponent<engine::ParticleSystem>();
    // Only the object itself and its first child are looked at. With a system any deeper, Duration
    // falls back to its default unless the caller set one.
    if (!m_MainParticleSystem && gObj->ChildCount() > 0) {
        m_MainParticleSystem = gObj->Child(0)->GetComponent<engine::ParticleSystem>();
    }
    m_PartHelper = gObj->GetComponent<ParticleHelper>();
    mTrailRender = gObj->GetComponentsInChildren<engine::TrailRenderer>(engine::Inactive::Include);

    if (m_Playing) {
        // The start time stays that of the Play call.
        const auto startTime = m_StartTime;
        Play();
        m_StartTime = startTime;
    }
    // Called before ApplyHelper, so a tint or scale set by the hook is applied as well. If the
    // hook hands the instance back, Clear has already emptied m_PartHelper and ApplyHelper does
    // nothing.
    if (const auto hook = std::exchange(OnParticleLoadedComplete, nullptr)) hook(*this);
    ApplyHelper();
    return true;
}

void ParticleInstance::Clear(bool recycleObj) {
    StopPendingLoad();
    mParticleSystem.clear();
    mRenderersCollected = false;
    m_PartHelper = nullptr;
    m_AutoRemove = false;
    m_RemoveTime = 0;
    if (!ParticleResManager::s_playing()) return;

    // Stop needs the trails and the main system, and the cache needs the key, so both steps come
    // before those fields are reset below.
    Stop();
    OnParticleLoadedComplete = nullptr;
    ParticleManager::Instance().RemoveFromParticleCounter(*this);
    if (recycleObj && mParticleObj) {
        ParticleResManager::Instance().AddCache(m_ParticleKey, std::exchange(mParticleObj, nullptr));
    }

    m_Loaded = false;
    mTrailRender.clear();
    m_MainParticleSystem = nullptr;
    m_Layer = 0;
    GetNode().SetLayer(0);
    m_ParticleKey.clear();
    m_UseFake = false;
    m_Playing = false;
    m_Failed = false;
    m_UseLogicDuration = false;
    m_IsLoop = false;
    m_Duration = 0;
    // The next user of this pooled instance must not inherit the last one's tint and scale.
    m_HelpColor = engine::kWhite;
    m_HelperScale = engine::Vector3(1, 1, 1);
}

// A component destroyed without being handed back still stops its load, and outside a shutdown
// leaves its list and returns its effect object.
void ParticleInstance::OnDestroyed() { Clear(true); }

}  // namespace Game
