/*
 * Turns every form of In into one pooled record and runs the records that are due from the
 * late-frame sweep. Schedule fills a record, appends it to the active list and binds the caller's
 * handle by id. Cancelling only sets an id to 0; the record stays listed until the sweep reaches
 * it and Execute recycles it. The list may hold null gaps, so mActiveCount is kept apart from its
 * size, and each listed event's mSlot must equal its index.
 */
#include "boot/services/time/vision_timer.h"

#include <algorithm>

#include "engine/loop/time.h"
#include "engine/scene/scene.h"
#include "runtime/log.h"

namespace Game {
namespace {

constexpr float kStopwatchSeconds = 315'360'000;
constexpr float kStandInDelta = 0.033F;

// Schedule refuses an empty callback, so the stopwatch needs a real one.
void DoNothing() {}

}  // namespace

void VisionTimer::In(Seconds delay, Callback callback, Handle* timerHandle) {
    Schedule(delay, std::move(callback), {}, {}, timerHandle, 1, Seconds(-1));
}

void VisionTimer::In(Seconds delay, Callback callback, std::int32_t iterations, Handle* timerHandle) {
    // In(2 s, f, 3) calls f roughly 2, 4 and 6 seconds from now; 0 iterations repeat until
    // cancelled.
    Schedule(delay, std::move(callback), {}, {}, timerHandle, iterations, Seconds(-1));
}

void VisionTimer::In(Seconds delay, Callback callback, std::int32_t iterations, Seconds interval, Handle* timerHandle) {
    Schedule(delay, std::move(callback), {}, {}, timerHandle, iterations, interval);
}

void VisionTimer::In(Seconds delay, ArgCallback callback, Argument arguments, Handle* timerHandle) {
    Schedule(delay, {}, std::move(callback), std::move(arguments.value), timerHandle, 1, Seconds(-1));
}

void VisionTimer::In(Seconds delay, ArgCallback callback, Argument arguments, std::int32_t iterations,
                     Handle* timerHandle) {
    Schedule(delay, {}, std::move(callback), std::move(arguments.value), timerHandle, iterations, Seconds(-1));
}

void VisionTimer::In(Seconds delay, ArgCallback callback, Argument arguments, std::int32_t iterations, Seconds interval,
                     Handle* timerHandle) {
    Schedule(delay, {}, std::move(callback), std::move(arguments.value), timerHandle, iterations, interval);
}

void VisionTimer::Start(Handle& timerHandle) {
    In(Seconds(kStopwatchSeconds), Callback("DoNothing", &DoNothing), &timerHandle);
}

void VisionTimer::Schedule(Seconds time, Callback func, ArgCallback argFunc, runtime::Value args, Handle* timerHandle,
                           std::int32_t iterations, Seconds interval) {
    if (!func && !argFunc) {
        runtime::LogError("Error: (VisionTimer) Aborted event because function is null.");
        return;
    }
    if (!m_MainObject) {
        const auto node = engine::Node::Create("Timers");
        // Set before the component is added, because OnCreated destroys a component whose node is
        // not m_MainObject.
        m_MainObject = node;
        node->AddComponent<VisionTimer>();
        engine::KeepAcrossScenes(*node);
    }

    const float delay = std::max(0.0F, time.count());
    auto event = TakeFromPool();
    if (!event) event = std::make_shared<Event>();
    // Ids start at 1, since 0 marks a cancelled event. A reused record gets a new id, so older
    // handles to it stop matching.
    event->Id = ++m_EventCount;
    if (func) {
        event->Function = std::move(func);
    } else {
        event->ArgFunction = std::move(argFunc);
        event->Arguments = std::move(args);
    }
    // While the app is paused, the wait counts from the moment of the pause.
    const float start = _pausedTime > 0 ? _pausedTime : engine::Time::Now();
    event->StartTime = start;
    event->DueTime = delay + start;
    event->Iterations = std::max(0, iterations);
    // Only exactly -1 stands for the delay; another negative interval, such as -0.5, becomes 0.
    event->Interval = interval.count() == -1 ? delay : std::max(0.0F, interval.count());
    event->LifeTime = 0;
    event->Paused = false;
    // Kept because the event is moved away next. The append must precede SetId, which looks the id
    // up in the active list.
    const auto id = event->Id;
    Append(std::move(event));

    if (timerHandle == nullptr) return;
    // Rebinding alone would leave the handle's former event running.
    if (timerHandle->Active()) Cancel(timerHandle);
    timerHandle->SetId(id);
}

void VisionTimer::Cancel(Handle* handle) {
    if (handle != nullptr && handle->Active()) handle->SetId(0);
}

void VisionTimer::CancelAll() {
    for (auto slot = std::ssize(m_Active) - 1; slot >= 0; --slot) {
        if (const auto& event = m_Active[static_cast<std::size_t>(slot)]) event->Id = 0;
    }
}

// Anonymous callbacks share the name "delegate", so passing that cancels all of them at once.
void VisionTimer::CancelAll(std::string_view methodName) {
    for (auto slot = std::ssize(m_Active) - 1; slot >= 0; --slot) {
        const auto& event = m_Active[static_cast<std::size_t>(slot)];
        if (event && event->MethodName() == methodName) event->Id = 0;
    }
}

void VisionTimer::DestroyAll() {
    for (const auto& event : m_Active) {
        if (!event) continue;
        event->Id = 0;
        // An event whose callback is running may still reach Recycle, which must not index the
        // cleared list.
        event->mSlot = -1;
    }
    m_Active.clear();
    mActiveCount = 0;
    m_Pool.clear();
    mPoolFront = 0;
}

VisionTimer::Stats VisionTimer::EditorGetStats() {
    const auto pooled = static_cast<std::int32_t>(m_Pool.size() - mPoolFront);
    return {.Created = mActiveCount + pooled, .Inactive = pooled, .Active = mActiveCount};
}

std::string VisionTimer::EditorGetMethodInfo(int index) {
    // Without gaps, an index below mActiveCount cannot hit a null slot.
    Compact();
    if (index < 0 || index >= mActiveCount) return "Argument out of range.";
    return m_Active[static_cast<std::size_t>(index)]->MethodInfo();
}

std::int32_t VisionTimer::EditorGetMethodId(int index) {
    Compact();
    if (index < 0 || index >= mActiveCount) return 0;
    return m_Active[static_cast<std::size_t>(index)]->Id;
}

bool VisionTimer::WasAddedCorrectly() const { return m_MainObject && m_MainObject.Get() == &GetNode(); }

void VisionTimer::OnCreated() {
    // The list is class-wide, so a second component would sweep it twice a frame and add the delta
    // twice.
    if (!WasAddedCorrectly()) engine::DestroyNow(this);
}

void VisionTimer::OnAppPause(bool paused) { _pausedTime = paused ? engine::Time::Now() : -1; }

void VisionTimer::OnLateFrame() { Sweep(); }

void VisionTimer::Sweep() {
    const auto gaps = std::ssize(m_Active) - mActiveCount;
    // Compacting pays only when gaps outnumber events: 200 slots with 90 events are compacted,
    // with 110 they are not.
    if (gaps > 64 && gaps * 2 > std::ssize(m_Active)) Compact();

    m_EventBatch = 0;
    float delta = engine::Time::Delta();
    if (delta < 0) delta = kStandInDelta;
    while (mActiveCount > 0 && m_EventBatch < MaxEventsPerFrame) {
        // The pass has reached the front, so the next frame starts again from the newest. When the
        // limit ends a sweep instead, the place is kept: with a limit of 500, 1200 events are
        // visited as 500, 500 and 200.
        if (m_EventIterator < 0) {
            m_EventIterator = std::ssize(m_Active) - 1;
            break;
        }
        // The list may have shrunk since the place was stored, as DestroyAll leaves the iterator
        // alone.
        m_EventIterator = std::min(m_EventIterator, std::ssize(m_Active) - 1);
        // A copy, not a reference: the callback may grow, compact or clear the list while the
        // event is still executing.
        const auto event = m_Active[static_cast<std::size_t>(m_EventIterator)];
        if (!event) {
            // A gap that a recycled event left: nothing is visited there.
            --m_EventIterator;
            continue;
        }
        const float now = engine::Time::Now();
        // An event without an id runs on the next sweep, paused or not.
        const bool due = event->Id == 0 || (!event->Paused && now >= event->DueTime);
        if (due) {
            event->Execute();
        } else if (event->Paused) {
            // Moves along with the clock, so the remaining wait is kept: due at 10 and paused from
            // 8 to 11, it becomes due at 13.
            event->DueTime += delta;
        } else {
            event->LifeTime += delta;
        }
        --m_EventIterator;
        ++m_EventBatch;
    }
}

std::shared_ptr<VisionTimer::Event> VisionTimer::TakeFromPool() {
    if (mPoolFront == m_Pool.size()) return nullptr;
    auto event = std::move(m_Pool[mPoolFront++]);
    // Closing the gap only once it is half of the pool keeps each take constant on average.
    if (mPoolFront * 2 >= m_Pool.size()) {
        // From a pool of four, the second take erases the two emptied slots.
        m_Pool.erase(m_Pool.begin(), m_Pool.begin() + static_cast<std::ptrdiff_t>(mPoolFront));
        mPoolFront = 0;
    }
    return event;
}

void VisionTimer::Append(std::shared_ptr<Event> event) {
    // A full list with gaps is compacted rather than reallocated. This comes before mSlot is set,
    // since it changes the size.
    if (m_Active.size() == m_Active.capacity() && mActiveCount < std::ssize(m_Active)) Compact();
    event->mSlot = std::ssize(m_Active);
    m_Active.push_back(std::move(event));
    ++mActiveCount;
}

// Leaves a gap instead of erasing, so the other events' slots and the sweep's place stay valid.
// The event must be listed.
void VisionTimer::Unlist(Event& event) {
    m_Active[static_cast<std::size_t>(event.mSlot)] = nullptr;
    event.mSlot = -1;
    --mActiveCount;
}

void VisionTimer::Compact() {
    if (mActiveCount == std::ssize(m_Active)) return;
    const auto iterator = std::min(m_EventIterator, std::ssize(m_Active) - 1);
    std::ptrdiff_t placed = 0;
    std::ptrdiff_t newIterator = -1;
    for (std::ptrdiff_t slot = 0; slot < std::ssize(m_Active); ++slot) {
        auto& event = m_Active[static_cast<std::size_t>(slot)];
        if (!event) continue;
        // Ends as the new place of the last event at or before the iterator: for A, gap, B, gap, C
        // and iterator 3, that is B at 1.
        if (slot <= iterator) newIterator = placed;
        // Written before the move, which empties the slot that `event` refers to.
        event->mSlot = placed;
        if (placed != slot) m_Active[static_cast<std::size_t>(placed)] = std::move(event);
        ++placed;
    }
    m_Active.resize(static_cast<std::size_t>(placed));
    if (m_EventIterator >= 0) m_EventIterator = newIterator;
}

}  // namespace Game
