#include "boot/services/time/vision_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/time.h"
#include "engine/scene/scene.h"
#include "runtime/log.h"

namespace Game {
namespace {

constexpr float kStopwatchSeconds = 315'360'000;
constexpr float kStandInDelta = 0.033F;

void DoNothing() {}

std::string ArgumentText(const runtime::Value& arguments) {
    if (arguments.IsNull()) return {};
    const auto* list = arguments.List();
    if (list == nullptr) return arguments.ToString();
    std::string text;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (i > 0) text += ", ";
        if (!(*list)[i].IsNull()) text += (*list)[i].ToString();
    }
    return text;
}

}  // namespace

// The event.

void VisionTimer::Event::Execute() {
    if (Id == 0) {
        Recycle();
        return;
    }
    if (Function) {
        const auto call = Function.call;
        call();
    } else if (ArgFunction) {
        const auto call = ArgFunction.call;
        const auto arguments = Arguments;
        call(arguments);
    } else {
        Error("Aborted event because function is null.");
        Recycle();
        return;
    }
    if (Iterations > 0 && --Iterations == 0) {
        Recycle();
        return;
    }
    DueTime = engine::Time::Now() + Interval;
}

void VisionTimer::Event::Recycle() {
    Id = 0;
    DueTime = 0;
    StartTime = 0;
    Function = {};
    ArgFunction = {};
    Arguments = {};
    if (mSlot < 0) return;
    auto self = m_Active[static_cast<std::size_t>(mSlot)];
    Unlist(*this);
    m_Pool.push_back(std::move(self));
}

void VisionTimer::Event::Destroy() {
    Id = 0;
    if (mSlot >= 0) {
        Unlist(*this);
        return;
    }
    const auto pooled = std::find_if(m_Pool.begin() + static_cast<std::ptrdiff_t>(mPoolFront), m_Pool.end(),
                                     [&](const auto& event) { return event.get() == this; });
    if (pooled != m_Pool.end()) m_Pool.erase(pooled);
}

void VisionTimer::Event::Error(std::string_view message) {
    runtime::LogError("Error: (VisionTimer.Event) " + std::string(message));
}

std::string VisionTimer::Event::MethodName() const {
    const auto& name = Function ? Function.name : ArgFunction ? ArgFunction.name : std::string();
    return name.starts_with('<') ? std::string("delegate") : name;
}

std::string VisionTimer::Event::MethodInfo() const {
    const auto name = MethodName();
    if (name.empty()) return "(function = null)";
    return name + "(" + ArgumentText(Arguments) + ")";
}

// The handle.

void VisionTimer::Handle::SetPaused(bool paused) {
    if (Active()) m_Event->Paused = paused;
}

void VisionTimer::Handle::SetId(std::int32_t id) {
    if (id == 0) {
        // A stale handle must not cancel the scheduling that now uses its record.
        if (Active()) m_Event->Id = 0;
        m_Id = 0;
        m_Event.reset();
        return;
    }
    m_Id = id;
    m_Event.reset();
    for (auto slot = std::ssize(m_Active) - 1; slot >= 0; --slot) {
        const auto& event = m_Active[static_cast<std::size_t>(slot)];
        if (!event || event->Id != id) continue;
        m_Event = event;
        m_StartIterations = event->Iterations;
        m_FirstDueTime = event->DueTime;
        return;
    }
    runtime::LogError("Error: (VisionTimer.Handle) Failed to assign event with Id '" + std::to_string(id) + "'.");
}

float VisionTimer::Handle::TimeUntilNextIteration() const {
    return Active() ? m_Event->DueTime - engine::Time::Now() : 0;
}

float VisionTimer::Handle::DurationLeft() const {
    if (!Active()) return 0;
    return TimeUntilNextIteration() + m_Event->Interval * static_cast<float>(IterationsLeft() - 1);
}

float VisionTimer::Handle::TimeOfLastIteration() const { return Active() ? engine::Time::Now() + DurationLeft() : 0; }

float VisionTimer::Handle::Delay() const {
    // Ties go to even, as the default rounding mode has them.
    return std::nearbyint((m_FirstDueTime - TimeOfInitiation()) * 1000) / 1000;
}

float VisionTimer::Handle::DurationTotal() const {
    const auto total = IterationsTotal();
    return total > 1 ? Delay() + Interval() * static_cast<float>(total) : Delay();
}

