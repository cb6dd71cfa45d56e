/*
 * Turns effect keys into clones of loaded assets and recycles those clones. A request first tries
 * a spare, then a clone of the key's template, and otherwise loads the asset in a routine that
 * stores the template and then answers. LoadEffectConfig has to fill the key map before a load can
 * find its asset. An object that its user accepts is counted as active until AddCache brings it
 * back. A list of idle keys, updated on these paths, decides what the two purge methods may
 * destroy.
 */
#include "presentation/effects/particle_res_manager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "boot/services/caches/component_pool.h"
#include "core/loading/asset_loader.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/clone.h"
#include "presentation/effects/particle_instance.h"
#include "runtime/errors.h"

namespace Game {
namespace {

constexpr const char* kEffectConfig = "Config/GameINI/EffectConfig";

}  // namespace

// The flag is static and outlives the instance, so a new instance has to raise it again after an
// earlier quit.
void ParticleResManager::OnInit() { sPlaying = true; }

void ParticleResManager::OnAppQuit() { sPlaying = false; }

void ParticleResManager::SetCacheMaxCount(int value) {
    // The limit is held both in the field that AddCache checks and in the spare counter, so the
    // two are set together.
    if (value <= 0) return;
    m_CacheMaxCount = value;
    m_CacheCounter.maxCount(value);
}

runtime::Task<> ParticleResManager::LoadEffectConfig() {
    _effectConfig.clear();
    const auto request = Zorn::Core::AssetLoader::Installed().LoadAsset(kEffectConfig);
    const auto text = request ? request->ConvertTo<engine::TextAsset>() : nullptr;
    // Without the asset the task ends normally with an empty map, and each later load then answers
    // with no object.
    if (!text) co_return;
    // With exceptions switched off, malformed text gives a discarded value, which is no object and
    // so ends in the same FormatError as a wrong top-level type.
    const auto parsed = nlohmann::json::parse(text->Text(), nullptr, false);
    if (!parsed.is_object()) throw runtime::FormatError("The effect configuration is no JSON object.");
    // Entries gather in a local map first, so a bad entry halfway through cannot leave some of the
    // keys in place.
    std::unordered_map<std::string, std::string> config;
    for (const auto& [key, path] : parsed.items()) {
        if (!path.is_string()) throw runtime::FormatError("The effect configuration maps \"" + key + "\" to no text.");
        config.emplace(key, path.get<std::string>());
    }
    _effectConfig = std::move(config);
}

engine::RoutineHandle ParticleResManager::LoadRes(const std::string& key, ParticleComplete fun) {
    if (!key.empty()) {
        if (const auto ready = GetParticleObj(key)) {
            ActionLoadCompleteDel(fun, key, ready);
            return {};
        }
    } else {
        ActionLoadCompleteDel(fun, key, {});
        return {};
    }
    // The callback is moved into the routine only here, because the branches above still had to
    // call it.
    return StartRoutine(LoadResAsync(this, key, std::move(fun)));
}

engine::Ref<engine::Node> ParticleResManager::GetParticleObj(const std::string& key) {
    if (key.empty()) return {};
    // A spare destroyed by someone else is skipped rather than handed out.
    while (m_CacheCounter.GetTypeCount(key) > 0) {
        // The emptiness test relies on a Ref to a destroyed node reading as null; the loop then
        // tries the next spare.
        if (const auto spare = m_CacheCounter.PopupValue(key)) {
            spare->SetActive(true);
            return spare;
        }
    }
    const auto found = m_ParTempMap.find(key);
    if (found == m_ParTempMap.end() || !found->second.original || !found->second.holder) return {};
    // Each user gets an object of its own: the template stays here, so that a second effect of the key cannot take
    // the first one's object.
    const auto clone = engine::Instantiate(found->second.original, GetNode());
    if (!clone) return {};
    // AddCache later looks the object up in the active counter by this name, so a user who renames
    // the object breaks that match.
    clone->SetName(key);
    clone->SetActive(true);
    return clone;
}

const std::string* ParticleResManager::GetParticlePaths(const std::string& key) const {
    const auto found = _effectConfig.find(key);
    return found == _effectConfig.end() ? nullptr : &found->second;
}

// Key and callback are taken by value because the routine outlives the call that started it, and
// references to the caller's arguments would dangle after the first wait.
engine::Routine ParticleResManager::LoadResAsync(engine::Ref<ParticleResManager> self, std::string key,
                                                 ParticleComplete fun) {
    if (key.empty()) {
        self->ActionLoadCompleteDel(fun, key, {});
        co_return;
    }
    const auto* path = self->GetParticlePaths(key);
    const auto request = path ? Zorn::Core::AssetLoader::Installed().LoadAssetAsync(*path) : nullptr;
    if (!request) {
        self->ActionLoadCompleteDel(fun, key, {});
        co_return;
    }
    // The routine's frame is the one strong owner of the slot. If the load is stopped, the slot
    // goes with the frame, and a late completion finds nothing to write to and does not keep the
    // result alive.
    const auto finished = std::make_shared<std::shared_ptr<Zorn::Core::AssetLoaderRequest>>();
    const auto done = std::make_shared<bool>(false);
    // The operation keeps its callback, and the result is that operation: a strong hold would make a cycle.
    request->AddCompletionCallback(
        [finished = std::weak_ptr(finished), done](const std::shared_ptr<Zorn::Core::AssetLoaderRequest>& result) {
            if (const auto slot = finished.lock()) *slot = result;
            *done = true;
        });
    const auto isDone = [done] { return *done; };
    co_await engine::WaitUntil(isDone);
    // The template takes over the load's reference to the asset, and gives it back when it is destroyed.
    if (*finished && (*finished)->Asset()) self->AddTemplate(key, *finished);
    // An empty callback makes this a pure warm-up: the template is stored and no clone is made.
    if (!fun) co_return;
    self->ActionLoadCompleteDel(fun, key, self->GetParticleObj(key));
}

void ParticleResManager::ActionLoadCompleteDel(const ParticleComplete& fun, const std::string& key,
                                               engine::Ref<engine::Node> aObj) {
    if (!fun) return;
    try {
        // The object is counted as active only after the callback has accepted it, so a user must
        // not hand it back from inside the callback.
        if (!fun(key, aObj)) return;
    } catch (const std::exception&) {
        // An exception stops here instead of reaching the caller or the load routine, and the
        // object becomes a spare of its key.
        if (aObj) m_CacheCounter.AddValue(key, aObj, false, true);
        return;
    }
    if (!aObj) return;
    m_ActiveCounter.AddValue(key, aObj, false, true);
    // The key is in use again, so a purge must no longer find it among the idle ones.
    std::erase(m_UselessList, key);
}

void ParticleResManager::AddTemplate(const std::string& key,
                                     const std::shared_ptr<Zorn::Core::AssetLoaderRequest>& request) {
    if (!request || key.empty() || m_ParTempMap.contains(key)) return;
    // A new template has no user yet, so its key starts idle. If the object made from it is
    // accepted, ActionLoadCompleteDel takes the mark away again.
    MarkIdle(key);
    const auto original = request->ConvertTo<engine::Node>();
    const auto holder = Zorn::Core::AssetLoader::Instantiate(request, GetNode(), false);
    if (!holder) return;
    holder->SetActive(false);
    // If the asset does not convert to a node, the holder itself serves as the source of the
    // clones.
    m_ParTempMap[key] = {holder, original ? engine::Ref<engine::Node>(original) : holder};
}

void ParticleResManager::AddCache(const std::string& key, engine::Ref<engine::Node> gObj) {
    if (!gObj) return;
    if (key.empty()) {
        engine::DestroyNow(gObj);
        return;
    }
    // This is the name the object was handed out under, which may differ from the key given. The
    // reference has to be used before SetName below changes the name.
    const auto& ownName = gObj->Name();
    if (m_ActiveCounter.RemoveValue(ownName, gObj) == 0) MarkIdle(key);
    // With the default limit of 100, an object that comes back to 100 waiting spares is destroyed
    // instead of becoming the 101st.
    if (m_CacheCounter.GetTypeCount(key) >= m_CacheMaxCount) {
        engine::DestroyLater(gObj);
        return;
    }
    gObj->SetName(key);
    gObj->SetActive(false);
    // Moving the spare under the manager's node keeps it from being destroyed together with its
    // former parent.
    gObj->SetParent(GetNode());
    gObj->SetLayer(0);
    m_CacheCounter.AddValue(key, gObj, false, true);
}

void ParticleResManager::MarkIdle(const std::string& key) {
    // Each key is listed once at most, so repeated marking does not make the list grow.
    if (std::ranges::find(m_UselessList, key) == m_UselessList.end()) m_UselessList.push_back(key);
}

bool ParticleResManager::IsIdle(const std::string& key) const {
    return std::ranges::find(m_UselessList, key) != m_UselessList.end();
}

void ParticleResManager::MarkIdleWhereNothingLives() {
    for (const auto& key : m_ActiveCounter.GetAllTypes()) {
        auto* list = m_ActiveCounter.GetList(key, false);
        // For example, if a key has two active objects and both died with their users, both
        // entries go, the list is empty, and the key becomes idle.
        std::erase_if(*list, [](const engine::Ref<engine::Node>& object) { return !object; });
        if (!list->empty()) continue;
        m_ActiveCounter.RemoveType(key);
        MarkIdle(key);
    }
}

void ParticleResManager::ClearUseless(const std::string& key) {
    // The idle list may lag behind objects that were destroyed without coming back, so it is
    // refreshed before it is consulted.
    MarkIdleWhereNothingLives();
    if (key.empty() || !IsIdle(key)) return;
    DestroyTemplate(key);
    DestroyCache(key);
    std::erase(m_UselessList, key);
}

void ParticleResManager::ClearAllUseless() {
    MarkIdleWhereNothingLives();
    for (auto index = m_UselessList.size(); index-- > 0;) {
        const auto key = m_UselessList[index];
        DestroyTemplate(key);
        DestroyCache(key);
    }
    m_UselessList.clear();
}

void ParticleResManager::DestroyTemplate(const std::string& key) {
    const auto found = m_ParTempMap.find(key);
    if (found == m_ParTempMap.end()) return;
    // Destroying the holder gives the asset back; the clones in use need nothing of it.
    engine::DestroyNow(found->second.holder);
    m_ParTempMap.erase(found);
}

void ParticleResManager::DestroyCache(const std::string& key) {
    const auto* list = m_CacheCounter.GetList(key, false);
    if (!list) return;
    // The list belongs to the counter, so it is copied before RemoveType drops it, and the copy
    // supplies the nodes to destroy.
    const auto spares = *list;
    m_CacheCounter.RemoveType(key);
    for (auto index = spares.size(); index-- > 0;) engine::DestroyNow(spares[index]);
}

void ParticleResManager::AddParticleInstanceToCache(engine::Ref<ParticleInstance> pi) {
    if (pi) StartRoutine(AddParticleInstanceToCacheDelay(pi));
}

engine::Routine ParticleResManager::AddParticleInstanceToCacheDelay(engine::Ref<ParticleInstance> pi) {
    // The parameter is a Ref held in the routine's frame, so it can be tested again after the
    // wait, when the instance may be gone.
    co_await engine::NextFrame();
    if (pi) ComponentPool::Instance().AddToCache(pi);
}

}  // namespace Game
