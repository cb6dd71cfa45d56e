#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/delegate.h"

namespace zorn::asset {

enum class LoadableStatus : std::int32_t {
    Wait,
    Loading,
    DependentLoading,  ///< Waiting for the bundles that it needs.
    SuccessToLoad,
    FailedToLoad,
    Unloaded,
    Downloading,  ///< For subclasses; the content system's own never enter it.
};

struct Reference {
    void Retain() { ++count; }
    void Release() { --count; }
    [[nodiscard]] bool unused() const { return count < 1; }

    std::int32_t count = 0;
};

/// Something that the content system loads. The `shared_ptr` only keeps the record; what keeps the content loaded is
/// the reference that each Load takes and each Release gives back. A load that fails gives its own back. What nobody
/// holds any more is unloaded in a later frame, once no scene is loading. Main thread only.
class Loadable : public std::enable_shared_from_this<Loadable> {
public:
    using List = std::list<std::shared_ptr<Loadable>>;
    using Counters = std::unordered_map<std::string, std::int32_t>;

    /// When loading starts, and before unloading.
    static inline runtime::Delegate<void(Loadable&)> onLoad;
    static inline runtime::Delegate<void(Loadable&)> onUnloaded;

    /// Counters by path, which only those hooks keep, with AddTimes.
    static inline Counters Loads;
    static inline Counters Unloads;
    static void AddTimes(const Loadable& loadable, Counters& counters) { ++counters[loadable.pathOrURL]; }
    [[nodiscard]] static std::int32_t GetTimes(const std::string& path, const Counters& counters);

    /// One entry for each Load that has not been completed yet.
    [[nodiscard]] static const List& Loading();
    /// Those whose count has dropped to 0.
    [[nodiscard]] static const List& Unused();

    /// Advances the loads and then unloads the unused, until the frame's time is used up.
    static void UpdateAll();
    /// Only advances the loads.
    static void AdvanceLoads();

    /// Empties the caches, and closes every bundle with all that was loaded from it.
    static void ClearAll();

    virtual ~Loadable() = default;

    /// An asset's or a scene's path, or where a bundle is read from.
    std::string pathOrURL;

    [[nodiscard]] LoadableStatus status() const { return mStatus; }
    /// Empty unless it failed.
    [[nodiscard]] const std::string& error() const { return mError; }
    /// From 0 to 1.
    [[nodiscard]] float progress() const { return mProgress; }
    /// Loaded, failed or unloaded.
    [[nodiscard]] bool isDone() const;
    [[nodiscard]] bool KeepWaiting() const { return !isDone(); }
    [[nodiscard]] std::int32_t referenceCount() const { return mReference.count; }

    /// Milliseconds and frames from the start of loading to the first completion.
    [[nodiscard]] float elapsed() const { return mElapsed; }
    [[nodiscard]] std::int32_t frames() const { return mFrames; }

    /// The active scene's name when loading began, and when it was unloaded.
    [[nodiscard]] const std::string& loadScene() const { return mLoadScene; }
    [[nodiscard]] const std::string& unloadScene() const { return mUnloadScene; }

    [[nodiscard]] std::int32_t loads() const { return GetTimes(pathOrURL, Loads); }
    [[nodiscard]] std::int32_t unloads() const { return GetTimes(pathOrURL, Unloads); }

    /// Takes a reference, and starts loading if it is the first. Completion comes in a frame step, also if it is
    /// loaded.
    void Load();

    /// Does nothing at a count of 0.
    void Release();

    /// Finishes loading before it returns. Throws InvalidOperationError for a kind that cannot.
    virtual void LoadImmediate();

protected:
    /// Starts loading. What it throws fails the load, and reaches the caller, who then holds no reference.
    virtual void OnLoad() {}
    /// One frame of progress, while it is not done. What it throws fails the load.
    virtual void OnUpdate() {}
    /// Once for each Load, whatever the outcome.
    virtual void OnComplete() {}
    /// The count has reached 0.
    virtual void OnUnused() {}
    virtual void OnUnload() {}

    /// Whether a load that fails gives its reference back itself.
    [[nodiscard]] virtual bool ReleasesFailedLoads() const { return true; }

    /// Success if `error` is empty. The progress becomes 1.
    void Finish(std::string error = {});
    void SetStatus(LoadableStatus status) { mStatus = status; }
    void SetProgress(float progress) { mProgress = progress; }

    /// Whether OnComplete is still to come.
    [[nodiscard]] bool IsCompletionPending() const { return mPendingCompletions > 0; }

private:
    template <class T>
    friend class LoadableCache;

    static void UnloadUnused();

    void Begin();
    void Update();
    void Complete();
    /// Returns whether that was the last reference.
    bool DropReference();
    void LeaveUnused();
    void Unload();

    Reference mReference;
    std::int32_t mPendingCompletions = 0;
    std::optional<List::iterator> mPlaceInUnused;
    LoadableStatus mStatus = LoadableStatus::Wait;
    std::string mError;
    float mProgress = 0;

    double mStartTime = 0;
    std::int64_t mStartFrame = 0;
    float mElapsed = 0;
    std::int32_t mFrames = 0;
    std::string mLoadScene;
    std::string mUnloadScene;
};

}  // namespace zorn::asset