std::string VisionTimer::Handle::MethodInfo() const {
    return Active() ? m_Event->MethodInfo() : std::string("(function = null)");
}

void VisionTimer::Handle::Execute() {
    if (Active()) m_Event->DueTime = engine::Time::Now();
}

// Scheduling.

void VisionTimer::In(Seconds delay, Callback callback, Handle* timerHandle) {
    Schedule(delay, std::move(callback), {}, {}, timerHandle, 1, Seconds(-1));
}

void VisionTimer::In(Seconds delay, Callback callback, std::int32_t iterations, Handle* timerHandle) {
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
        m_MainObject = node;
        node->AddComponent<VisionTimer>();
        engine::KeepAcrossScenes(*node);
    }

    const float delay = std::max(0.0F, time.count());
    auto event = TakeFromPool();
    if (!event) event = std::make_shared<Event>();
    event->Id = ++m_EventCount;
    if (func) {
        event->Function = std::move(func);
    } else {
        event->ArgFunction = std::move(argFunc);
        event->Arguments = std::move(args);
    }
    const float start = _pausedTime > 0 ? _pausedTime : engine::Time::Now();
    event->StartTime = start;
    event->DueTime = delay + start;
    event->Iterations = std::max(0, iterations);
    event->Interval = interval.count() == -1 ? delay : std::max(0.0F, interval.count());
    event->LifeTime = 0;
    event->Paused = false;
    const auto id = event->Id;
    Append(std::move(event));

    if (timerHandle == nullptr) return;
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
    Compact();
    if (index < 0 || index >= mActiveCount) return "Argument out of range.";
    return m_Active[static_cast<std::size_t>(index)]->MethodInfo();
}

std::int32_t VisionTimer::EditorGetMethodId(int index) {
    Compact();
    if (index < 0 || index >= mActiveCount) return 0;
    return m_Active[static_cast<std::size_t>(index)]->Id;
}

// The component.

bool VisionTimer::WasAddedCorrectly() const { return m_MainObject && m_MainObject.Get() == &GetNode(); }

void VisionTimer::OnCreated() {
    if (!WasAddedCorrectly()) engine::DestroyNow(this);
}

void VisionTimer::OnAppPause(bool paused) { _pausedTime = paused ? engine::Time::Now() : -1; }

void VisionTimer::OnLateFrame() { Sweep(); }

void VisionTimer::Sweep() {
    const auto gaps = std::ssize(m_Active) - mActiveCount;
    if (gaps > 64 && gaps * 2 > std::ssize(m_Active)) Compact();

    m_EventBatch = 0;
    float delta = engine::Time::Delta();
    if (delta < 0) delta = kStandInDelta;
    while (mActiveCount > 0 && m_EventBatch < MaxEventsPerFrame) {
        if (m_EventIterator < 0) {
            m_EventIterator = std::ssize(m_Active) - 1;
            break;
        }
        m_EventIterator = std::min(m_EventIterator, std::ssize(m_Active) - 1);
        const auto event = m_Active[static_cast<std::size_t>(m_EventIterator)];
        if (!event) {
            // A gap that a recycled event left: nothing is visited there.
            --m_EventIterator;
            continue;
        }
        const float now = engine::Time::Now();
        if (event->Id == 0) {
            event->Execute();
        } else if (event->Paused) {
            event->DueTime += delta;
        } else if (now >= event->DueTime) {
            event->Execute();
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
        m_Pool.erase(m_Pool.begin(), m_Pool.begin() + static_cast<std::ptrdiff_t>(mPoolFront));
        mPoolFront = 0;
    }
    return event;
}

void VisionTimer::Append(std::shared_ptr<Event> event) {
    if (m_Active.size() == m_Active.capacity() && mActiveCount < std::ssize(m_Active)) Compact();
    event->mSlot = std::ssize(m_Active);
    m_Active.push_back(std::move(event));
    ++mActiveCount;
}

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
        if (slot <= iterator) newIterator = placed;
        event->mSlot = placed;
        if (placed != slot) m_Active[static_cast<std::size_t>(placed)] = std::move(event);
        ++placed;
    }
    m_Active.resize(static_cast<std::size_t>(placed));
    if (m_EventIterator >= 0) m_EventIterator = newIterator;
}

}  // namespace Game
