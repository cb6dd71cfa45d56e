#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

/// Small enough to be passed in registers: the parser asks for one for each value, comma and colon.
class JsonToken {
public:
    JsonToken(TokenType type = TokenType::Eof, std::string_view value = {})
        : Type(type), mLength(static_cast<std::uint32_t>(value.size())), mValue(value.data()) {}

    /// Of a string, its unescaped text; of a number, its digits; of a truth value, its keyword; of an unknown token,
    /// the byte that starts no other.
    [[nodiscard]] std::string_view Value() const { return {mValue, mLength}; }

    TokenType Type;

private:
    std::uint32_t mLength;
    const char* mValue;
};

/// Cuts a text into tokens, one for each call. Internal to the reader, see AJson; hidden, so that the parser's call for
/// each token binds within the library.
class [[gnu::visibility("hidden")]] JsonLexer {
public:
    /// Strings are unescaped within `text`, which no escape makes longer, and string tokens are views into it. It is
    /// neither copied nor resized.
    [[nodiscard]] static JsonLexer ProcessString(std::string& text) { return JsonLexer(text); }

    /// Eof from the end of the text on.
    JsonToken Next();

    /// No fewer than the values that the text can hold, and not many more for a text without commas and brackets in
    /// its strings.
    [[nodiscard]] std::size_t MostValues() const;

private:
    explicit JsonLexer(std::string& text) : mCurrent(text.data()), mEnd(text.data() + text.size()) {}

    // Each of these gives the token that starts at the offset and leaves the offset behind it; where none does, the
    // byte there is an unknown token.
    JsonToken MunchString();
    JsonToken MunchNumber();
    JsonToken MunchKeyword(std::string_view keyword, TokenType type);
    JsonToken Unknown() { return {TokenType::Unknown, {mCurrent++, 1}}; }

    // Each of these leaves the offset behind what it matched, or else where it was.
    bool TryMunchEscape(char*& out);
    std::optional<char32_t> TryMunchCodeUnit();
    char32_t JoinSurrogates(char32_t unit);

    [[nodiscard]] std::string_view Rest() const { return {mCurrent, mEnd}; }

    char* mCurrent;
    char* mEnd;
};

}  // namespace Brae::Json
