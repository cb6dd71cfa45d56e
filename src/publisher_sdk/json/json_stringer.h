#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "publisher_sdk/json/json_node.h"
#include "runtime/decimal.h"

namespace Brae::Json {

/// Builds one compact JSON text, an entry for each call. An entry without a key is an array's element or the whole
/// text. It is for the caller to close what it opens and to give keys inside objects only. It opens no object or array
/// deeper than the reader takes, so that what it writes can be read: that throws ArgumentError.
class JsonStringer {
public:
    JsonStringer& KeyNull(JsonKey key) { return Literal(key, "null"); }
    JsonStringer& KeyValue(JsonKey key, bool val) { return Literal(key, val ? "true" : "false"); }
    JsonStringer& KeyValue(JsonKey key, std::integral auto val) { return Literal(key, std::to_string(val)); }
    JsonStringer& KeyValue(JsonKey key, const runtime::Decimal& val) { return Literal(key, val.ToString()); }

    /// Rounds to 15 significant digits. Throws RangeError, with the key already written, unless `val` is finite.
    JsonStringer& KeyValue(JsonKey key, double val);

    /// An absent text is written as null.
    JsonStringer& KeyValue(JsonKey key, std::optional<std::string_view> val);
    JsonStringer& KeyValue(JsonKey key, const char* val) {
        return val ? KeyValue(key, std::string_view(val)) : KeyNull(key);
    }

    JsonStringer& KeyObject(JsonKey key) { return DoBeginScope('{', key); }
    JsonStringer& KeyArray(JsonKey key) { return DoBeginScope('[', key); }
    JsonStringer& EndObject() { return DoEndScope('}'); }
    JsonStringer& EndArray() { return DoEndScope(']'); }

    [[nodiscard]] const std::string& ToString() const { return sb; }

private:
    void PreCommon(JsonKey key, bool newHasElements);
    void DoAppendString(std::string_view val);
    JsonStringer& Literal(JsonKey key, std::string_view text);
    JsonStringer& DoBeginScope(char bracket, JsonKey key);
    JsonStringer& DoEndScope(char bracket);

    std::string sb;
    bool hasElements = false;
    int mDepth = 0;
};

/// The two-character escape that JSON has for `c`; empty if it has none.
[[nodiscard]] std::string_view ShortEscape(char32_t c);

}  // namespace Brae::Json
