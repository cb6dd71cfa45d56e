/*
 * Loads skeleton assets by key, shares each among its users and drops those without any. LoadRes
 * answers from m_Data or starts a routine that waits for the key's shared request;
 * OnSkeletonComplete puts the asset into m_Data, first as unused. A callback that accepts it
 * raises the count in m_Counter, and Recycle lowers it. Keys without users stand in m_UselessList,
 * oldest first, until ClearUseless removes them, which it refuses while a routine waits.
 */
#include "presentation/skeleton/skeleton_res_mgr.h"

#include <algorithm>

#include "boot/services/config/game_consts.h"
#include "core/loading/asset_loader.h"
#include "engine/loop/time.h"
#include "runtime/log.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

/// Counts a routine as waiting for its key for as long as the routine lives, stopped or not.
class Waiter {
public:
    Waiter(std::map<std::string, int>& waiting, std::string key) : mWaiting(waiting), mKey(std::move(key)) {
        ++mWaiting[mKey];
    }
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;
    ~Waiter() {
        // The entry must go at zero, because ClearUseless asks only whether the key is present.
        // Two routines count 2, then 1, then no entry.
        if (--mWaiting[mKey] <= 0) mWaiting.erase(mKey);
    }

private:
    std::map<std::string, int>& mWaiting;
    std::string mKey;
};

}  // namespace

void SkeletonResMgr::Describe(runtime::TypeBuilder<SkeletonResMgr>& type) { type.Base<engine::Component>(); }

std::string SkeletonResMgr::GetSkeletonPath(const std::string& key) {
    // The key names both folder and file: "bear" gives "bear/bear_SkeletonData" under the skeleton
    // path.
    return std::string(GameConsts::Path::SkeletonPath) + key + "/" + key + "_SkeletonData";
}

std::optional<engine::RoutineHandle> SkeletonResMgr::LoadRes(const std::string& key, SkeletonComplete fun) {
    // Only a key not yet loaded starts a routine. Otherwise the callback runs before this returns,
    // without a handle; an empty key gives it a null asset.
    if (!key.empty() && !m_Data.contains(key)) return StartRoutine(LoadResAsync(key, std::move(fun)));
    ActionLoadCompleteDel(fun, key, GetDataAsset(key));
    return std::nullopt;
}

// Key and callback are taken by value, as the routine outlives the call that started it.
engine::Routine SkeletonResMgr::LoadResAsync(std::string key, SkeletonComplete fun) {
    if (key.empty()) {
        ActionLoadCompleteDel(fun, key, nullptr);
        co_return;
    }
    const auto request = GetSkeletonFromBatch(key);
    if (!request) {
        ActionLoadCompleteDel(fun, key, nullptr);
        co_return;
    }
    // A purge between the load's end and the next look must not take the asset from under this routine.
    const Waiter waiter(mWaiting, key);
    while (!request->IsCompleted()) co_await engine::NextFrame();
    // The asset comes from m_Data, where OnSkeletonComplete put it, not from the request. After a
    // failed load it is null, and the callback still hears of it.
    if (fun) ActionLoadCompleteDel(fun, key, GetDataAsset(key));
}

std::shared_ptr<Zorn::Core::AssetAsyncLoaderRequest> SkeletonResMgr::GetSkeletonFromBatch(const std::string& key) {
    if (key.empty()) return nullptr;
    // Everyone asking for a key shares one request, and a finished one stays here until
    // DestroyLoadingTask removes it.
    if (const auto found = m_TaskMap.find(key); found != m_TaskMap.end()) return found->second;
    const auto path = GetSkeletonPath(key);
    auto request = Zorn::Core::AssetLoader::Installed().LoadAssetAsync(path, Zorn::Core::ResourceType::Default);
    if (!request) return nullptr;
    request->AddCompletionCallback(
        [self = engine::Ref(this), key](const std::shared_ptr<Zorn::Core::AssetAsyncLoaderRequest>& done) {
            // The component may be gone when the load ends, so the reference is tested before use.
            if (self && done->Request() && done->Request()->BaseAsset) self->OnSkeletonComplete(done, key);
        });
    m_TaskMap[key] = request;
    return request;
}

