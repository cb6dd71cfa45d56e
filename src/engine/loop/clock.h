#pragma once

#include <chrono>

#include "runtime/date_time.h"

namespace engine {

/// Where all time comes from. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since the start of the program; it never goes back.
    [[nodiscard]] virtual std::chrono::nanoseconds Elapsed() const = 0;
    [[nodiscard]] virtual runtime::DateTime UtcNow() const = 0;
};

/// The system's, unless another has been set.
[[nodiscard]] const Clock& GetClock();

/// `clock` must stay for the rest of the process.
void SetClock(const Clock& clock);

}  // namespace engine
