#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/singleton_mono.h"
#include "core/loading/asset_loader_request.h"
#include "engine/animation/skeleton.h"
#include "engine/loop/routine.h"

namespace Game {

/// Takes the asset of `key`, or none after a failed load; true if the receiver keeps it and so becomes a user.
using SkeletonComplete =
    std::function<bool(const std::string& key, const std::shared_ptr<engine::SkeletonData>& dataAsset)>;

/// Shares the skeleton animations of the interface by key: one load and one asset per key, with its users counted.
/// Up to four keys without users stay loaded for quick reuse, and every 15 seconds those without users go. A key
/// whose load a caller still waits for is never dropped. Main thread only.
class SkeletonResMgr : public Zorn::Core::SingletonMono<SkeletonResMgr> {
public:
    static constexpr float GC_CD_TIME = 15;
    static constexpr int MAX_CACHE_CNT = 4;

    static void Describe(runtime::TypeBuilder<SkeletonResMgr>& type);

    /// Gives the asset of `key` to `fun`: at once when it is loaded (or the key is empty), else from a routine on
    /// this manager, whose handle is returned.
    std::optional<engine::RoutineHandle> LoadRes(const std::string& key, SkeletonComplete fun);

    /// One user of `key` lets go.
    void Recycle(const std::string& key);

    /// Drops a key without users, unless a load of it is still awaited.
    void ClearUseless(const std::string& key);
    void ClearAllUseless();

    [[nodiscard]] const std::map<std::string, int>& GetCounter() const { return m_Counter; }
    [[nodiscard]] const std::vector<std::string>& GetUselessList() const { return m_UselessList; }

    /// "Skeleton2D/key/key_SkeletonData".
    [[nodiscard]] static std::string GetSkeletonPath(const std::string& key);

protected:
    void OnInit() override { _nextGCDelay = GC_CD_TIME; }
    void OnFrame() override;

    [[nodiscard]] std::shared_ptr<Zorn::Core::AssetAsyncLoaderRequest> GetSkeletonFromBatch(const std::string& key);
    [[nodiscard]] std::shared_ptr<engine::SkeletonData> GetDataAsset(const std::string& key) const;
    void ActionLoadCompleteDel(const SkeletonComplete& fun, const std::string& key,
                               const std::shared_ptr<engine::SkeletonData>& dataAsset);
    void AddTemplete(const std::string& key, const std::shared_ptr<engine::SkeletonData>& dataAsset);
    void DestoryTemplete(const std::string& key) { m_Data.erase(key); }
    void DestroyLoadingTask(const std::string& key);
    void OnSkeletonComplete(const std::shared_ptr<Zorn::Core::AssetAsyncLoaderRequest>& request,
                            const std::string& key);

private:
    engine::Routine LoadResAsync(std::string key, SkeletonComplete fun);
    [[nodiscard]] bool IsUseless(const std::string& key) const;
    void _gc() { ClearAllUseless(); }

    std::map<std::string, std::shared_ptr<Zorn::Core::AssetAsyncLoaderRequest>> m_TaskMap;
    std::map<std::string, std::shared_ptr<engine::SkeletonData>> m_Data;
    std::map<std::string, int> m_Counter;
    std::vector<std::string> m_UselessList;
    /// Routines that wait for each key's load.
    std::map<std::string, int> mWaiting;
    float _nextGCDelay = GC_CD_TIME;
};

}  // namespace Game
