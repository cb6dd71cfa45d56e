#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

/// A time span in steps of 100 ns.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A moment, counted from the start of 1970. It is in UTC unless its source says otherwise.
using DateTime = std::chrono::sys_time<Ticks>;

/// Writes `time` by a pattern in which a run of y, M, d, H, m or s stands for the year, month, day, hour, minute or
/// second, padded to the run's length, and a run of f for as many digits of the second's fraction.
[[nodiscard]] std::string FormatDateTime(DateTime time, std::string_view pattern = "MM/dd/yyyy HH:mm:ss");

/// What the device's wall clock shows at the moment `utc`.
[[nodiscard]] DateTime ToLocalTime(DateTime utc);

}  // namespace runtime
