#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

/// A heavy header: for source files only.
namespace runtime {

/// JSON whose objects keep their order.
using Json = nlohmann::ordered_json;

/// Parses text from outside. Throws FormatError if it is malformed or nests so deeply that a walk over it could
/// exhaust the stack.
[[nodiscard]] Json ParseJson(std::string_view text);

}  // namespace runtime