void SkeletonResMgr::OnSkeletonComplete(const std::shared_ptr<Zorn::Core::AssetAsyncLoaderRequest>& request,
                                        const std::string& key) {
    if (!request->IsCompleted() || !request->Request()) return;
    if (const auto asset = request->Request()->ConvertTo<engine::SkeletonData>()) AddTemplete(key, asset);
}

void SkeletonResMgr::AddTemplete(const std::string& key, const std::shared_ptr<engine::SkeletonData>& dataAsset) {
    // The first asset for a key stays; a second one is ignored, so users keep sharing the same
    // object.
    if (key.empty() || !dataAsset || m_Data.contains(key)) return;
    // It has no users until someone takes it.
    if (!IsUseless(key)) m_UselessList.push_back(key);
    dataAsset->SetName(key);
    m_Data[key] = dataAsset;
}

std::shared_ptr<engine::SkeletonData> SkeletonResMgr::GetDataAsset(const std::string& key) const {
    const auto found = m_Data.find(key);
    return found == m_Data.end() ? nullptr : found->second;
}

void SkeletonResMgr::ActionLoadCompleteDel(const SkeletonComplete& fun, const std::string& key,
                                           const std::shared_ptr<engine::SkeletonData>& dataAsset) {
    if (!fun) return;
    try {
        // The callback's answer decides the count: true means that it took the asset and owes a
        // Recycle. After false or an exception the key stays as it was, still open to a purge if
        // it had no users.
        if (!fun(key, dataAsset)) return;
    } catch (const std::exception& error) {
        runtime::LogException(error);
        return;
    }
    if (!dataAsset) return;
    ++m_Counter[key];
    std::erase(m_UselessList, key);
}

bool SkeletonResMgr::IsUseless(const std::string& key) const {
    return std::ranges::find(m_UselessList, key) != m_UselessList.end();
}

void SkeletonResMgr::Recycle(const std::string& key) {
    const auto found = key.empty() ? m_Counter.end() : m_Counter.find(key);
    if (found == m_Counter.end()) return;
    const int count = found->second;
    // A count of 2 falls to 1 and ends here; 1 falls to 0 and the key joins the unused ones. A
    // surplus call stays at 0 and adds no second entry.
    found->second = std::max(count - 1, 0);
    if (count > 1 || IsUseless(key)) return;
    m_UselessList.push_back(key);
    // The front is the key unused for longest. It is passed as a copy because ClearUseless erases
    // it from the list while still using the name.
    if (static_cast<int>(m_UselessList.size()) > MAX_CACHE_CNT) ClearUseless(std::string(m_UselessList.front()));
}

void SkeletonResMgr::DestroyLoadingTask(const std::string& key) {
    const auto found = m_TaskMap.find(key);
    if (found == m_TaskMap.end()) return;
    const auto request = found->second;
    // The entry goes before Dispose, so that nothing run by it finds the request here; the local
    // copy keeps the request alive meanwhile.
    m_TaskMap.erase(found);
    if (request) request->Dispose();
}

void SkeletonResMgr::ClearUseless(const std::string& key) {
    if (!IsUseless(key) || mWaiting.contains(key)) return;
    DestoryTemplete(key);
    DestroyLoadingTask(key);
    std::erase(m_UselessList, key);
    // The count goes with the asset, so a later load of the key starts from zero users.
    m_Counter.erase(key);
}

void SkeletonResMgr::ClearAllUseless() {
    // A copy, since ClearUseless changes the list during the loop. Keys still waited for remain in
    // it.
    const auto keys = m_UselessList;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) ClearUseless(*key);
}

void SkeletonResMgr::OnFrame() {
    _nextGCDelay -= engine::Time::Delta();
    if (_nextGCDelay > 0) return;
    // The wait starts afresh and overshoot is not carried over: 0.01 left and a frame of 0.03
    // still give a full GC_CD_TIME.
    _nextGCDelay = GC_CD_TIME;
    _gc();
}

}  // namespace Game
