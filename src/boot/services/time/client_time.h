#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/singleton_mono.h"
#include "core/pools/object_pool.h"
#include "runtime/date_time.h"
#include "runtime/delegate.h"

namespace Game {

/// The buckets of ClientTime. UpdateEnd has no periodic call: it is for time-outs alone.
enum class EUpdateType : std::int32_t {
    UpdatePerFrame = 0,
    UpdatePerSecond = 1,
    UpdatePerMinute = 2,
    Update120S = 3,
    UpdateEnd = 4,
    UpdateCnt = 5,  ///< The count, and the kind of a record that holds no action.
};

/// Receives the milliseconds that its bucket gathered, or the maximum when it times out.
using UpdateCallback = runtime::Delegate<void(std::int32_t)>;

/// One action of ClientTime; pooled.
class CUpdateAction final : public Zorn::Core::IPoolable {
public:
    void Set(EUpdateType type, UpdateCallback action, bool valid, std::int32_t maxTime);
    void Clear();
    void OnRecycled() override { Clear(); }

    UpdateCallback mAction;
    bool mValid = false;
    std::int32_t mElapsedTime = 0;
    std::int32_t mMaxTime = -1;
    EUpdateType mUpdateType = EUpdateType::UpdateCnt;

private:
    friend class ClientTime;

    /// Taken out of its lists during a pass: the pass passes over it, and pools it when it ends.
    bool mDetached = false;
};

/// The client's clock: a millisecond tick read once a frame, the server's time estimated from the last value that the
/// server gave, and callbacks run every frame, after more than a second, a minute or two minutes, and once after a
/// time-out. A component singleton; main thread only.
///
/// Callbacks may add and remove actions, their own included, while they run. An addition to a periodic list is first
/// visited in the next pass; one to the time-outs in the same pass. What a callback throws ends that frame's pass.
class ClientTime final : public Zorn::Core::SingletonMono<ClientTime> {
public:
    using ActionPointer = std::shared_ptr<CUpdateAction>;

    /// Milliseconds since start-up at this frame. It wraps after 24.8 days, so differences are taken unsigned.
    [[nodiscard]] std::int32_t TickTime() const { return mTickTime; }

    /// Seconds between the last two frames.
    [[nodiscard]] float DeltaTime() const { return mDeltaTime; }

    /// The server's time in milliseconds, as it is at this frame's tick.
    void SetServerTime(std::int64_t server_time);
    [[nodiscard]] bool HasInitServerTime() const { return mCurServerTime != 0; }
    [[nodiscard]] std::int64_t GetCurServerTimeMS() const;

    /// In whole seconds.
    [[nodiscard]] std::int32_t GetCurServerTime() const;
    [[nodiscard]] static std::int32_t CurServerTime() { return Instance().GetCurServerTime(); }

    /// The current UTC time until the server has given one; then that, in local time.
    [[nodiscard]] static runtime::DateTime GetCurServerDateTime();

    /// Whole seconds from 1970-01-01 00:00 local time to `time`.
    [[nodiscard]] static std::int32_t ConvertDateTimeInt(runtime::DateTime time);

    /// A callback already in that bucket is only made valid again. With a `maxTime` in milliseconds, a periodic
    /// action is called once more with the maximum when it has run that long, and then removed; UpdateEnd with a
    /// maximum is a plain time-out, and with -1 nothing. A null callback or a kind outside 0 to 4 is ignored.
    void AddUpdateAction(EUpdateType type, const UpdateCallback& act, std::int32_t maxTime = -1);
    void AddUpdateAction(std::int32_t type, const UpdateCallback& act, std::int32_t maxTime = -1);

    /// Removes the first action of that kind with that callback; for UpdateEnd, the first time-out with it, whatever
    /// its kind. It leaves every list that it was in.
    void DelUpdateAction(EUpdateType type, const UpdateCallback& act);
    void DelUpdateAction(const ActionPointer& action);

    /// Starts the tick over and drops the pending time-outs; the periodic actions stay, and never time out now.
    void Clear();

private:
    static constexpr int kKinds = 4 + 1;

    void OnFrame() override;
    void Pass(std::int32_t elapsed);
    void RunBucket(std::vector<ActionPointer>& actions, std::int32_t elapsed);
    void RunTimeouts(std::int32_t elapsed);
    void InitUpdateActions();

    /// Out of its lists and into the pool, or only marked so while a pass runs.
    void Retire(const ActionPointer& action);
    void FinishPass();

    [[nodiscard]] static bool IsDue(int kind, std::int32_t accumulated);
    [[nodiscard]] static std::int32_t ReadTick();

    std::int32_t mTickTime = 0;
    float mDeltaTime = 0;
    std::int32_t mLastTickTime = 0;
    bool mHasLastTick = false;
    std::int64_t mCurServerTime = 0;
    std::int32_t mCurServerTimeClip = 0;

    Zorn::Core::ObjectPool<CUpdateAction> mActionsPool{32};
    std::array<std::optional<std::vector<ActionPointer>>, kKinds> ActionListArr;
    std::optional<std::vector<ActionPointer>> mTimeoutActionList;
    std::array<std::int32_t, kKinds> mElapsedTime{};
    std::vector<ActionPointer> _removeList;

    bool mInPass = false;
};

}  // namespace Game
