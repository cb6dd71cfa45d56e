/*
 * Formats a time by a pattern in which each run of one letter is a field and its length the width,
 * and shifts UTC to local time.
 */
#include "runtime/date_time.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

namespace runtime {
using namespace std::chrono;

std::string FormatDateTime(DateTime time, std::string_view pattern) {
    // Rounding down, not toward zero, keeps the time of day positive for dates before 1970.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);

    std::string text;
    while (!pattern.empty()) {
        // A run that reaches the end gives npos, which min cuts to the remaining length.
        const auto run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        const auto padded = [run](std::int64_t number) { return fmt::format("{:0{}}", number, run); };
        switch (pattern.front()) {
            case 'y': text += padded(run <= 2 ? int{date.year()} % 100 : int{date.year()}); break;
            case 'M': text += padded(unsigned{date.month()}); break;
            case 'd': text += padded(unsigned{date.day()}); break;
            case 'H': text += padded(clock.hours().count()); break;
            case 'm': text += padded(clock.minutes().count()); break;
            case 's': text += padded(clock.seconds().count()); break;
            // The fraction is cut, not rounded: a count of 50000 becomes "0050000", and "fff"
            // takes "005".
            case 'f': text += fmt::format("{:07}", clock.subseconds().count()).substr(0, run); break;
            default: text += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

DateTime ToLocalTime(DateTime utc) {
    const std::time_t moment = floor<seconds>(utc).time_since_epoch().count();
    std::tm local{};
    // The offset is the one in force at that moment, daylight saving included. It is added to the
    // value itself, so converting twice would shift twice.
    return localtime_r(&moment, &local) ? utc + seconds(local.tm_gmtoff) : utc;
}

}  // namespace runtime
