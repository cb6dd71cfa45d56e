#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/decimal.h"

namespace Brae::Json {

struct NullValue {};
struct ObjectValue {};
struct ArrayValue {};

using JsonValue = std::variant<NullValue, ObjectValue, ArrayValue, std::string_view, runtime::Decimal, bool>;
using JsonKey = std::optional<std::string_view>;

/// One value of a parsed text. Its texts are views into its JsonDocument.
struct JsonNode {
    [[nodiscard]] static JsonNode Create(JsonValue value, JsonKey key) { return {key, 1, value}; }
    [[nodiscard]] static JsonNode Object(std::int32_t size, JsonKey key) { return {key, size, ObjectValue()}; }
    [[nodiscard]] static JsonNode Array(std::int32_t size, JsonKey key) { return {key, size, ArrayValue()}; }

    [[nodiscard]] bool IsObject() const { return std::holds_alternative<ObjectValue>(Value); }
    [[nodiscard]] bool IsArray() const { return std::holds_alternative<ArrayValue>(Value); }
    [[nodiscard]] bool IsNull() const { return std::holds_alternative<NullValue>(Value); }
    [[nodiscard]] bool IsBoolean() const { return std::holds_alternative<bool>(Value); }
    [[nodiscard]] bool IsString() const { return std::holds_alternative<std::string_view>(Value); }
    [[nodiscard]] bool IsNumber() const { return std::holds_alternative<runtime::Decimal>(Value); }

    /// The text of a text, number or truth value; none for anything else.
    [[nodiscard]] std::optional<std::string> AsString() const;

    /// False for null, zero, and an empty text or container. The text "false" is true.
    [[nodiscard]] bool AsBoolean() const;

    /// A text is read as a number. Whatever is no number gives 0.
    [[nodiscard]] runtime::Decimal AsDecimal() const;

    /// None for the root and for the elements of an array.
    JsonKey Key;
    /// Of the subtree, this node included.
    std::int32_t Size = 1;
    JsonValue Value;
};

/// What a parse leaves behind. It never moves or changes afterwards.
struct JsonDocument {
    /// All keys and texts, unescaped, one after another.
    std::string strings;
    /// In the order of the text: a container, then its subtree.
    std::vector<JsonNode> nodes;
};

}  // namespace Brae::Json
