/*
 * Appends JSON to one string as the calls come. PreCommon runs before a value or an opening
 * bracket to place the comma and the key. One flag, whether the current scope has an entry yet,
 * serves at any depth without a stack, because a scope that has just been closed is itself an
 * entry of its parent.
 */
#include "publisher_sdk/json/json_stringer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "runtime/errors.h"
#include "runtime/numbers.h"

namespace Brae::Json {
namespace {

constexpr std::array<std::pair<char32_t, std::string_view>, 7> EscapedCharacters{
    {{'"', "\\\""}, {'\\', "\\\\"}, {'\b', "\\b"}, {'\f', "\\f"}, {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}}};

// Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and get escaped.
bool NeedsEscape(unsigned char c) { return c < ' ' || c == '"' || c == '\\'; }

}  // namespace

std::string_view ShortEscape(char32_t c) {
    for (const auto& [character, escape] : EscapedCharacters) {
        if (character == c) return escape;
    }
    return {};
}

JsonStringer& JsonStringer::KeyValue(JsonKey key, double val) {
    PreCommon(key, true);
    if (!std::isfinite(val)) throw runtime::RangeError("val");
    sb += runtime::FormatNumber(val, "G15");
    return *this;
}

JsonStringer& JsonStringer::KeyValue(JsonKey key, std::optional<std::string_view> val) {
    if (!val) return KeyNull(key);
    PreCommon(key, true);
    DoAppendString(*val);
    return *this;
}

void JsonStringer::PreCommon(JsonKey key, bool newHasElements) {
    if (hasElements) sb += ',';
    if (key) {
        DoAppendString(*key);
        sb += ':';
    }
    hasElements = newHasElements;
}

void JsonStringer::DoAppendString(std::string_view val) {
    sb += '"';
    for (auto run = val.begin();;) {
        const auto special = std::find_if(run, val.end(), NeedsEscape);
        sb.append(run, special);
        if (special == val.end()) break;

        if (const auto escape = ShortEscape(*special); !escape.empty()) {
            sb += escape;
        } else {
            fmt::format_to(std::back_inserter(sb), "\\u{:04x}", int{*special});
        }
        run = special + 1;
    }
    sb += '"';
}

JsonStringer& JsonStringer::Literal(JsonKey key, std::string_view text) {
    PreCommon(key, true);
    sb += text;
    return *this;
}

JsonStringer& JsonStringer::DoBeginScope(char bracket, JsonKey key) {
    // Checked before anything is appended, so a refused scope leaves the text as it was.
    if (mDepth == kMaxDepth) throw runtime::ArgumentError("The value is nested too deeply.");
    PreCommon(key, false);
    sb += bracket;
    ++mDepth;
    return *this;
}

JsonStringer& JsonStringer::DoEndScope(char bracket) {
    sb += bracket;
    // After [1,[] the flag is true again, so a following 2 is written as ,2.
    hasElements = true;
    --mDepth;
    return *this;
}

}  // namespace Brae::Json
