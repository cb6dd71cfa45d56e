/*
 * Keeps engine objects by name for as long as they are referenced, and for a set time afterwards.
 * A live entry sits in `_assetDic` and, by instance id, in `_indexDic`, which is how Release finds
 * it from the object alone. The last Release moves it to `_recycleDic`, where Tick counts its life
 * down and Retrieve can still bring it back. Entries leave for good through Drop, which tells
 * their callback.
 */
#include "boot/services/caches/ref_cache_manager.h"

namespace Game {
namespace {

// Taking the callback out first means that it runs at most once. It receives null if `ref` no
// longer finds the object alive.
void Tell(AnvilRefCacheObject& entry) {
    auto callback = std::exchange(entry.destroyCallback, nullptr);
    if (!callback) return;
    callback(entry.ref ? entry.obj : nullptr);
}

}  // namespace

void AnvilRefObjectCachePool::Cache(const EngineObjectPointer& obj, const std::string& name, float life,
                                    DestroyDelegate callback) {
    // A name that is live only gains a reference: the object, life and callback passed in are not
    // used.
    if (auto* live = _assetDic.Find(name)) {
        ++(*live)->referCount;
        return;
    }
    // The new object replaces a waiting one of the same name. The old entry leaves the dictionary
    // before its callback runs, as the callback may use the pool.
    if (auto* waiting = _recycleDic.Find(name)) {
        auto dropped = std::move(*waiting);
        _recycleDic.Remove(name);
        Drop(*dropped);
    }
    // `obj` must not be null, as its id is read here. The count starts at 1, so the caller owes a
    // Release.
    auto entry = std::make_shared<AnvilRefCacheObject>(AnvilRefCacheObject{.objName = name,
                                                                           .obj = obj,
                                                                           .ref = engine::Ref<engine::Object>(obj),
                                                                           .remainingLife = life,
                                                                           .referCount = 1,
                                                                           .life = life,
                                                                           .id = obj->InstanceId(),
                                                                           .destroyCallback = std::move(callback)});
    // Has to come before the next line, which moves `entry` away.
    _indexDic[entry->id] = entry;
    _assetDic.Add(name, std::move(entry));
}

EngineObjectPointer AnvilRefObjectCachePool::Retrieve(std::string_view name) {
    if (auto* live = _assetDic.Find(name)) {
        ++(*live)->referCount;
        return (*live)->ref ? (*live)->obj : nullptr;
    }
    auto* waiting = _recycleDic.Find(name);
    if (waiting == nullptr) return nullptr;
    auto entry = std::move(*waiting);
    _recycleDic.Remove(name);
    // A revived entry gets its full life back: with a life of 30 and 12 left, it has 30 again at
    // its next parking.
    entry->remainingLife = entry->life;
    entry->referCount = 1;
    _indexDic[entry->id] = entry;
    auto obj = entry->ref ? entry->obj : nullptr;
    auto key = entry->objName;
    _assetDic.Add(std::move(key), std::move(entry));
    return obj;
}

void AnvilRefObjectCachePool::Release(const engine::Ref<engine::Object>& obj) {
    const auto found = _indexDic.find(obj.InstanceId());
    if (found == _indexDic.end()) return;
    auto entry = found->second;
    // After one Cache and one Retrieve the count is 2, so the second Release parks the entry. With
    // a life of zero or less it is not parked and stays live until Dispose.
    if (--entry->referCount > 0 || entry->life <= 0) return;
    _indexDic.erase(found);
    auto name = entry->objName;
    _assetDic.Remove(name);
    _recycleDic.Add(std::move(name), std::move(entry));
}

void AnvilRefObjectCachePool::Tick(float seconds) {
    nameQueue.clear();
    for (auto& [name, entry] : _recycleDic) {
        entry->remainingLife -= seconds;
        if (entry->remainingLife <= 0) nameQueue.push_back(name);
    }
    // The names were collected first because dropping changes the dictionary. Each is looked up
    // again, since an earlier callback may have taken it out. With a life of 10 and ticks of 4, an
    // entry goes on the third, at -2.
    for (const auto& name : nameQueue) {
        auto* waiting = _recycleDic.Find(name);
        if (waiting == nullptr) continue;
        auto entry = std::move(*waiting);
        _recycleDic.Remove(name);
        Drop(*entry);
    }
}

void AnvilRefObjectCachePool::Dispose() {
    // The callbacks may use the pool, so they run on copies.
    std::vector<Entry> entries;
    for (const auto& [name, entry] : _recycleDic) entries.push_back(entry);
    for (const auto& [name, entry] : _assetDic) entries.push_back(entry);
    _recycleDic = {};
    _assetDic = {};
    _indexDic.clear();
    for (const auto& entry : entries) Drop(*entry);
}

// The callback comes before the reset, so that it can still be handed the object.
void AnvilRefObjectCachePool::Drop(AnvilRefCacheObject& entry) {
    Tell(entry);
    entry.obj.reset();
}

}  // namespace Game
