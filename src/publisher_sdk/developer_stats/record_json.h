#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/value.h"

/// The JSON of records and batches, as the collector expects it: one line of ASCII, with ", " between members and
/// every number a double.
namespace QuillStats::RecordJson {

/// None if the value holds anything but null, texts, truth values, finite numbers, enumerations, lists and maps.
[[nodiscard]] std::optional<std::string> Encode(const runtime::Value& value);

/// Null if the text is no JSON. Numbers come back as doubles.
[[nodiscard]] runtime::Value Decode(std::string_view text);

}  // namespace QuillStats::RecordJson
