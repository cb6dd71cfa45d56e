/*
 * Turns JSON text into a document or a stream of events, and rethrows the library's exceptions as
 * FormatError, so that malformed text reaches callers as one type of error.
 */
#include "runtime/json.h"

#include "runtime/errors.h"

namespace runtime {
namespace {

// Runs before the parser, so that too deep a document is not even begun: the 257th open bracket
// throws.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            i += c == '\\' ? 1 : 0;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kDeepestJsonNesting) {
            throw FormatError("The JSON text is nested too deeply.");
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw FormatError(error.what());
    }
}

// A text holds no binary values; those come from the binary formats only.
bool JsonEvents::binary(binary_t& /*value*/) { return false; }

bool JsonEvents::parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                             const nlohmann::detail::exception& error) {
    // Throwing keeps malformed text apart from a false result, which means that the events stopped
    // the reading.
    throw FormatError(error.what());
}

bool ReadJson(std::string_view text, JsonEvents& events) {
    try {
        return Json::sax_parse(text, &events);
    } catch (const Json::exception& error) {
        throw FormatError(error.what());
    }
}

}  // namespace runtime
