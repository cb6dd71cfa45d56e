#include "publisher_sdk/developer_stats/record_json.h"

#include <cmath>

#include <fmt/format.h>

#include "publisher_sdk/json/json_stringer.h"
#include "runtime/json.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace QuillStats {
namespace {

using runtime::Value;

class Encoder {
public:
    /// False if the value cannot be written.
    bool Write(const Value& value) {
        switch (value.GetKind()) {
            case Value::Kind::Null: mText += "null"; return true;
            case Value::Kind::Boolean: mText += value.As<bool>() ? "true" : "false"; return true;
            case Value::Kind::Text: WriteString(value.As<std::string_view>()); return true;
            case Value::Kind::Enumeration:
                return WriteNumber(static_cast<double>(value.As<runtime::EnumValue>().number));
            case Value::Kind::List: return WriteItems('[', *value.List(), ']');
            case Value::Kind::Map: return WriteItems('{', *value.Map(), '}');
            default: return value.IsNumber() && WriteNumber(value.To<double>());
        }
    }

    std::string Take() { return std::move(mText); }

private:
    static constexpr int kMaxDepth = 64;

    bool Write(const runtime::ValueMap::Entry& member) {
        WriteString(member.first);
        mText += ':';
        return Write(member.second);
    }

    template <class Items>
    bool WriteItems(char opening, const Items& items, char closing) {
        if (++mDepth > kMaxDepth) return false;
        mText += opening;
        std::string_view separator;
        for (const auto& item : items) {
            mText += std::exchange(separator, ", ");
            if (!Write(item)) return false;
        }
        mText += closing;
        --mDepth;
        return true;
    }

    bool WriteNumber(double number) {
        mText += runtime::FormatNumber(number);
        return std::isfinite(number);
    }

    void WriteString(std::string_view text) {
        mText += '"';
        for (std::size_t position = 0; position < text.size();) WriteCharacter(runtime::NextCodePoint(text, position));
        mText += '"';
    }

    void WriteCharacter(char32_t character) {
        if (const auto escape = Brae::Json::ShortEscape(character); !escape.empty()) {
            mText += escape;
        } else if (character >= ' ' && character <= '~') {
            mText += static_cast<char>(character);
        } else if (character < 0x10000) {
            WriteCodeUnit(character);
        } else {
            WriteCodeUnit(0xD800 + (character - 0x10000) / 0x400);
            WriteCodeUnit(0xDC00 + character % 0x400);
        }
    }

    void WriteCodeUnit(std::uint32_t unit) { fmt::format_to(std::back_inserter(mText), "\\u{:04x}", unit); }

    std::string mText;
    int mDepth = 0;
};

Value ValueOf(const runtime::Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number()) return json.get<double>();
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_array()) {
        auto list = std::make_shared<runtime::ValueList>();
        for (const auto& element : json) list->push_back(ValueOf(element));
        return list;
    }
    if (json.is_object()) {
        auto map = std::make_shared<runtime::ValueMap>();
        for (const auto& [key, member] : json.items()) map->Add(key, ValueOf(member));
        return map;
    }
    return {};
}

}  // namespace

std::optional<std::string> RecordJson::Encode(const Value& value) {
    Encoder encoder;
    return encoder.Write(value) ? std::optional(encoder.Take()) : std::nullopt;
}

Value RecordJson::Decode(std::string_view text) {
    try {
        return ValueOf(runtime::ParseJson(text));
    } catch (const runtime::FormatError&) {
        return {};
    }
}

}  // namespace QuillStats
