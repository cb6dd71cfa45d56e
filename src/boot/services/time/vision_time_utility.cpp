/*
 * Splits seconds or a date into clock units and turns those into text or into angles of clock
 * hands. TimeToUnits and SystemTimeToUnits produce the Units that the rest works on. The text path
 * for dates first folds them back into a float of seconds, whereas the angle path for dates uses
 * the units directly. The overloads without a date take the current local time. No state is kept
 * between calls.
 */
#include "boot/services/time/vision_time_utility.h"

#include <chrono>
#include <cmath>

#include "engine/loop/time.h"
#include "runtime/log.h"
#include "runtime/numbers.h"

namespace Game::VisionTimeUtility {
namespace {

// Degrees that an hour hand moves in one second: 30 degrees an hour divided by 3600 seconds.
constexpr float kSecondOfHour = 0.008333333F;

// Pads to at least two digits and cuts nothing: 7 gives 07 and 123 stays 123.
std::string TwoDigits(std::int32_t value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

std::string ThreeDigits(std::int32_t value) {
    // 7 gives 007 and 42 gives 042. One part must be a std::string, since two character pointers
    // cannot be added.
    return (value <= 99 ? "0" : "") + std::string(value <= 9 ? "0" : "") + std::to_string(value);
}

// Half past three gives 3 * 30 + 30 * 0.5 = 105 degrees. Hours are not reduced to twelve, so 15
// o'clock gives 450 and not 90.
float HoursToDegreesInternal(float h, float m, float s) { return h * 30 + m * 0.5F + s * kSecondOfHour; }
// The minute hand moves 6 degrees a minute, and so 0.1 a second and 0.0001 a millisecond.
float MinutesToDegreesInternal(float m, float s, float ms) { return m * 6 + s * 0.1F + ms * 0.0001F; }
float SecondsToDegreesInternal(float s, float ms) { return s * 6 + ms * 0.006F; }
// A full turn of 360 degrees takes 1000 milliseconds.
float MilliSecondsToDegreesInternal(float ms) { return ms * 0.36F; }

runtime::DateTime LocalNow() { return runtime::ToLocalTime(engine::Time::UtcNow()); }

}  // namespace

// For 3725.5 the whole part gives 1 hour, 2 minutes and 5 seconds, and the rest is 3720.5. Its
// 37205 tenths modulo 60 leave 5, its 372050 hundredths modulo 600 leave 50, and its 3720500
// thousandths modulo 6000 leave 500. The three fractions are the same half second in different
// units, not parts to be added up.
Units TimeToUnits(float seconds) {
    // Saturated, not cast, so that no input is undefined: a server time in seconds overflows the tenths.
    const auto whole = runtime::TruncateTo(seconds);
    Units units;
    units.hours = whole / 3600;
    units.minutes = whole % 3600 / 60;
    units.seconds = whole % 60;
    // Whole minutes and the fraction: what is left once the seconds are taken off.
    const float rest = seconds - static_cast<float>(units.seconds);
    // Whole minutes vanish in the remainder because each is 600 tenths, a multiple of 60. The
    // moduli of the next two lines work the same way.
    units.deciSeconds = runtime::TruncateTo(rest * 10) % 60;
    // The remainder is taken while the value is still a float, so the conversion to an integer
    // sees less than 600 however large the input is.
    units.centiSeconds = runtime::TruncateTo(std::fmod(rest * 100, 600.0F));
    units.milliSeconds = runtime::TruncateTo(std::fmod(rest * 1000, 6000.0F));
    return units;
}

// 1 hour, 2 minutes, 5 seconds and 5 tenths give 3725.5; 50 hundredths and 500 thousandths add 0
// by integer division. A time split by TimeToUnits thus comes back cut to tenths: 5.57 returns as
// about 5.5.
float UnitsToSeconds(const Units& units) {
    // Hundredths and thousandths count in whole seconds only; from TimeToUnits they add nothing, so tenths are kept.
    const int wholeSeconds = units.seconds + units.centiSeconds / 100 + units.milliSeconds / 1000;
    return static_cast<float>(units.hours * 3600 + units.minutes * 60 + wholeSeconds) +
           static_cast<float>(units.deciSeconds) * 0.1F;
}

// A hidden unit is left out, not folded into the next: 3725 seconds with minutes and seconds alone
// reads 02:05.
std::string TimeToString(float seconds, bool showHours, bool showMinutes, bool showSeconds, bool showTenths,
                         bool showHundredths, bool showMilliSeconds, char delimiter) {
    const auto units = TimeToUnits(seconds);
    std::string text;
    if (showHours) text += TwoDigits(units.hours);
    if (showMinutes) text += delimiter + TwoDigits(units.minutes);
    if (showSeconds) text += delimiter + TwoDigits(units.seconds);
    if (showTenths) text += delimiter + std::to_string(units.deciSeconds);
    if (showHundredths) text += delimiter + TwoDigits(units.centiSeconds);
    if (showMilliSeconds) text += delimiter + ThreeDigits(units.milliSeconds);
    // Each unit after the hours brings its delimiter, so without hours the text starts with one:
    // :01:05 becomes 01:05. With no unit chosen the search finds nothing, and the minimum turns
    // that into an empty result instead of an out-of-range throw.
    return text.substr(std::min(text.find_first_not_of(delimiter), text.size()));
}

Units SystemTimeToUnits(runtime::DateTime time) {
    // Rounds down, not towards zero, so a moment before 1970 still gets a time of day from 0 up:
    // one second before the epoch is 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::milliseconds>(time - day));
    const auto millisecond = static_cast<std::int32_t>(clock.subseconds().count());
    // The last three fields each restate the whole fraction: 789 milliseconds give 7, 78 and 789.
    return {.hours = static_cast<std::int32_t>(clock.hours().count()),
            .minutes = static_cast<std::int32_t>(clock.minutes().count()),
            .seconds = static_cast<std::int32_t>(clock.seconds().count()),
            .deciSeconds = static_cast<std::int32_t>(static_cast<float>(millisecond) / 100),
            .centiSeconds = millisecond / 10,
            .milliSeconds = millisecond};
}

Units SystemTimeToUnits() { return SystemTimeToUnits(LocalNow()); }

// Passing through UnitsToSeconds keeps tenths only, so 789 milliseconds past a second count as
// about 0.7.
float SystemTimeToSeconds(runtime::DateTime time) { return UnitsToSeconds(SystemTimeToUnits(time)); }

float SystemTimeToSeconds() { return SystemTimeToSeconds(LocalNow()); }

std::string SystemTimeToString(runtime::DateTime time, bool showHours, bool showMinutes, bool showSeconds,
                               bool showTenths, bool showHundredths, bool showMilliSeconds, char delimiter) {
    // The text is made from that shortened value, so its hundredths and thousandths carry no more
    // detail than the tenths.
    return TimeToString(SystemTimeToSeconds(time), showHours, showMinutes, showSeconds, showTenths, showHundredths,
                        showMilliSeconds, delimiter);
}

std::string SystemTimeToString(bool showHours, bool showMinutes, bool showSeconds, bool showTenths, bool showHundredths,
                               bool showMilliSeconds, char delimiter) {
    return SystemTimeToString(LocalNow(), showHours, showMinutes, showSeconds, showTenths, showHundredths,
                              showMilliSeconds, delimiter);
}

// The first matching combination wins, so the order of the tests matters: wider sets must come
// before their subsets. For 3725.5, hours, minutes and seconds give about 31.04 degrees; minutes,
// seconds and milliseconds give 12.55; seconds and milliseconds give 33. Flags outside the matched
// set are ignored: hours with seconds but no minutes uses the hours alone. Only a call with no
// flag set reaches the error and returns 0.
float TimeToDegrees(float seconds, bool includeHours, bool includeMinutes, bool includeSeconds,
                    bool includeMilliSeconds) {
    const auto units = TimeToUnits(seconds);
    const auto h = static_cast<float>(units.hours);
    const auto m = static_cast<float>(units.minutes);
    const auto s = static_cast<float>(units.seconds);
    const auto ms = static_cast<float>(units.milliSeconds);
    if (includeHours && includeMinutes && includeSeconds) return HoursToDegreesInternal(h, m, s);
    if (includeHours && includeMinutes) return HoursToDegreesInternal(h, m, 0);
    if (includeMinutes && includeSeconds && includeMilliSeconds) return MinutesToDegreesInternal(m, s, ms);
    if (includeMinutes && includeSeconds) return MinutesToDegreesInternal(m, s, 0);
    if (includeSeconds && includeMilliSeconds) return SecondsToDegreesInternal(s, ms);
    if (includeHours) return HoursToDegreesInternal(h, 0, 0);
    if (includeMinutes) return MinutesToDegreesInternal(m, 0, 0);
    if (includeSeconds) return SecondsToDegreesInternal(s, 0);
    if (includeMilliSeconds) return MilliSecondsToDegreesInternal(ms);
    runtime::LogError("Error: (VisionTimeUtility.TimeToDegrees) This combination of time units is not supported.");
    return 0;
}

// Returns the hour, minute and second hands in that order. At 15:30:00 the smooth form gives 465,
// 180 and 0; the stepped form gives 450 for the hour, as each hand then moves only on its own
// whole unit.
engine::Vector3 SystemTimeToDegrees(runtime::DateTime time, bool smooth) {
    const auto units = SystemTimeToUnits(time);
    const auto h = static_cast<float>(units.hours);
    const auto m = static_cast<float>(units.minutes);
    const auto s = static_cast<float>(units.seconds);
    const auto ms = static_cast<float>(units.milliSeconds);
    return {smooth ? HoursToDegreesInternal(h, m, s) : h * 30, smooth ? MinutesToDegreesInternal(m, s, ms) : m * 6,
            smooth ? SecondsToDegreesInternal(s, ms) : s * 6};
}

engine::Vector3 SystemTimeToDegrees(bool smooth) { return SystemTimeToDegrees(LocalNow(), smooth); }

}  // namespace Game::VisionTimeUtility
