#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "publisher_sdk/common/arguments.h"
#include "runtime/date_time.h"
#include "runtime/decimal.h"

namespace Brae::KivaCentralServices {
namespace Implementation {
class NativeKivaCentralServices;
}

/// A version number of two to four parts.
struct Version {
    /// "1.2.3"
    [[nodiscard]] std::string ToString() const;

    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::optional<std::int32_t> Build;
    std::optional<std::int32_t> Revision;
};

/// A new value for one entry of the player's profile. Each builder replaces the value and its type.
class UpdateValueInput {
public:
    explicit UpdateValueInput(std::string name) : mName(std::move(name)) {}

    UpdateValueInput& ValString(std::string val) { return DoVal("string", std::move(val)); }
    UpdateValueInput& ValBool(bool val) { return DoVal("bool", val ? "true" : "false"); }
    UpdateValueInput& ValNumberFromInt64(std::int64_t val) { return DoVal("int", std::to_string(val)); }
    UpdateValueInput& ValNumberFromDecimal(const runtime::Decimal& val) { return DoVal("float", val.ToString()); }

    /// Rounds to two decimals.
    UpdateValueInput& ValNumberFromDouble(double val);

    UpdateValueInput& ValVersion(const Version& val) { return ValVersionFromString(val.ToString()); }
    UpdateValueInput& ValVersionFromString(std::string val) { return DoVal("version", std::move(val)); }

    /// These send the seconds since 1970, exact to the millisecond.
    UpdateValueInput& ValTimestamp(runtime::DateTime val);
    UpdateValueInput& ValTimestampFromUnixMS(std::int64_t ms);

private:
    friend Implementation::NativeKivaCentralServices;

    /// Picks the builder by the value's type. Throws ArgumentError if there is none for it.
    UpdateValueInput& ValByType(const runtime::Value& val);
    UpdateValueInput& DoOp(OptionalText op);
    UpdateValueInput& DoVal(std::string type, std::string value);

    std::string mName;
    OptionalText mColType;
    OptionalText mMapKey;
    OptionalText mValType;
    OptionalText mVal;
    OptionalText mOp;
};

}  // namespace Brae::KivaCentralServices
