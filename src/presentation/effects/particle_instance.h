#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/routine.h"
#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "presentation/effects/particle_type.h"

namespace engine {
class ParticleSystem;
class ParticleRenderer;
class TrailRenderer;
}  // namespace engine

namespace Game {

class ParticleHelper;

/// One effect that a caller asked ParticleManager for: a pooled component on a node of its own under "Fx_Active". It
/// asks ParticleResManager for the effect object of its key, attaches it below itself when it arrives and plays it when
/// asked to. A placeholder, or an instance whose load found nothing, answers every call and shows nothing.
///
/// The caller owns it until it hands it back through ParticleManager::AddCache. Main thread only.
class ParticleInstance : public engine::Component {
public:
    /// The caller's hook for the moment the effect object is attached.
    using ParticleLoadedComplete = std::function<void(ParticleInstance&)>;

    static void Describe(runtime::TypeBuilder<ParticleInstance>& type);

    [[nodiscard]] int Id() const { return mId; }
    void SetId(int id) { mId = id; }

    [[nodiscard]] engine::Node& root() { return GetNode(); }
    [[nodiscard]] engine::Node& rootTran() { return GetNode(); }

    /// Sets the layer on the instance's node and everything below it, when it changes.
    void SetLayer(int layer);
    [[nodiscard]] int Layer() const { return m_Layer; }

    [[nodiscard]] EParticleType particleType() const { return mParticleType; }
    void SetParticleType(EParticleType type) { mParticleType = type; }

    [[nodiscard]] const std::string& ParticleKey() const { return m_ParticleKey; }
    [[nodiscard]] bool useFake() const { return m_UseFake; }
    [[nodiscard]] bool loadFailed() const { return m_Failed; }
    [[nodiscard]] bool empty() const { return m_UseFake || m_Failed; }
    [[nodiscard]] bool Loaded() const { return m_Loaded; }
    [[nodiscard]] bool Playing() const { return m_Playing; }
    [[nodiscard]] engine::Ref<engine::Node> ParticleObj() const { return mParticleObj; }

    /// The caller's duration if it set one, else the main particle system's, else 5 seconds.
    [[nodiscard]] float Duration() const;

    /// The main particle system's start-lifetime multiplier; 0 without one.
    [[nodiscard]] float StartTime() const;

    /// Every particle renderer under the effect object, inactive ones too, collected once; empty without an object.
    const std::vector<engine::Ref<engine::ParticleRenderer>>& GetParticleRenderer();

    /// Plays at once if the effect object is there, else as soon as it is attached.
    void Play();
    void Stop();

    void SetPostion(const engine::Vector3& pos);

    /// Turns the effect object, not the instance's node, towards a point in the world.
    void LookAtTarget(const engine::Vector3& worldPosTarget, bool onlyParent = false);

    /// Remembered, and handed to the effect object's ParticleHelper now and on every attachment.
    void SetHelperColor(const engine::Color& col);
    void SetHelperScale(const engine::Vector3& scale);

    /// Keeps `callBack` as the one pending hook, in place of any earlier one, and calls it at once if the effect
    /// object is already attached. False for an empty one.
    bool AddLoadedCallBack(ParticleLoadedComplete callBack);

    void SetDuration(bool loop, float duration);

    /// Never for a looping effect whose caller set the duration; else once its duration has passed since Play.
    [[nodiscard]] bool IsEnd() const;

    /// −1 for a looping effect whose caller set the duration.
    [[nodiscard]] float GetLeftTime() const;

    /// Hands the instance back after `durtion` seconds; `unFollow` leaves it where it is in the world meanwhile.
    void SetAutoRemove(float durtion, bool unFollow);

    /// Gives the effect object back, if there is one, and destroys this component.
    void UnLoadRes();

private:
    friend class ParticleManager;

    /// Starts the effect object's load, or marks a placeholder as loaded.
    void LoadRes(const std::string& key, bool useFake, int layer);

    /// Gives the effect object back and turns the instance into a placeholder that keeps its key and list.
    void UnloadToFake();

    bool OnParticleLoaded(const std::string& key, engine::Ref<engine::Node> gObj);

    /// Drops the pending load, forgets the effect, leaves its list, and with `recycleObj` returns the effect object.
    void Clear(bool recycleObj = true);

    void ReturnEffectObject();
    void StopPendingLoad();
    void ApplyHelper();

    /// Only while a timed hand-back is pending: a handed-out instance costs nothing per frame otherwise.
    void OnFrame() override;
    void OnDestroyed() override;

    ParticleLoadedComplete OnParticleLoadedComplete;
    std::string m_ParticleKey;
    int m_Layer = 0;
    bool m_AutoRemove = false;
    float m_RemoveTime = 0;
    int mId = 0;
    engine::Ref<engine::Node> mParticleObj;
    bool m_UseFake = false;
    bool m_Loaded = false;
    bool m_Failed = false;
    engine::RoutineHandle m_LoadRoutine;
    bool m_Playing = false;
    EParticleType mParticleType = EParticleType::Unknown;
    std::vector<engine::Ref<engine::ParticleRenderer>> mParticleSystem;
    bool mRenderersCollected = false;
    std::vector<engine::Ref<engine::TrailRenderer>> mTrailRender;
    engine::Ref<engine::ParticleSystem> m_MainParticleSystem;
    bool m_UseLogicDuration = false;
    bool m_IsLoop = false;
    float m_Duration = 0;
    float m_StartTime = 0;
    engine::Ref<ParticleHelper> m_PartHelper;
    engine::Color m_HelpColor = engine::kWhite;
    engine::Vector3 m_HelperScale{1, 1, 1};
};

}  // namespace Game
