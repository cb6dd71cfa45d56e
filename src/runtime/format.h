#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace runtime {

/// Fills each "{index[,width][:format]}" of `pattern` with that argument's text (see Value::ToString and FormatNumber).
/// A positive width aligns it right, a negative one left; "{{" and "}}" are the braces themselves.
/// Throws FormatError for a malformed placeholder or an index without an argument.
[[nodiscard]] std::string FormatValues(std::string_view pattern, std::span<const Value> arguments);

template <class... Args>
[[nodiscard]] std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<Value, sizeof...(Args)> values{Value(arguments)...};
    return FormatValues(pattern, values);
}

}  // namespace runtime
