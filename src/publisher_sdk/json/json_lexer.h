#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "publisher_sdk/json/json_node.h"

namespace Brae::Json {

enum class TokenType {
    String,
    Number,
    Bool,
    Null,
    Comma,
    OpeningCurlyBracket,
    ClosingCurlyBracket,
    OpeningSquareBracket,
    ClosingSquareBracket,
    Colon,
    Unknown,
    Eof,
};

[[nodiscard]] std::string_view Name(TokenType type);

struct JsonToken {
    TokenType Type = TokenType::Eof;
    /// Of a string, number or truth value; for an unknown token, the byte that starts no other.
    JsonValue Value;
};

/// Cuts a text into tokens, one for each call. Internal to the reader; see AJson.
class JsonLexer {
public:
    /// String tokens are views into `strings`, which is made large enough never to move. Neither is copied.
    [[nodiscard]] static JsonLexer ProcessString(std::string_view text, std::string& strings) {
        return {text, strings};
    }

    /// Eof from the end of the text on.
    JsonToken Next();

private:
    JsonLexer(std::string_view text, std::string& strings);

    // Each of these leaves the offset behind what it matched, or else where it was.
    std::optional<JsonToken> TryMunchString();
    std::optional<JsonToken> TryMunchNumber();
    std::optional<JsonToken> TryMunchBool();
    std::optional<JsonToken> TryMunchOther();
    bool TryMunchKeyword(std::string_view keyword);
    std::optional<char32_t> TryMunchCodeUnit();

    bool DoTryMunchString();
    bool TryMunchEscape();
    char32_t JoinSurrogates(char32_t unit);

    [[nodiscard]] std::string_view Rest() const { return mCurrentString.substr(mCurrentStringOffset); }

    std::string& mStringBuilder;
    std::string_view mCurrentString;
    std::size_t mCurrentStringOffset = 0;
};

}  // namespace Brae::Json
