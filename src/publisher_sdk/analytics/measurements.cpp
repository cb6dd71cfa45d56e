/*
 * Turns a location and other values into JSON text, for printing and for passing on.
 */
#include "publisher_sdk/analytics/measurements.h"

#include "publisher_sdk/json/json_util.h"
#include "runtime/type_name.h"

namespace Kiva::Plugins::KivaAnalytics {

namespace JsonUtil = Brae::Json::JsonUtil;

std::string GeoLocation::ToString() const {
    // The text is '#', the full type name and the JSON, with nothing between them.
    return '#' + runtime::FullTypeName<GeoLocation>() + Implementation::MarshallingUtil::GeoLocationToString(*this);
}

Brae::OptionalText Implementation::MarshallingUtil::JsonArg(const runtime::Value& value) {
    return JsonUtil::ToJsonIfPresent(value);
}

std::string Implementation::MarshallingUtil::GeoLocationToString(const GeoLocation& location) {
    // Both keys are entered whether or not their texts are present.
    return JsonUtil::ToJson(
        runtime::ValueMap{{"ipAddress", location.IPAddress}, {"countryCode", location.CountryCode}});
}

}  // namespace Kiva::Plugins::KivaAnalytics
