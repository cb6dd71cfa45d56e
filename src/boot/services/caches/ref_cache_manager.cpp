/*
 * Runs two caches side by side. Engine objects go to one reference-counted pool per kind, made
 * when the first object of the kind is saved; the kind is worked out from the object on saving and
 * releasing, and named by the caller on retrieving. Disposable objects are kept by name for a
 * fixed time, without counting. Tick ages both: the pools by a constant step, the disposables by
 * the real clock. Dispose empties both, whatever life is left.
 */
#include "boot/services/caches/ref_cache_manager.h"

#include "core/utility/log.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/loop/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "runtime/type_name.h"

namespace Game {
namespace {

using Zorn::Core::Utility::Log::PrintError;

std::string TextOf(const engine::Object& obj) { return obj.Name() + " (" + runtime::FullTypeName(typeid(obj)) + ")"; }

// There is no default label, so a compiler that checks switches can point out a new kind without a
// name here.
std::string_view KindName(AnvilObjectType type) {
    switch (type) {
        case AnvilObjectType::Mesh: return "Mesh";
        case AnvilObjectType::Texture: return "Texture";
        case AnvilObjectType::Materal: return "Materal";
        case AnvilObjectType::Config: return "Config";
        case AnvilObjectType::Aduio: return "Aduio";
        case AnvilObjectType::Other: return "Other";
        case AnvilObjectType::None: break;
    }
    return "None";
}

}  // namespace

// Allocated once and never deleted, so the manager stays usable while other statics are destroyed
// at exit. Its contents are let go through Dispose, not a destructor.
RefCacheManager& RefCacheManager::instance() {
    static RefCacheManager* const manager = new RefCacheManager();
    return *manager;
}

AnvilObjectType RefCacheManager::getAnvilAssetType(const engine::Object* obj) {
    // Comes first because typeid on a dereferenced null pointer throws.
    if (obj == nullptr) return AnvilObjectType::None;
    if (dynamic_cast<const engine::Material*>(obj)) return AnvilObjectType::Materal;
    if (dynamic_cast<const engine::Texture*>(obj)) return AnvilObjectType::Texture;
    // The typeid tests want the exact class, while the casts take derived ones as well. A class
    // derived from Mesh is therefore None, and SaveCache refuses it, but one derived from Texture
    // is a Texture.
    if (typeid(*obj) == typeid(engine::Mesh)) return AnvilObjectType::Mesh;
    if (dynamic_cast<const engine::TextAsset*>(obj)) return AnvilObjectType::Config;
    if (typeid(*obj) == typeid(engine::AudioClip)) return AnvilObjectType::Aduio;
    if (dynamic_cast<const engine::Component*>(obj) || typeid(*obj) == typeid(engine::Node))
        return AnvilObjectType::Other;
    return AnvilObjectType::None;
}

AnvilRefObjectCachePool* RefCacheManager::Pool(AnvilObjectType type) {
    const auto found = _anvilCachePoolDic.find(type);
    return found != _anvilCachePoolDic.end() ? found->second.get() : nullptr;
}

void RefCacheManager::SaveCache(const EngineObjectPointer& obj, const std::string& cacheName, float remainingLife,
                                DestroyDelegate destroyCallback) {
    const auto type = getAnvilAssetType(obj.get());
    // Null has the kind None as well, so the pool's Cache is never given a null object from here.
    // A refused object's callback is not called.
    if (type == AnvilObjectType::None) {
        PrintError("Unknown cache type: {0}", obj ? TextOf(*obj) : std::string("null"));
        return;
    }
    auto* pool = Pool(type);
    if (pool == nullptr) {
        auto& created = _anvilCachePoolDic[type];
        created = std::make_unique<AnvilRefObjectCachePool>();
        pool = created.get();
        // The list holds plain pointers to pools that the dictionary owns. They stay valid as the
        // dictionary grows, since only the owning pointers could move, not the pools.
        _anvilCachePoolList.push_back(pool);
    }
    pool->Cache(obj, cacheName, remainingLife, std::move(destroyCallback));
}

// A hit counts as a reference, to be paired with ReleaseCache. The same name under another kind is
// a separate entry.
EngineObjectPointer RefCacheManager::RetrieveCache(AnvilObjectType type, std::string_view cacheName) {
    auto* pool = Pool(type);
    return pool ? pool->Retrieve(cacheName) : nullptr;
}

void RefCacheManager::ReleaseCache(const engine::Ref<engine::Object>& obj) {
    // Checked first, because finding out the kind needs a living object.
    if (!obj) {
        PrintError(runtime::Value("Object you want to release is null!"));
        return;
    }
    const auto type = getAnvilAssetType(obj.Get());
    if (type == AnvilObjectType::None) {
        PrintError("Unknown cache type: {0}", TextOf(*obj));
        return;
    }
    auto* pool = Pool(type);
    if (pool == nullptr) {
        PrintError("Cache pool doesn't exist: {0}", KindName(type));
        return;
    }
    pool->Release(obj);
}

void RefCacheManager::AddObjectToAutoDisposePool(const std::shared_ptr<IDisposable>& obj, const std::string& cacheName,
                                                 float remainingLife, DisposeCallback destroyCallback) {
    // The life must be above zero here, whereas SaveCache takes zero or less to mean that a
    // released object is kept until Dispose.
    if (!obj || remainingLife <= 0) {
        PrintError("Argument is error: {0} {1}", cacheName, remainingLife);
        return;
    }
    _autoDisposableObjectPool.TryAdd(cacheName, DisposableCacheObject{.objName = cacheName,
                                                                      .obj = obj,
                                                                      .startTime = engine::Time::RealTime(),
                                                                      .remainingLife = remainingLife,
                                                                      .destroyCallback = std::move(destroyCallback)});
}

// Hands the object over: the entry goes, and neither its callback nor Dispose will be called from
// here, so ending the object's life is up to the caller. The pointer is moved out before Remove,
// which ends the entry.
std::shared_ptr<IDisposable> RefCacheManager::RetrieveObjectFromDiposePool(std::string_view cacheName) {
    auto* entry = _autoDisposableObjectPool.Find(cacheName);
    if (entry == nullptr) return nullptr;
    auto obj = std::move(entry->obj);
    _autoDisposableObjectPool.Remove(cacheName);
    return obj;
}

// Forgets the entry without its callback or Dispose; the object lives on for whoever else shares
// it.
void RefCacheManager::ReleaseObjectInPool(std::string_view cacheName) { _autoDisposableObjectPool.Remove(cacheName); }

// The pools age by TICK_INTERVAL at each call, whatever time has really passed, so their lives are
// right only if the caller keeps to that interval.
void RefCacheManager::Tick() {
    // By index: a destroy callback may cache an object of a kind that has no pool yet.
    for (std::size_t index = 0; index < _anvilCachePoolList.size(); ++index)
        _anvilCachePoolList[index]->Tick(TICK_INTERVAL);

    recyleObjQueue.clear();
    const double now = engine::Time::RealTime();
    // Copies the expired entries out first, as callbacks may change the pool. One added at 100 s
    // with a life of 30 goes at the first Tick from 130 s on.
    for (const auto& [name, entry] : _autoDisposableObjectPool) {
        if (now - entry.startTime >= entry.remainingLife) recyleObjQueue.push_back(entry);
    }
    for (auto& entry : recyleObjQueue) {
        // Removed before the callback, which may then add an object under the same name.
        _autoDisposableObjectPool.Remove(entry.objName);
        // A callback takes the place of Dispose: an entry that has one is not disposed of here, so
        // the callback must see to it.
        if (entry.destroyCallback) {
            entry.destroyCallback(entry.obj);
        } else {
            entry.obj->Dispose();
        }
    }
    // Lets go of the copies' shares now, not at the next Tick.
    recyleObjQueue.clear();
}

void RefCacheManager::Dispose() {
    // By index for the same reason as in Tick. The pools are disposed of while the dictionary
    // still owns them, and the plain pointers are cleared before their owners.
    for (std::size_t index = 0; index < _anvilCachePoolList.size(); ++index) _anvilCachePoolList[index]->Dispose();
    _anvilCachePoolList.clear();
    _anvilCachePoolDic.clear();

    std::vector<DisposableCacheObject> entries;
    // Works on copies with the pool already emptied, so that callbacks do not disturb the walk.
    for (const auto& [name, entry] : _autoDisposableObjectPool) entries.push_back(entry);
    _autoDisposableObjectPool = {};
    for (auto& entry : entries) {
        if (entry.destroyCallback) {
            entry.destroyCallback(entry.obj);
        } else {
            entry.obj->Dispose();
        }
    }
}

}  // namespace Game
