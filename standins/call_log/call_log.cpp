/*
 * Keeps one shared queue of calls behind a mutex: RecordCall appends at the back, and TakeCalls
 * empties the queue into a vector.
 */
#include "standins/call_log/call_log.h"

#include <deque>
#include <mutex>

#include "engine/native/plugin_bridge.h"
#include "runtime/immortal.h"

namespace standins {
namespace {

constexpr std::size_t kCapacity = 1000;

struct CallLog {
    std::mutex mutex;
    std::deque<Call> calls;
};

}  // namespace

void RecordCall(std::string name, runtime::ValueList arguments) {
    auto& log = runtime::Immortal<CallLog>();
    const std::scoped_lock lock(log.mutex);
    // Dropping the oldest before the append keeps the size at kCapacity or below: call 1001 pushes
    // out the first.
    if (log.calls.size() == kCapacity) log.calls.pop_front();
    log.calls.push_back({std::move(name), std::move(arguments), engine::LocalFrame::Depth() > 0});
}

std::vector<Call> TakeCalls() {
    auto& log = runtime::Immortal<CallLog>();
    const std::scoped_lock lock(log.mutex);
    const auto calls = std::exchange(log.calls, {});
    return {calls.begin(), calls.end()};
}

}  // namespace standins
