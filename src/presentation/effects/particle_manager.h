#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "boot/services/common/common_counter.h"
#include "core/base/singleton.h"
#include "engine/scene/node.h"
#include "presentation/effects/particle_instance.h"

namespace Game {

enum class ParticlePrealoadType : std::int32_t { Always = 0, External = 1, Default = 2 };

struct ParticlePreloadInfo {
    ParticlePrealoadType type = ParticlePrealoadType::Always;
    engine::Ref<ParticleInstance> instance;
};

/// Hands out effects by key as ParticleInstance components, and takes them back. Every instance handed out is in one
/// list of its type: real (it has or loads an effect object), placeholder (it shows nothing) or failed (its load found
/// nothing). At most `s_maxActiveEffect` real entity effects live at once; beyond that, and while effects are switched
/// off, a request still gets an instance, but a placeholder. Main thread only.
class ParticleManager : public Zorn::Core::TSingleton<ParticleManager> {
public:
    enum class EParticleState : std::int32_t { State_Real = 0, State_Fake = 1, State_Failed = 2, State_All = 3 };

    using List = std::vector<engine::Ref<ParticleInstance>>;

    static constexpr int s_maxActiveEffect = 200;
    static inline int s_fx_level = 0;

    /// Switching off gives back the effect objects of the live real effects of most types and keeps the instances
    /// as placeholders; switching on turns placeholders of most types real again, as far as the cap allows.
    [[nodiscard]] static bool disableEffect() { return sDisableEffect; }
    static void SetDisableEffect(bool value);

    /// An inactive instance under "Fx_Active" that loads the effect; none for an empty name or an empty pool.
    engine::Ref<ParticleInstance> GetParticleInstance(const std::string& name, EParticleType type, int layer = 0);

    /// Hands the instance back now, or after `durtion` seconds. Once the program quits, it is only cleared.
    void AddCache(engine::Ref<ParticleInstance> parInstance);
    void AddCache(engine::Ref<ParticleInstance> parInstance, float durtion, bool unFollow = true);

    /// Puts the node under "Fx_Active".
    void AttachFx(engine::Ref<engine::Node> target);

    /// Hands back every instance of the type, in all three lists.
    void ClearType(EParticleType type);

    /// Warms the effect ahead of use; a key already preloaded only has its recorded type raised.
    void PreLoad(const std::string& key, ParticlePrealoadType preloadType);

    /// Hands back the preloaded instances whose type is not Always.
    void UnLoadPreload();

    [[nodiscard]] int GetParticleCount(EParticleType type, EParticleState state);

    /// The live list; none for State_All and for a type without instances in that state.
    [[nodiscard]] const List* GetParticleList(EParticleType type, EParticleState state);

    /// The preloaded instances by key.
    [[nodiscard]] const std::unordered_map<std::string, ParticlePreloadInfo>& PreLoads() const { return m_PreLoadDict; }

    /// The node "Fx_Active", made on first use and kept across scene loads.
    [[nodiscard]] engine::Node& activeRootTran();

private:
    friend TSingleton;
    friend ParticleInstance;
    ParticleManager();

    using Counter = CommonCounter<std::int32_t, engine::Ref<ParticleInstance>>;

    /// Real, then placeholder, then failed instances of the type.
    [[nodiscard]] List GetParticleList(EParticleType type);
    [[nodiscard]] bool hasFake(EParticleType type);

    /// Drops the instances of the type that were destroyed without being handed back: one that never became active
    /// hears nothing of its destruction.
    void Prune(EParticleType type);
    void ChangeCounterToFake(ParticleInstance& instance);
    void ChangeCounterToActive(ParticleInstance& instance);
    void ChangeCounterToFiled(ParticleInstance& instance);
    void RemoveFromParticleCounter(ParticleInstance& instance);
    void DisableAllParticle();
    void EnableAllParticle();

    static inline bool sDisableEffect = false;

    std::array<std::int32_t, 2> mActive_effect_types{1, 2};
    std::unordered_map<std::string, ParticlePreloadInfo> m_PreLoadDict;
    Counter m_ParticleCounter;
    Counter m_ParticleFakeCounter;
    Counter m_ParticleFailedCounter;
    engine::Ref<engine::Node> _activeParticleRootTran;
};

/// Remembers the durations of effects by name.
class ParticleDurationRecord : public Zorn::Core::TSingleton<ParticleDurationRecord> {
public:
    /// False, and 0, for a name it does not know.
    bool TryGetDuration(const std::string& particleName, float& duration) const;

    /// Keeps the first duration given for a name.
    void SetDuration(const std::string& particleName, float duration);

private:
    friend TSingleton;
    ParticleDurationRecord() = default;

    std::unordered_map<std::string, float> dic;
};

}  // namespace Game
