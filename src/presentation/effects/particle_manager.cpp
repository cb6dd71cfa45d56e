/*
 * Hands out effect instances from the component pool and takes them back, deciding for each
 * request whether it gets a real effect or a placeholder. Instances are kept by type in three
 * counters: real, placeholder and failed. GetParticleInstance lists an instance after starting its
 * load; the instance reports a failed load itself, and AddCache takes it off its list through
 * Clear. Switching effects off or on moves instances between the real and placeholder counters, so
 * callers keep the instance they hold.
 */
#include "presentation/effects/particle_manager.h"

#include <algorithm>

#include "boot/services/caches/component_pool.h"
#include "engine/scene/scene.h"
#include "presentation/effects/particle_res_manager.h"

namespace Game {
namespace {

constexpr std::int32_t Key(EParticleType type) { return static_cast<std::int32_t>(type); }

/// The types whose live real effects switching off ends, and whose placeholders switching on turns real, in order.
constexpr std::array kEndedBySwitchingOff{EParticleType::Unknown, EParticleType::Entity, EParticleType::Entity_LAST,
                                          EParticleType::Scene, EParticleType::Other};
constexpr std::array kRestoredBySwitchingOn{EParticleType::Unknown, EParticleType::Entity_LAST, EParticleType::Scene,
                                            EParticleType::Other};

}  // namespace

void ParticleManager::SetDisableEffect(bool value) {
    if (value == sDisableEffect) return;
    // Set before the calls below: EnableAllParticle asks hasFake, which would answer true for as
    // long as the flag still stood.
    sDisableEffect = value;
    if (value) {
        Instance().DisableAllParticle();
    } else {
        Instance().EnableAllParticle();
    }
}

ParticleManager::ParticleManager() {
    // As many instances as may be real at once wait for reuse, so that effects that come and go make no nodes.
    ComponentPool::Instance().SetLimit<ParticleInstance>(s_maxActiveEffect);
}

engine::Node& ParticleManager::activeRootTran() {
    // Made on first use, and made again if the node has been destroyed since.
    if (!_activeParticleRootTran) {
        _activeParticleRootTran = engine::Node::Create("Fx_Active");
        engine::KeepAcrossScenes(*_activeParticleRootTran);
    }
    return *_activeParticleRootTran;
}

// Drops references whose component is gone, which would otherwise count towards the limit on real
// effects. A list left empty is removed altogether, so a pointer taken from GetList before this
// call must not be used after it.
void ParticleManager::Prune(EParticleType type) {
    for (auto* counter : {&m_ParticleCounter, &m_ParticleFakeCounter, &m_ParticleFailedCounter}) {
        auto* list = counter->GetList(Key(type), false);
        if (!list) continue;
        std::erase_if(*list, [](const engine::Ref<ParticleInstance>& instance) { return !instance; });
        if (list->empty()) counter->RemoveType(Key(type));
    }
}

// The order of the tests sets the priorities. UI and PreLoad are real even while effects are
// switched off; Static and Scene heed the switch but not the limit; the rest heed both. While
// effects are off, a Scene request gets a placeholder and a UI request a real effect.
bool ParticleManager::hasFake(EParticleType type) {
    if (type == EParticleType::UI || type == EParticleType::PreLoad) return false;
    if (sDisableEffect) return true;
    if (type == EParticleType::Static || type == EParticleType::Scene) return false;
    // Pruned first, so that only instances that still exist take up places.
    for (const auto counted : mActive_effect_types) Prune(static_cast<EParticleType>(counted));
    return m_ParticleCounter.GetTypeCount(std::span<const std::int32_t>(mActive_effect_types)) >= s_maxActiveEffect;
}

engine::Ref<ParticleInstance> ParticleManager::GetParticleInstance(const std::string& name, EParticleType type,
                                                                   int layer) {
    if (name.empty()) return {};
    // Asked before the new instance is on any list, so it does not count itself: with one place
    // left under the limit, this request still gets a real effect.
    const bool fake = hasFake(type);
    const auto instance = ComponentPool::Instance().GetPooledComponent<ParticleInstance>();
    if (!instance) return {};
    auto& node = instance->GetNode();
    node.SetParent(&activeRootTran(), engine::Keep::LocalPlacement);
    node.SetActive(false);
    node.SetName(name);
    // Must come before LoadRes: a load that fails inside the call picks its list by this type.
    instance->SetParticleType(type);
    instance->SetEnabled(false);
    instance->LoadRes(name, fake, layer);

    // The load may have answered inside the call, and already put a failed instance on its list.
    if (instance->loadFailed()) {
        m_ParticleFailedCounter.AddValue(Key(type), instance, false, true);
    } else if (instance->useFake()) {
        m_ParticleFakeCounter.AddValue(Key(type), instance, false, true);
    } else {
        m_ParticleCounter.AddValue(Key(type), instance, false, true);
    }
    return instance;
}

void ParticleManager::AddCache(engine::Ref<ParticleInstance> parInstance) {
    if (!parInstance) return;
    // Also cancels a timed hand-back still pending, so an instance returned early is not returned
    // again when its time comes.
    parInstance->Clear(true);
    // While the program quits, nothing is recycled: the effect cache may already have gone with its scene, and the
    // rest goes with theirs.
    if (!ParticleResManager::s_playing()) return;
    const auto& node = parInstance->GetNode();
    if (!node.ActiveSelf() || node.ActiveInHierarchy()) {
        ComponentPool::Instance().AddToCache(parInstance);
    } else {
        // Under an inactive parent its deactivation would go unnoticed; a frame later it is out of the way.
        ParticleResManager::Instance().AddParticleInstanceToCache(parInstance);
    }
}

void ParticleManager::AddCache(engine::Ref<ParticleInstance> parInstance, float durtion, bool unFollow) {
    // Nothing is returned yet: the instance counts the time itself and then calls the other
    // overload.
    if (parInstance) parInstance->SetAutoRemove(durtion, unFollow);
}

void ParticleManager::AttachFx(engine::Ref<engine::Node> target) {
    if (target) target->SetParent(&activeRootTran());
}

// The result is a copy, in the order real, placeholder, failed, so the caller may change the
// counters while going through it.
ParticleManager::List ParticleManager::GetParticleList(EParticleType type) {
    Prune(type);
    List all;
    for (auto* counter : {&m_ParticleCounter, &m_ParticleFakeCounter, &m_ParticleFailedCounter}) {
        if (const auto* list = counter->GetList(Key(type), false)) all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

void ParticleManager::ClearType(EParticleType type) {
    // Depends on that copy, as each AddCache takes its instance off the list being emptied.
    for (const auto& instance : GetParticleList(type)) AddCache(instance);
}

void ParticleManager::ChangeCounterToFake(ParticleInstance& instance) {
    const engine::Ref<ParticleInstance> ref = &instance;
    m_ParticleCounter.RemoveValue(Key(instance.particleType()), ref);
    m_ParticleFakeCounter.AddValue(Key(instance.particleType()), ref, false, true);
}

void ParticleManager::ChangeCounterToActive(ParticleInstance& instance) {
    const engine::Ref<ParticleInstance> ref = &instance;
    m_ParticleFakeCounter.RemoveValue(Key(instance.particleType()), ref);
    m_ParticleCounter.AddValue(Key(instance.particleType()), ref, false, true);
}

void ParticleManager::ChangeCounterToFiled(ParticleInstance& instance) {
    const engine::Ref<ParticleInstance> ref = &instance;
    // Taken off both lists, since the failure may reach it on either or, when the load answers
    // inside GetParticleInstance, on none yet.
    m_ParticleCounter.RemoveValue(Key(instance.particleType()), ref);
    m_ParticleFakeCounter.RemoveValue(Key(instance.particleType()), ref);
    m_ParticleFailedCounter.AddValue(Key(instance.particleType()), ref, false, true);
}

// The instance does not know which counter holds it, so all three are tried. They are searched
// under its current type, so the type must not change while it is listed.
void ParticleManager::RemoveFromParticleCounter(ParticleInstance& instance) {
    const engine::Ref<ParticleInstance> ref = &instance;
    for (auto* counter : {&m_ParticleCounter, &m_ParticleFakeCounter, &m_ParticleFailedCounter}) {
        counter->RemoveValue(Key(instance.particleType()), ref);
    }
}

void ParticleManager::DisableAllParticle() {
    for (const auto type : kEndedBySwitchingOff) {
        const auto* live = m_ParticleCounter.GetList(Key(type), false);
        if (!live) continue;
        // Copied, because ChangeCounterToFake shortens the live list during the loop.
        const auto instances = *live;
        // Goes from the back without the unsigned index running below zero: three instances are
        // visited as 2, 1, 0, and an empty list not at all.
        for (auto index = instances.size(); index-- > 0;) {
            const auto& instance = instances[index];
            if (!instance) {
                m_ParticleCounter.RemoveValue(Key(type), instance);
                continue;
            }
            // Kept alive as a placeholder, so that switching on can make it real again for its caller.
            instance->UnloadToFake();
            ChangeCounterToFake(*instance);
        }
    }
}

void ParticleManager::EnableAllParticle() {
    for (const auto type : kRestoredBySwitchingOn) {
        const auto* placeholders = m_ParticleFakeCounter.GetList(Key(type), false);
        if (!placeholders) continue;
        const auto instances = *placeholders;
        for (auto index = instances.size(); index-- > 0;) {
            const auto& instance = instances[index];
            if (!instance) continue;
            // Asked anew for each instance, as every one restored takes a place. With five
            // placeholders and room for two, indexes 4 and 3 turn real and the loop breaks at 2;
            // the others stay placeholders.
            if (hasFake(type)) break;
            const auto key = instance->ParticleKey();
            // Listed as real before the load starts. A load that fails inside the call then moves
            // it on to the failed list; in the reverse order it would end up among the real ones
            // too.
            ChangeCounterToActive(*instance);
            instance->LoadRes(key, false, instance->GetNode().Layer());
        }
    }
}

void ParticleManager::PreLoad(const std::string& key, ParticlePrealoadType preloadType) {
    if (key.empty()) return;
    if (const auto found = m_PreLoadDict.find(key); found != m_PreLoadDict.end()) {
        // A repeated request can raise the kept type but never lower it, and takes no second
        // instance.
        if (preloadType > found->second.type) found->second.type = preloadType;
        return;
    }
    const auto instance = GetParticleInstance(key, EParticleType::PreLoad);
    if (!instance) return;
    instance->GetNode().SetActive(false);
    if (preloadType == ParticlePrealoadType::Default) {
        AddCache(instance);
    } else {
        m_PreLoadDict[key] = {preloadType, instance};
    }
}

void ParticleManager::UnLoadPreload() {
    for (auto entry = m_PreLoadDict.begin(); entry != m_PreLoadDict.end();) {
        if (entry->second.type == ParticlePrealoadType::Always) {
            ++entry;
            continue;
        }
        // Copied out first, since the erase destroys the entry that holds it. Entries of type
        // Always stay.
        const auto instance = entry->second.instance;
        entry = m_PreLoadDict.erase(entry);
        AddCache(instance);
    }
}

// Counts after pruning. With 3 real, 2 placeholder and 1 failed instance, State_All gives 6.
int ParticleManager::GetParticleCount(EParticleType type, EParticleState state) {
    Prune(type);
    switch (state) {
        case EParticleState::State_Real: return m_ParticleCounter.GetTypeCount(Key(type));
        case EParticleState::State_Fake: return m_ParticleFakeCounter.GetTypeCount(Key(type));
        case EParticleState::State_Failed: return m_ParticleFailedCounter.GetTypeCount(Key(type));
        case EParticleState::State_All:
            return m_ParticleCounter.GetTypeCount(Key(type)) + m_ParticleFakeCounter.GetTypeCount(Key(type)) +
                   m_ParticleFailedCounter.GetTypeCount(Key(type));
    }
    return 0;
}

// Unlike the overload without a state, this returns the counter's own list, not a copy; it changes
// as instances come and go. State_All gives null because no single list holds all three.
const ParticleManager::List* ParticleManager::GetParticleList(EParticleType type, EParticleState state) {
    Prune(type);
    switch (state) {
        case EParticleState::State_Real: return m_ParticleCounter.GetList(Key(type), false);
        case EParticleState::State_Fake: return m_ParticleFakeCounter.GetList(Key(type), false);
        case EParticleState::State_Failed: return m_ParticleFailedCounter.GetList(Key(type), false);
        case EParticleState::State_All: return nullptr;
    }
    return nullptr;
}

bool ParticleDurationRecord::TryGetDuration(const std::string& particleName, float& duration) const {
    const auto found = dic.find(particleName);
    // An unknown name sets the output to 0 as well, so the caller's earlier value does not
    // survive.
    duration = found == dic.end() ? 0 : found->second;
    return found != dic.end();
}

void ParticleDurationRecord::SetDuration(const std::string& particleName, float duration) {
    // An entry already there is kept: after 2 and then 5 for the same name, the record still says
    // 2.
    dic.emplace(particleName, duration);
}

}  // namespace Game
