#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "boot/services/common/common_counter.h"
#include "core/base/singleton_mono.h"
#include "core/loading/asset_loader_request.h"
#include "engine/loop/routine.h"
#include "runtime/task.h"

namespace Game {

class ParticleInstance;

/// Offers an effect object to an instance; true if the instance took it.
using ParticleComplete = std::function<bool(const std::string& key, engine::Ref<engine::Node> effect)>;

/// Supplies effect objects by effect key. The configuration "Config/GameINI/EffectConfig" names each key's asset; the
/// first request loads it and keeps one inactive template, and every object handed out is a clone of it. Objects that
/// come back wait, inactive, as spares of their key, up to `cacheMaxCount` each. A key with nothing in use is idle,
/// and only idle keys can be purged.
///
/// The one instance lives on a persistent node of its own, which holds the templates and spares; it also runs the
/// effect system's loads and delayed returns. Main thread only.
class ParticleResManager : public Zorn::Core::SingletonMono<ParticleResManager> {
public:
    /// False from the application's quit on: instances destroyed after that skip their clean-up.
    [[nodiscard]] static bool s_playing() { return sPlaying; }

    [[nodiscard]] int cacheMaxCount() const { return m_CacheMaxCount; }

    /// A value of 0 or less is ignored.
    void SetCacheMaxCount(int value);

    /// Replaces the key map with the configuration's JSON object of strings. A text that is no such object fails the
    /// task and leaves the map empty.
    runtime::Task<> LoadEffectConfig();

    /// Calls `fun` with an object of the key, or with none. With a spare or a template at hand that happens inside the
    /// call, and so it does for an empty key; the result is then null. Otherwise the result is the load, which the
    /// caller may stop.
    engine::RoutineHandle LoadRes(const std::string& key, ParticleComplete fun);

    /// Takes an object back as a spare of `key`; destroys it if the key has its fill, or at once if the key is empty.
    void AddCache(const std::string& key, engine::Ref<engine::Node> gObj);

    /// Forgets the template and destroys the spares of every idle key, or of one.
    void ClearAllUseless();
    void ClearUseless(const std::string& key);

    /// Gives the instance to the component pool one frame later, if it still exists then.
    void AddParticleInstanceToCache(engine::Ref<ParticleInstance> pi);

    /// For tests and tools: what the cache holds of a key.
    [[nodiscard]] int SpareCount(const std::string& key) const { return m_CacheCounter.GetTypeCount(key); }
    [[nodiscard]] int ActiveCount(const std::string& key) const { return m_ActiveCounter.GetTypeCount(key); }
    [[nodiscard]] bool IsIdle(const std::string& key) const;
    [[nodiscard]] bool HasTemplate(const std::string& key) const { return m_ParTempMap.contains(key); }

protected:
    void OnInit() override;
    void OnAppQuit() override;

private:
    struct Template {
        /// Made through the asset loader, so it holds the asset while it lives.
        engine::Ref<engine::Node> holder;
        /// The asset's own object, which the clones copy: they hold no reference of the asset.
        engine::Ref<engine::Node> original;
    };

    [[nodiscard]] engine::Ref<engine::Node> GetParticleObj(const std::string& key);
    [[nodiscard]] const std::string* GetParticlePaths(const std::string& key) const;
    static engine::Routine LoadResAsync(engine::Ref<ParticleResManager> self, std::string key, ParticleComplete fun);
    void ActionLoadCompleteDel(const ParticleComplete& fun, const std::string& key, engine::Ref<engine::Node> aObj);
    void AddTemplate(const std::string& key, const std::shared_ptr<Zorn::Core::AssetLoaderRequest>& request);
    void DestroyTemplate(const std::string& key);
    void DestroyCache(const std::string& key);
    void MarkIdle(const std::string& key);

    /// An object destroyed with its user, who never gave it back, no longer keeps its key in use.
    void MarkIdleWhereNothingLives();
    static engine::Routine AddParticleInstanceToCacheDelay(engine::Ref<ParticleInstance> pi);

    static inline bool sPlaying = true;

    int m_CacheMaxCount = 100;
    std::unordered_map<std::string, Template> m_ParTempMap;
    CommonCounter<std::string, engine::Ref<engine::Node>> m_CacheCounter;
    CommonCounter<std::string, engine::Ref<engine::Node>> m_ActiveCounter;
    std::vector<std::string> m_UselessList;
    std::unordered_map<std::string, std::string> _effectConfig;
};

}  // namespace Game
