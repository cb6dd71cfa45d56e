/*
 * Expands patterns with numbered placeholders. FormatValues copies literal text, turns doubled
 * braces into single ones and hands the inside of each placeholder to AppendPlaceholder, which
 * splits it, has the argument write itself as text and pads the result.
 */
#include "runtime/format.h"

#include <algorithm>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace runtime {
namespace {

[[noreturn]] void ThrowMalformed() { throw FormatError("Input string was not in a correct format."); }

/// Removes and returns what follows the first `separator`.
std::optional<std::string_view> TakeAfter(std::string_view& text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

void AppendPlaceholder(std::string& result, std::string_view placeholder, std::span<const Value> arguments) {
    // The format is cut off first because it may itself contain commas; the width goes next,
    // leaving the index.
    const auto format = TakeAfter(placeholder, ':').value_or("");
    const auto width = TryParse<std::int16_t>(TakeAfter(placeholder, ',').value_or("0"));
    const auto index = TryParse<std::size_t>(placeholder);
    // The check for a leading digit comes after the one for an index, and turns away a sign before
    // the number.
    if (!index || !width || !IsDigit(placeholder.front())) ThrowMalformed();
    if (*index >= arguments.size()) throw FormatError("The format names an argument that was not given.");

    const auto text = arguments[*index].ToString(format);
    // Width counts code points, not bytes. For "abc", a width of 5 puts two spaces before it and
    // -5 two after; longer text is never cut.
    const auto length = *width == 0 ? 0 : std::ssize(ToCodePoints(text));
    const std::string padding(static_cast<std::size_t>(std::max<std::ptrdiff_t>(std::abs(*width) - length, 0)), ' ');
    result.append(*width > 0 ? padding : text).append(*width > 0 ? text : padding);
}

}  // namespace

std::string FormatValues(std::string_view pattern, std::span<const Value> arguments) {
    std::string result;
    for (auto brace = pattern.find_first_of("{}"); brace != std::string_view::npos;
         brace = pattern.find_first_of("{}")) {
        result += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const auto end = pattern.find('}');
        // An end of 0 means a single "}" with no placeholder open.
        if (end == 0 || end == std::string_view::npos) ThrowMalformed();
        AppendPlaceholder(result, pattern.substr(1, end - 1), arguments);
        pattern.remove_prefix(end + 1);
    }
    return result.append(pattern);
}

}  // namespace runtime
