/*
 * Runs countdowns against server seconds and calls their delegates with the time left.
 * UpdatePerSecond walks the list by owner, then the list by callback, and FinishPass removes what
 * ended on the way. While mInPass is set, removals only mark a counter, so the indexes of the
 * running loops stay good; outside a pass they erase at once. Lookups skip marked counters, so a
 * callback that registers again during its own end call gets a new counter.
 */
#include "boot/services/time/timer_counter_manager.h"

#include <algorithm>

#include "boot/services/time/client_time.h"

namespace Game {
namespace {

// Until SetServerTime has supplied a value, this counts the client's own tick from 0, so a real
// server stamp looks very far away.
std::int32_t ServerSeconds() { return ClientTime::CurServerTime(); }

}  // namespace

std::int32_t TimerCounter::GetLeftTime() const { return _EndTime - ServerSeconds(); }

// An existing counter keeps its earlier callbacks and gains this one, while stamp, type and object
// are replaced. An empty owner is accepted here although RemoveTimer ignores it; such a counter
// leaves by reaching its stamp, by losing its object or by Clear.
TimerCounterManager::CounterPointer TimerCounterManager::AddTimerCounter(
    const std::string& owner, std::int32_t endTime, const CommonDelegate::IntAndStringDelegate& del, TimerType type,
    engine::Ref<engine::Node> obj) {
    if (auto counter = GetTimerCounter(owner)) {
        counter->_EndTime = endTime;
        counter->_Del += del;
        counter->_Type = type;
        counter->_DelObj = std::move(obj);
        return counter;
    }
    auto counter = std::make_shared<TimerCounter>();
    counter->_Owner = owner;
    counter->_Del = del;
    counter->_EndTime = endTime;
    counter->_Type = type;
    counter->_DelObj = std::move(obj);
    Instance()._Timers.push_back(counter);
    return counter;
}

TimerCounterManager::CounterPointer TimerCounterManager::AddTimerCounterEx(
    const std::string& owner, std::int32_t endTime, const CommonDelegate::IntAndStringDelegate& del, TimerType type,
    engine::Ref<engine::Node> obj, bool flushImmediately) {
    CounterPointer found;
    // Backwards, because DropEx may erase the current slot, and then only indexes already visited
    // shift. The same callback under another owner is dropped on the way, which leaves at most one
    // live counter for it.
    for (auto index = std::ssize(_TimersEx) - 1; index >= 0; --index) {
        const auto counter = _TimersEx[static_cast<std::size_t>(index)];
        if (counter && counter->mDropped) continue;
        if (counter && counter->_Del == del && counter->_Owner == owner) {
            found = counter;
        } else if (!counter || counter->_Del == del) {
            DropEx(index);
        }
    }
    if (found) {
        // Only the stamp moves for a known pair of callback and owner; the type and object passed
        // in are not taken over.
        found->_EndTime = endTime;
    } else {
        found = std::make_shared<TimerCounter>();
        found->_Del = del;
        found->_EndTime = endTime;
        found->_Type = type;
        found->_Owner = owner;
        found->_DelObj = std::move(obj);
        _TimersEx.push_back(found);
    }
    if (del && flushImmediately) {
        // With a stamp of 1000 at second 990, the callback gets 10 straight away, even for
        // TimerType::End. At 1000 or later nothing is called here, and the final 0 is left to the
        // pass.
        if (const auto left = endTime - ServerSeconds(); left > 0) del(left, owner);
    }
    return found;
}

// The owner is not checked, so two counters can share one. Lookups and removals by owner then
// reach the first live one in the list.
void TimerCounterManager::AddTimer(CounterPointer counter) {
    if (counter) _Timers.push_back(std::move(counter));
}

void TimerCounterManager::RemoveTimer(std::string_view owner) {
    if (owner.empty()) return;
    const auto found = std::ranges::find_if(
        _Timers, [&](const auto& counter) { return counter && !counter->mEnding && counter->_Owner == owner; });
    if (found == _Timers.end()) return;
    // Erasing now would shift later counters down under the index of RunTimers, and one would be
    // skipped.
    if (mInPass) {
        (*found)->mEnding = true;
        _WaitingForRemove.push_back(*found);
    } else {
        _Timers.erase(found);
    }
}

void TimerCounterManager::RemoveTimerDel(std::string_view owner, const CommonDelegate::IntAndStringDelegate& del) {
    if (owner.empty()) return;
    // The counter stays even when no callback is left, and runs to its stamp without calling
    // anyone.
    if (const auto counter = GetTimerCounter(owner)) counter->_Del -= del;
}

void TimerCounterManager::RemoveTimerEx(const CommonDelegate::IntAndStringDelegate& del) {
    for (auto index = std::ssize(_TimersEx) - 1; index >= 0; --index) {
        const auto& counter = _TimersEx[static_cast<std::size_t>(index)];
        if (!counter || (!counter->mDropped && counter->_Del == del)) DropEx(index);
    }
}

TimerCounterManager::CounterPointer TimerCounterManager::GetTimerCounter(std::string_view owner) const {
    // A counter that has ended in the running pass is gone already, for whoever asks.
    const auto found = std::ranges::find_if(
        _Timers, [&](const auto& counter) { return counter && !counter->mEnding && counter->_Owner == owner; });
    return found != _Timers.end() ? *found : nullptr;
}

TimerCounterManager::CounterPointer TimerCounterManager::GetTimerCounterEx(
    const CommonDelegate::IntAndStringDelegate& del) const {
    const auto found = std::ranges::find_if(
        _TimersEx, [&](const auto& counter) { return counter && !counter->mDropped && counter->_Del == del; });
    return found != _TimersEx.end() ? *found : nullptr;
}

bool TimerCounterManager::isExceededTimestamp(std::int32_t timeStamp) { return ServerSeconds() < timeStamp; }

void TimerCounterManager::Clear() {
    // The marks are lifted first, since a caller may still hold such a counter and pass it to
    // AddTimer later. Called during RunTimers, the emptied list ends that loop.
    for (const auto& ended : _WaitingForRemove) ended->mEnding = false;
    _Timers.clear();
    _WaitingForRemove.clear();
}

void TimerCounterManager::UpdatePerSecond() {
    // A callback that asks for a pass gets none: the running one is not over.
    if (mInPass) return;
    mInPass = true;
    // Also when a callback throws, so that what ended or was removed meanwhile leaves its list.
    struct Finish {
        TimerCounterManager& manager;
        ~Finish() { manager.FinishPass(); }
    } finish{*this};
    // The list by owner goes first, so a counter that one of its callbacks adds to the list by
    // callback is already visited in this same pass.
    RunTimers();
    RunTimersEx();
}

// For a stamp of 500, a Second counter gets 2 at second 498, 1 at 499 and 0 from 500 on, after
// which it leaves. An End counter gets the 0 alone. The size is read on each step, so counters
// appended by callbacks are visited in this pass.
void TimerCounterManager::RunTimers() {
    for (std::size_t index = 0; index < _Timers.size(); ++index) {
        const auto counter = _Timers[index];
        if (!counter || counter->mEnding) continue;
        // A counter registered with a null object ends here as well, on its first visit and
        // without a call.
        if (!counter->_DelObj) {
            counter->mEnding = true;
            _WaitingForRemove.push_back(counter);
            continue;
        }
        const auto left = counter->_EndTime - ServerSeconds();
        // The callback may change the counter's own delegate through AddTimerCounter or
        // RemoveTimerDel, so a copy is run.
        const auto callback = counter->_Del;
        if (left <= 0) {
            // Marked before the call, so that GetTimerCounter no longer finds it when the callback
            // starts a countdown for the same owner.
            counter->mEnding = true;
            _WaitingForRemove.push_back(counter);
            if (callback) callback(0, counter->_Owner);
        } else if (callback && counter->_Type == TimerType::Second) {
            callback(left, counter->_Owner);
        }
    }
}

// Slots are marked, not erased, so during the pass this list only grows at its back and the
// falling index keeps its meaning.
void TimerCounterManager::RunTimersEx() {
    // Backwards, so that what the callbacks add waits for the next pass.
    for (auto index = std::ssize(_TimersEx) - 1; index >= 0 && index < std::ssize(_TimersEx); --index) {
        _TempCounter = _TimersEx[static_cast<std::size_t>(index)];
        const auto counter = _TempCounter;
        if (!counter || counter->mDropped) continue;
        if (!counter->_DelObj) {
            counter->mDropped = true;
            continue;
        }
        const auto left = counter->_EndTime - ServerSeconds();
        const auto callback = counter->_Del;
        if (left <= 0) {
            counter->mDropped = true;
            if (callback) callback(0, counter->_Owner);
        } else if (callback && counter->_Type == TimerType::Second) {
            callback(left, counter->_Owner);
        }
    }
    _TempCounter.reset();
}

void TimerCounterManager::FinishPass() {
    mInPass = false;
    for (const auto& ended : _WaitingForRemove) {
        // Searched by pointer and not by owner: a fresh counter for the same owner may be in the
        // list by now and must stay.
        const auto found = std::ranges::find(_Timers, ended);
        if (found != _Timers.end()) _Timers.erase(found);
        // Free to be added again.
        ended->mEnding = false;
    }
    _WaitingForRemove.clear();
    std::erase_if(_TimersEx, [](const CounterPointer& counter) { return !counter || counter->mDropped; });
    _TempCounter.reset();
}

// An empty slot met during a pass has nothing to mark and waits for the sweep in FinishPass.
void TimerCounterManager::DropEx(std::ptrdiff_t index) {
    const auto slot = _TimersEx.begin() + index;
    if (!mInPass) {
        _TimersEx.erase(slot);
    } else if (*slot) {
        (*slot)->mDropped = true;
    }
}

// Starts the repeat that drives the countdowns; before this, counters can be added but are not run
// by it.
void TimerCounterManager::OnInit() {
    InvokeRepeating([this] { UpdatePerSecond(); }, 0, 1);
}

}  // namespace Game
