#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "runtime/errors.h"

/// A heavy header: for source files only.
namespace runtime {

/// JSON whose objects keep their order.
using Json = nlohmann::ordered_json;

/// The deepest nesting of arrays and objects that ParseJson takes.
constexpr int kDeepestJsonNesting = 256;

/// Parses text from outside. Throws FormatError if it is malformed or nests so deeply that a walk over it could
/// exhaust the stack.
[[nodiscard]] Json ParseJson(std::string_view text);

/// Takes the values, keys and brackets of a JSON text in their order, for a reader that fills its own structures
/// without a document in between. Each call returns false to stop the reading; texts may be moved out.
class JsonEvents : public nlohmann::json_sax<Json> {
public:
    bool binary(binary_t& value) final;
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) final;
};

/// Reads text from outside, passing what it finds to `events`; false if they stopped it. Throws FormatError if it is
/// malformed, and whatever `events` throws. The reading itself takes any depth, as it builds nothing that would have to
/// be walked; `events` that do build may stop beyond kDeepestJsonNesting.
[[nodiscard]] bool ReadJson(std::string_view text, JsonEvents& events);

/// `json` as the number T, as Json::get makes it, but a number that T cannot hold is a FormatError here: Get turns a
/// fraction into an integer by a plain conversion, undefined out of range, and wraps an integer around. Anything that
/// is no number fails as Get fails.
template <class T>
    requires std::is_arithmetic_v<T>
[[nodiscard]] T JsonNumber(const Json& json) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        using Limits = std::numeric_limits<T>;
        // The ends are powers of two, which a double holds exactly.
        constexpr double kEnd =
            std::is_signed_v<T> ? -static_cast<double>(Limits::min()) : static_cast<double>(Limits::max() / 2 + 1) * 2;
        bool fits = true;
        if (json.is_number_unsigned()) {
            fits = std::in_range<T>(json.get<std::uint64_t>());
        } else if (json.is_number_integer()) {
            fits = std::in_range<T>(json.get<std::int64_t>());
        } else if (json.is_number_float()) {
            const auto number = json.get<double>();
            fits = std::is_signed_v<T> ? number >= -kEnd && number < kEnd : number > -1 && number < kEnd;
        }
        if (!fits) throw FormatError("The number " + json.dump() + " is out of range.");
    }
    return json.get<T>();
}

/// The number under `key` as JsonNumber reads it, or `fallback` where the object has no such member.
template <class T>
[[nodiscard]] T JsonNumber(const Json& object, const char* key, T fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : JsonNumber<T>(*found);
}

}  // namespace runtime
