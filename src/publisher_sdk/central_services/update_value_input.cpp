#include "publisher_sdk/central_services/update_value_input.h"

#include <fmt/format.h>

#include "runtime/numbers.h"
#include "runtime/type_name.h"

namespace Brae::KivaCentralServices {

std::string Version::ToString() const {
    auto text = fmt::format("{}.{}", Major, Minor);
    if (Build) text += fmt::format(".{}", *Build);
    if (Build && Revision) text += fmt::format(".{}", *Revision);
    return text;
}

UpdateValueInput& UpdateValueInput::ValNumberFromDouble(double val) {
    return DoVal("float", runtime::FormatNumber(val, "F"));
}

UpdateValueInput& UpdateValueInput::ValTimestamp(runtime::DateTime val) {
    return ValTimestampFromUnixMS(
        std::chrono::duration_cast<std::chrono::milliseconds>(val.time_since_epoch()).count());
}

UpdateValueInput& UpdateValueInput::ValTimestampFromUnixMS(std::int64_t ms) {
    const auto seconds = fmt::format("{}{}.{:03}", ms < 0 ? "-" : "", std::abs(ms / 1000), std::abs(ms % 1000));
    return DoVal("timestamp", std::string(runtime::TrimEnd(runtime::TrimEnd(seconds, "0"), ".")));
}

UpdateValueInput& UpdateValueInput::ValByType(const runtime::Value& val) {
    if (val.IsInteger()) {
        const auto number = val.TryAs<std::int64_t>(runtime::Conversion::Lenient);
        if (!number) throw runtime::RangeError("The number does not fit in a signed 64-bit integer.");
        return ValNumberFromInt64(*number);
    }
    if (const auto* text = val.Peek<std::string>()) return ValString(*text);
    if (const auto* decimal = val.Peek<runtime::Decimal>()) return ValNumberFromDecimal(*decimal);
    if (val.IsNumber()) return ValNumberFromDouble(val.To<double>());
    if (const auto* truth = val.Peek<bool>()) return ValBool(*truth);
    if (const auto* time = val.Peek<runtime::DateTime>()) return ValTimestamp(*time);
    if (const auto* version = val.Object<Version>()) return ValVersion(*version);
    throw runtime::ArgumentError("Unsupported value type: " + runtime::FullTypeName(val.TypeId()));
}

UpdateValueInput& UpdateValueInput::DoOp(OptionalText op) {
    mOp = std::move(op);
    return *this;
}

UpdateValueInput& UpdateValueInput::DoVal(std::string type, std::string value) {
    mValType = std::move(type);
    mVal = std::move(value);
    return *this;
}

}  // namespace Brae::KivaCentralServices
