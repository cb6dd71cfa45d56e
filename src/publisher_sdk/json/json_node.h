#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/decimal.h"

namespace Brae::Json {

using JsonKey = std::optional<std::string_view>;

/// How deeply objects and arrays may nest, in what the reader takes and in what the writer writes.
constexpr int kMaxDepth = 256;

enum class JsonKind : std::uint8_t { Null, Object, Array, String, Number, True, False };

/// One value of a parsed text. Its texts are views into its JsonDocument. A number keeps the digits it was written with
/// and is read as a decimal when asked for; the lexer has made sure that they read.
class JsonNode {
public:
    JsonNode() = default;

    [[nodiscard]] static JsonNode Create(JsonKind kind, std::string_view text, JsonKey key) {
        return {kind, text, key};
    }
    [[nodiscard]] static JsonNode Object(JsonKey key) { return {JsonKind::Object, {}, key}; }
    [[nodiscard]] static JsonNode Array(JsonKey key) { return {JsonKind::Array, {}, key}; }

    [[nodiscard]] bool IsObject() const { return mKind == JsonKind::Object; }
    [[nodiscard]] bool IsArray() const { return mKind == JsonKind::Array; }
    [[nodiscard]] bool IsNull() const { return mKind == JsonKind::Null; }
    [[nodiscard]] bool IsBoolean() const { return mKind == JsonKind::True || mKind == JsonKind::False; }
    [[nodiscard]] bool IsString() const { return mKind == JsonKind::String; }
    [[nodiscard]] bool IsNumber() const { return mKind == JsonKind::Number; }

    /// The member name; none for the root and for the elements of an array.
    [[nodiscard]] JsonKey Key() const { return mKey ? JsonKey(std::string_view(mKey, mKeyLength)) : std::nullopt; }

    /// The text of a text, number or truth value; none for anything else.
    [[nodiscard]] std::optional<std::string> AsString() const;

    /// False for null, zero, and an empty text or container. The text "false" is true.
    [[nodiscard]] bool AsBoolean() const;

    /// A text is read as a number. Whatever is no number gives 0.
    [[nodiscard]] runtime::Decimal AsDecimal() const;

    /// Of the subtree, this node included.
    std::int32_t Size = 1;

private:
    JsonNode(JsonKind kind, std::string_view text, JsonKey key)
        : mKeyLength(key ? static_cast<std::uint32_t>(key->size()) : 0),
          mKey(key ? key->data() : nullptr),
          mText(text.data()),
          mTextLength(static_cast<std::uint32_t>(text.size())),
          mKind(kind) {}

    [[nodiscard]] std::string_view Text() const { return {mText, mTextLength}; }

    // Held as pointers and lengths rather than as views, so that a node takes 32 bytes: a reply of a megabyte has
    // about a hundred thousand of them.
    std::uint32_t mKeyLength = 0;
    const char* mKey = nullptr;
    const char* mText = nullptr;
    std::uint32_t mTextLength = 0;
    JsonKind mKind = JsonKind::Null;
};

/// What a parse leaves behind. It never moves or changes afterwards.
struct JsonDocument {
    /// The text that was parsed, its strings unescaped where they stand.
    std::string text;
    /// In the order of the text: a container, then its subtree.
    std::vector<JsonNode> nodes;
};

}  // namespace Brae::Json
