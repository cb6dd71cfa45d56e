/*
 * Hands out slots of the table of live ids and takes them back. One mutex guards the free list and
 * the counters; a slot taken again shows its new owner's id.
 */
#include "runtime/lifetime.h"

#include <iterator>
#include <limits>
#include <mutex>
#include <vector>

#include "runtime/errors.h"
#include "runtime/immortal.h"

namespace runtime {
namespace {

struct Slots {
    std::mutex mutex;
    std::vector<std::uint32_t> free;
    std::uint32_t used = 0;
    std::int32_t lastId = 0;
};

}  // namespace

Lifetime::Lifetime() {
    auto& slots = Immortal<Slots>();
    const std::scoped_lock lock(slots.mutex);
    if (slots.free.empty()) {
        if (slots.used == std::size(sLiveIds)) throw InvalidOperationError("Too many objects are alive.");
        slots.free.push_back(slots.used++);
    }
    mToken.mSlot = slots.free.back();
    slots.free.pop_back();
    // Ids run up to 2147483647 and then start at 1 again; 0 is left out because it marks an ended
    // slot.
    mToken.mId = slots.lastId = slots.lastId % std::numeric_limits<std::int32_t>::max() + 1;
    std::atomic_ref(sLiveIds[mToken.mSlot]).store(mToken.mId, std::memory_order_relaxed);
}

void Lifetime::End() {
    // A second call, as by the destructor after an explicit End, must not free the slot twice.
    if (!mToken.IsAlive()) return;
    auto& slots = Immortal<Slots>();
    const std::scoped_lock lock(slots.mutex);
    std::atomic_ref(sLiveIds[mToken.mSlot]).store(0, std::memory_order_relaxed);
    slots.free.push_back(mToken.mSlot);
}

}  // namespace runtime
