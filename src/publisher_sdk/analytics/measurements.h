#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "publisher_sdk/common/arguments.h"

namespace Kiva::Plugins::KivaAnalytics {

struct GeoLocation {
    [[nodiscard]] std::string ToString() const;

    Brae::OptionalText IPAddress;
    Brae::OptionalText CountryCode;
};

/// A performance sample; -1 stands for what was not measured.
struct PerfMeasure {
    void Reset() { *this = {}; }

    void Init(double last, double average, double least, double most, double seconds, double memoryAtStart,
              double memoryAtMost, double memoryNow) {
        *this = {last, average, least, most, seconds, memoryAtStart, memoryAtMost, memoryNow};
    }

    double lastFPS = -1;
    double averageFPS = -1;
    double minFPS = -1;
    double maxFPS = -1;
    double time = -1;
    double startMem = -1;
    double maxMem = -1;
    double currentMem = -1;
};

/// What a sample measures, as flags.
enum class PerfType : std::int32_t { TIME = 1, MEM = 2, FPS = 4, ALL = 7 };

constexpr PerfType operator|(PerfType a, PerfType b) {
    return static_cast<PerfType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

enum class PerfAction : std::int32_t { PAUSE, RESUME, DROP };

namespace Implementation::MarshallingUtil {

/// The value's JSON text; none for an absent value.
[[nodiscard]] Brae::OptionalText JsonArg(const runtime::Value& value);

/// {"ipAddress": ..., "countryCode": ...}
[[nodiscard]] std::string GeoLocationToString(const GeoLocation& location);

}  // namespace Implementation::MarshallingUtil
}  // namespace Kiva::Plugins::KivaAnalytics
