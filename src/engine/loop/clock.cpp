#include "engine/loop/clock.h"

#include <atomic>

#include "runtime/immortal.h"

namespace engine {
namespace {
using namespace std::chrono;

class SystemClock final : public Clock {
public:
    [[nodiscard]] nanoseconds Elapsed() const override { return steady_clock::now() - mStart; }
    [[nodiscard]] runtime::DateTime UtcNow() const override { return floor<runtime::Ticks>(system_clock::now()); }

private:
    steady_clock::time_point mStart = steady_clock::now();
};

std::atomic<const Clock*> gClock = &runtime::Immortal<SystemClock>();

}  // namespace

const Clock& GetClock() { return *gClock; }
void SetClock(const Clock& clock) { gClock = &clock; }

}  // namespace engine
