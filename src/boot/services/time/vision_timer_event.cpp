/*
 * Runs and recycles single events, and lets handles observe and steer them. Execute is called by
 * the sweep and either reschedules its record or returns it to the pool. A handle holds the record
 * together with the id it had when bound, and trusts the record only while both ids agree, so
 * reuse under a new id silently ends the handle's claim.
 */
#include <algorithm>
#include <cmath>

#include "boot/services/time/vision_timer.h"
#include "engine/loop/time.h"
#include "runtime/log.h"

namespace Game {
namespace {

// A list is joined with commas and a null element leaves its place empty, so 3, null, 5 reads "3,
// , 5".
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

void VisionTimer::Event::Execute() {
    if (Id == 0) {
        Recycle();
        return;
    }
    if (Function) {
        // Called through a copy, so that resetting Function during the call cannot destroy the
        // delegate that is running.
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
    // With 3 iterations the count goes 2, 1, 0 and the third call recycles the event; a count that
    // starts at 0 is never spent.
    if (Iterations > 0 && --Iterations == 0) {
        Recycle();
        return;
    }
    // Counted from this call, not from the missed due time: due at 10, called at 10.3 with
    // interval 2, it is next due at 12.3.
    DueTime = engine::Time::Now() + Interval;
}

void VisionTimer::Event::Recycle() {
    Id = 0;
    DueTime = 0;
    StartTime = 0;
    Function = {};
    ArgFunction = {};
    Arguments = {};
    // An event that DestroyAll dropped has no slot and does not enter the pool.
    if (mSlot < 0) return;
    // Holds the record while Unlist clears the list's reference to it.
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
    // Slots before mPoolFront were emptied by TakeFromPool.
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
    // Newest first, so the event that Schedule has just appended is found at once.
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
    // Next call in 1 s, interval 2 and 3 calls left give 1 + 2 * 2 = 5.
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

// A paused event still does not run: the sweep keeps moving its due time until it is resumed.
void VisionTimer::Handle::Execute() {
    if (Active()) m_Event->DueTime = engine::Time::Now();
}

}  // namespace Game
