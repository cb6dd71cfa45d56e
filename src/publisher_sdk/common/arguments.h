#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/value.h"

namespace Brae {

/// For where the receiver tells an absent value from an empty one.
using OptionalText = std::optional<std::string>;
using OptionalLong = std::optional<std::int64_t>;
using OptionalMap = std::optional<runtime::ValueMap>;

using TextMap = runtime::SlotMap<std::string, std::string>;

}  // namespace Brae
