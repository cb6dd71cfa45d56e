#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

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

}  // namespace runtime
