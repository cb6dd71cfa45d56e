/*
 * Reads a wrapping millisecond tick each frame, estimates the server's time from it and drives
 * pooled callbacks. OnFrame works out the elapsed time and hands it to Pass, which runs the
 * periodic buckets that are due and then the time-outs. An action with a maximum sits in its
 * bucket and in the time-out list at once, as one shared object. Removal goes through a mark and
 * _removeList; FinishPass then takes the action out of its lists and pools it, at once outside a
 * pass or at the end of a running one.
 */
#include "boot/services/time/client_time.h"

#include <algorithm>

#include "engine/loop/clock.h"
#include "engine/loop/time.h"

namespace Game {
namespace {

// The highest kind that callers may pass. Its slot in ActionListArr may be created but stays
// empty, because such actions go to the time-out list alone.
constexpr int kUpdateEnd = static_cast<int>(EUpdateType::UpdateEnd);

/// `later - earlier` across the wrap of the tick.
std::int32_t TicksBetween(std::int32_t earlier, std::int32_t later) {
    // The subtraction is unsigned because signed overflow is undefined. From 2147483647 to
    // -2147483648, one tick later, it gives 1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

void EraseFirst(std::vector<ClientTime::ActionPointer>& actions, const ClientTime::ActionPointer& action) {
    if (const auto found = std::ranges::find(actions, action); found != actions.end()) actions.erase(found);
}

}  // namespace

// Leaves mElapsedTime alone and relies on Clear, or on a new object's default, to have zeroed it.
// The valid argument has no effect: the action always starts valid.
void CUpdateAction::Set(EUpdateType type, UpdateCallback action, bool /*valid*/, std::int32_t maxTime) {
    mAction = std::move(action);
    mMaxTime = maxTime;
    mUpdateType = type;
    mValid = true;
}

void CUpdateAction::Clear() {
    mAction = nullptr;
    mValid = false;
    mElapsedTime = 0;
    mMaxTime = -1;
    mUpdateType = EUpdateType::UpdateCnt;
    mDetached = false;
}

// Pairs the server's value with the tick of the same frame; later readings add the ticks since
// then. With 1,000,000 set at tick 5,000, tick 7,500 reads 1,002,500.
void ClientTime::SetServerTime(std::int64_t server_time) {
    mCurServerTime = server_time;
    mCurServerTimeClip = mTickTime;
    InitUpdateActions();
}

std::int64_t ClientTime::GetCurServerTimeMS() const {
    // The unsigned cast lets the distance grow to about 49.7 days, where a signed one would turn
    // negative after 24.8.
    return mCurServerTime + static_cast<std::uint32_t>(TicksBetween(mCurServerTimeClip, mTickTime));
}

std::int32_t ClientTime::GetCurServerTime() const { return static_cast<std::int32_t>(GetCurServerTimeMS() / 1000); }

runtime::DateTime ClientTime::GetCurServerDateTime() {
    const auto& clock = Instance();
    if (!clock.HasInitServerTime()) return engine::Time::UtcNow();
    return runtime::ToLocalTime(runtime::DateTime(std::chrono::seconds(clock.GetCurServerTime())));
}

// The cast drops fractions towards zero, so a moment 1.9 seconds before the local epoch gives -1.
std::int32_t ClientTime::ConvertDateTimeInt(runtime::DateTime time) {
    const auto localEpoch = runtime::ToLocalTime(runtime::DateTime());
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(time - localEpoch).count());
}

void ClientTime::AddUpdateAction(EUpdateType type, const UpdateCallback& act, std::int32_t maxTime) {
    AddUpdateAction(static_cast<std::int32_t>(type), act, maxTime);
}

void ClientTime::AddUpdateAction(std::int32_t type, const UpdateCallback& act, std::int32_t maxTime) {
    if (!act) return;
    InitUpdateActions();
    if (type < 0 || type > kUpdateEnd) return;

    auto& actions = ActionListArr[static_cast<std::size_t>(type)];
    if (actions) {
        for (const auto& action : *actions) {
            // A marked action does not count as present. That lets a callback remove itself and
            // add itself again within one pass and get a new action. On a match the new maxTime is
            // ignored and the old maximum and elapsed time stay.
            if (!action->mDetached && action->mAction == act) {
                action->mValid = true;
                return;
            }
        }
    } else {
        actions.emplace().reserve(32);
    }

    auto action = mActionsPool.Allocate();
    action->Set(static_cast<EUpdateType>(type), act, true, maxTime);
    // Both lists hold the same object, so a removal through either is seen by the other. An
    // UpdateEnd action with -1 enters neither list and is simply let go.
    if (maxTime != -1) mTimeoutActionList->push_back(action);
    if (type != kUpdateEnd) actions->push_back(std::move(action));
}

void ClientTime::DelUpdateAction(EUpdateType type, const UpdateCallback& act) {
    const auto kind = static_cast<int>(type);
    if (!act || kind < 0 || kind > kUpdateEnd || !mTimeoutActionList) return;
    const auto& actions = kind == kUpdateEnd ? mTimeoutActionList : ActionListArr[static_cast<std::size_t>(kind)];
    if (!actions) return;
    const auto found = std::ranges::find_if(
        *actions, [&](const ActionPointer& action) { return !action->mDetached && action->mAction == act; });
    // The copy keeps the pointer alive while Retire, outside a pass, erases the very slot that
    // found refers to.
    if (found != actions->end()) Retire(ActionPointer(*found));
}

void ClientTime::DelUpdateAction(const ActionPointer& action) {
    if (action) Retire(action);
}

void ClientTime::Clear() {
    mTickTime = 0;
    mDeltaTime = 0;
    mLastTickTime = 0;
    // With no previous tick, the next frame only records its tick and runs no pass, so the jump
    // from 0 to the real tick is not taken for elapsed time.
    mHasLastTick = false;
    mElapsedTime.fill(0);
    if (!mTimeoutActionList) return;
    // The periodic actions among them stay in their buckets; plain time-outs are gone for good.
    for (const auto& action : std::exchange(*mTimeoutActionList, {})) {
        // An action already marked is in _removeList from before; queueing it again would pool it
        // twice.
        if (action->mUpdateType != EUpdateType::UpdateEnd || action->mDetached) continue;
        action->mValid = false;
        action->mDetached = true;
        _removeList.push_back(action);
    }
    mTimeoutActionList->reserve(32);
    if (!mInPass) FinishPass();
}

void ClientTime::OnFrame() {
    mTickTime = ReadTick();
    const bool hadTick = std::exchange(mHasLastTick, true);
    const auto elapsed = TicksBetween(mLastTickTime, mTickTime);
    mLastTickTime = mTickTime;
    // The first frame has nothing to measure against, so neither the delta nor a pass follows from
    // it.
    if (!hadTick) return;
    mDeltaTime = static_cast<float>(elapsed) / 1000;
    Pass(elapsed);
}

void ClientTime::Pass(std::int32_t elapsed) {
    if (!mTimeoutActionList) return;
    mInPass = true;
    // Also when a callback throws, so that what was removed meanwhile leaves its lists.
    struct Finish {
        ClientTime& clock;
        ~Finish() { clock.FinishPass(); }
    } finish{*this};

    for (int kind = 0; kind < kKinds; ++kind) {
        auto& actions = ActionListArr[static_cast<std::size_t>(kind)];
        if (!actions) continue;
        auto& accumulated = mElapsedTime[static_cast<std::size_t>(kind)];
        // At 16 ms a frame the per-second bucket holds 992 after 62 frames and 1008 after 63. It
        // runs on the 63rd, its callbacks receive 1008, and the sum goes back to 0.
        accumulated += elapsed;
        if (!IsDue(kind, accumulated)) continue;
        RunBucket(*actions, accumulated);
        // The excess over the threshold is not carried over.
        accumulated = 0;
    }
    RunTimeouts(elapsed);
}

void ClientTime::RunBucket(std::vector<ActionPointer>& actions, std::int32_t elapsed) {
    // Backwards, so that what the callbacks add waits for the next pass.
    for (auto index = std::ssize(actions) - 1; index >= 0 && index < std::ssize(actions); --index) {
        // A copy, not a reference: a callback that adds to this bucket can make the vector
        // reallocate.
        const auto action = actions[static_cast<std::size_t>(index)];
        if (action->mDetached) continue;
        if (!action->mValid) {
            actions.erase(actions.begin() + index);
            continue;
        }
        const auto callback = action->mAction;
        callback(elapsed);
    }
}

// The size is read again on each step, so a time-out added by a callback is reached in this pass
// and charged with the whole elapsed time. With 16 ms elapsed, a new 10 ms time-out fires at once.
// A Clear from a callback empties the list and ends the loop.
void ClientTime::RunTimeouts(std::int32_t elapsed) {
    auto& timeouts = *mTimeoutActionList;
    for (std::size_t index = 0; index < timeouts.size(); ++index) {
        const auto action = timeouts[index];
        if (action->mDetached) continue;
        action->mElapsedTime += elapsed;
        if (action->mElapsedTime < action->mMaxTime) continue;
        // Out before the call, so that a callback that adds itself again makes a new action that stays.
        const auto callback = action->mAction;
        const auto maxTime = action->mMaxTime;
        Retire(action);
        callback(maxTime);
    }
}

// The engaged optional doubles as the flag that set-up is done, so a repeated SetServerTime does
// not drop actions already registered.
void ClientTime::InitUpdateActions() {
    if (mTimeoutActionList) return;
    mTimeoutActionList.emplace().reserve(32);
    _removeList.reserve(32);
    mElapsedTime.fill(0);
}

// A second call for the same action does nothing, which keeps it from entering _removeList twice.
void ClientTime::Retire(const ActionPointer& action) {
    if (action->mDetached) return;
    action->mValid = false;
    action->mDetached = true;
    _removeList.push_back(action);
    if (!mInPass) FinishPass();
}

void ClientTime::FinishPass() {
    mInPass = false;
    if (_removeList.empty()) return;
    const auto detached = [](const ActionPointer& action) { return action->mDetached; };
    if (_removeList.size() == 1) {
        // The common case outside a pass: one action, found without a sweep over every list.
        const auto& action = _removeList.front();
        const auto kind = static_cast<int>(action->mUpdateType);
        if (kind >= 0 && kind < kUpdateEnd && ActionListArr[static_cast<std::size_t>(kind)])
            EraseFirst(*ActionListArr[static_cast<std::size_t>(kind)], action);
        // A periodic action with a maximum has to leave the time-out list too, or that list would
        // keep a pointer to a pooled object.
        if (action->mMaxTime != -1) EraseFirst(*mTimeoutActionList, action);
    } else {
        for (auto& actions : ActionListArr) {
            if (actions) std::erase_if(*actions, detached);
        }
        std::erase_if(*mTimeoutActionList, detached);
    }
    // Pooling comes last because CUpdateAction::Clear resets the type, maximum and mark that the
    // steps above read.
    for (auto& action : _removeList) mActionsPool.Recycle(std::move(action));
    _removeList.clear();
}

// The thresholds are exclusive: a sum of 1000 waits and 1001 runs, and 120'001 is the same rule in
// whole milliseconds. UpdateEnd falls to the default and is not run as a bucket.
bool ClientTime::IsDue(int kind, std::int32_t accumulated) {
    switch (static_cast<EUpdateType>(kind)) {
        case EUpdateType::UpdatePerFrame: return true;
        case EUpdateType::UpdatePerSecond: return accumulated > 1000;
        case EUpdateType::UpdatePerMinute: return accumulated > 60'000;
        case EUpdateType::Update120S: return accumulated >= 120'001;
        default: return false;
    }
}

std::int32_t ClientTime::ReadTick() {
    // Whole milliseconds, wrapped to 32 bits; read from the clock's integer count, so that no rounding of seconds
    // loses one.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(engine::GetClock().Elapsed());
    // Going through unsigned keeps the low 32 bits: 2147483648 ms becomes -2147483648, which
    // TicksBetween handles.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(milliseconds.count()));
}

}  // namespace Game
