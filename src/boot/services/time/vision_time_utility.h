#pragma once

#include <cstdint>
#include <string>

#include "engine/math/vectors.h"
#include "runtime/date_time.h"

/// Conversions of seconds and of the time of day into units, texts and clock-hand angles.
namespace Game::VisionTimeUtility {

struct Units {
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::int32_t deciSeconds = 0;
    std::int32_t centiSeconds = 0;
    std::int32_t milliSeconds = 0;
};

/// Whole hours, minutes and seconds, and the fraction as its tenths digit, in hundredths and in thousandths.
[[nodiscard]] Units TimeToUnits(float seconds);

/// Keeps tenths; the hundredths and thousandths count only in whole seconds.
[[nodiscard]] float UnitsToSeconds(const Units& units);

/// The units that are shown, two digits each (three for milliseconds, one for tenths), joined by the delimiter.
[[nodiscard]] std::string TimeToString(float seconds, bool showHours, bool showMinutes, bool showSeconds,
                                       bool showTenths, bool showHundredths, bool showMilliSeconds,
                                       char delimiter = ':');

[[nodiscard]] Units SystemTimeToUnits(runtime::DateTime time);
[[nodiscard]] Units SystemTimeToUnits();
[[nodiscard]] float SystemTimeToSeconds(runtime::DateTime time);
[[nodiscard]] float SystemTimeToSeconds();
[[nodiscard]] std::string SystemTimeToString(runtime::DateTime time, bool showHours, bool showMinutes, bool showSeconds,
                                             bool showTenths, bool showHundredths, bool showMilliSeconds,
                                             char delimiter = ':');
[[nodiscard]] std::string SystemTimeToString(bool showHours, bool showMinutes, bool showSeconds, bool showTenths,
                                             bool showHundredths, bool showMilliSeconds, char delimiter = ':');

/// The angle of the hand that the units show; an unsupported combination logs an error and gives 0.
[[nodiscard]] float TimeToDegrees(float seconds, bool includeHours = false, bool includeMinutes = false,
                                  bool includeSeconds = true, bool includeMilliSeconds = true);

/// The hour, minute and second hands of a clock, in x, y and z; `smooth` lets each move between its steps.
[[nodiscard]] engine::Vector3 SystemTimeToDegrees(runtime::DateTime time, bool smooth = true);
[[nodiscard]] engine::Vector3 SystemTimeToDegrees(bool smooth = true);

}  // namespace Game::VisionTimeUtility
