#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "boot/services/common/disposable.h"
#include "engine/scene/object.h"
#include "runtime/slot_map.h"

namespace Game {

/// The kind of a cached engine object; each kind has its own pool. The names are the store's own.
enum class AnvilObjectType : std::int32_t {
    Mesh = 0,
    Texture = 1,
    Materal = 2,
    Config = 3,
    Aduio = 4,
    Other = 5,
    None = 6
};

using EngineObjectPointer = std::shared_ptr<engine::Object>;

/// Told of an object that the cache lets go for good; null if the object was destroyed meanwhile.
using DestroyDelegate = std::function<void(const EngineObjectPointer&)>;

/// One cached object and its count of users.
struct AnvilRefCacheObject {
    std::string objName;
    EngineObjectPointer obj;
    engine::Ref<engine::Object> ref;
    float remainingLife = 0;
    std::int32_t referCount = 0;
    float life = 0;
    std::int32_t id = 0;
    DestroyDelegate destroyCallback;
};

/// The cached objects of one kind, by name. An object that nobody uses any longer waits for its life to run out, and
/// comes back if it is asked for meanwhile. Main thread only.
class AnvilRefObjectCachePool {
public:
    /// A name that is already live only gains a user; `obj`, `life` and `callback` are then not used. A name that
    /// waits is dropped first, with its callback, so that the store holds one object per name.
    void Cache(const EngineObjectPointer& obj, const std::string& name, float life, DestroyDelegate callback);

    /// Adds a user to a live object, or brings a waiting one back with one user and its full life; null otherwise.
    [[nodiscard]] EngineObjectPointer Retrieve(std::string_view name);

    /// Takes a user from the object; the last one sends it waiting, unless its life is 0 or less: then it stays for
    /// good. An object that the pool does not hold is ignored.
    void Release(const engine::Ref<engine::Object>& obj);

    /// Counts `seconds` off the waiting objects' lives, and drops those that have run out.
    void Tick(float seconds);

    /// Drops everything, telling each callback.
    void Dispose();

    [[nodiscard]] int LiveCount() const { return static_cast<int>(_assetDic.size()); }
    [[nodiscard]] int WaitingCount() const { return static_cast<int>(_recycleDic.size()); }

private:
    using Entry = std::shared_ptr<AnvilRefCacheObject>;

    static void Drop(AnvilRefCacheObject& entry);

    runtime::SlotMap<std::string, Entry> _assetDic;
    std::unordered_map<std::int32_t, Entry> _indexDic;
    runtime::SlotMap<std::string, Entry> _recycleDic;
    std::vector<std::string> nameQueue;
};

/// Engine objects by kind and name with a count of users (see AnvilRefObjectCachePool), and beside them disposable
/// objects that are disposed once their time is up. Nothing ticks it but its users. Main thread only; failures are
/// logged, nothing is thrown.
class RefCacheManager {
public:
    /// The seconds that each Tick counts off.
    static constexpr float TICK_INTERVAL = 5.0F;

    static RefCacheManager& instance();

    void SaveCache(const EngineObjectPointer& obj, const std::string& cacheName, float remainingLife,
                   DestroyDelegate destroyCallback);
    [[nodiscard]] EngineObjectPointer RetrieveCache(AnvilObjectType type, std::string_view cacheName);
    void ReleaseCache(const engine::Ref<engine::Object>& obj);

    using DisposeCallback = std::function<void(const std::shared_ptr<IDisposable>&)>;

    /// Disposes `obj` with `destroyCallback`, or by itself, once `remainingLife` seconds have passed; a name that is
    /// there already keeps its object.
    void AddObjectToAutoDisposePool(const std::shared_ptr<IDisposable>& obj, const std::string& cacheName,
                                    float remainingLife, DisposeCallback destroyCallback);

    /// Takes the object out: the caller owns it again. Null if there is none.
    [[nodiscard]] std::shared_ptr<IDisposable> RetrieveObjectFromDiposePool(std::string_view cacheName);

    /// Takes the object out without disposing of it.
    void ReleaseObjectInPool(std::string_view cacheName);

    void Tick();
    void Dispose();

    [[nodiscard]] static AnvilObjectType getAnvilAssetType(const engine::Object* obj);

    /// Null if the kind has no pool yet.
    [[nodiscard]] AnvilRefObjectCachePool* Pool(AnvilObjectType type);

private:
    struct DisposableCacheObject {
        std::string objName;
        std::shared_ptr<IDisposable> obj;
        double startTime = 0;
        float remainingLife = 0;
        DisposeCallback destroyCallback;
    };

    std::map<AnvilObjectType, std::unique_ptr<AnvilRefObjectCachePool>> _anvilCachePoolDic;
    std::vector<AnvilRefObjectCachePool*> _anvilCachePoolList;
    runtime::SlotMap<std::string, DisposableCacheObject> _autoDisposableObjectPool;
    std::vector<DisposableCacheObject> recyleObjQueue;
};

}  // namespace Game
