#include "publisher_sdk/json/json_lexer.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "runtime/text.h"

namespace Brae::Json {
namespace {

constexpr std::array<std::pair<char, TokenType>, 6> OtherTokens{{
    {',', TokenType::Comma},
    {':', TokenType::Colon},
    {'{', TokenType::OpeningCurlyBracket},
    {'}', TokenType::ClosingCurlyBracket},
    {'[', TokenType::OpeningSquareBracket},
    {']', TokenType::ClosingSquareBracket},
}};

constexpr std::array<std::pair<char, char>, 5> EscapedCharacters{
    {{'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}}};

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;

/// The longest start of `text` whose bytes all satisfy `belongs`.
template <class Predicate>
std::string_view Run(std::string_view text, Predicate belongs) {
    return {text.begin(), std::ranges::find_if_not(text, belongs)};
}

}  // namespace

std::string_view Name(TokenType type) {
    constexpr std::array kNames{"String",
                                "Number",
                                "Bool",
                                "Null",
                                "Comma",
                                "OpeningCurlyBracket",
                                "ClosingCurlyBracket",
                                "OpeningSquareBracket",
                                "ClosingSquareBracket",
                                "Colon",
                                "Unknown",
                                "Eof"};
    return kNames.at(static_cast<std::size_t>(type));
}

JsonLexer::JsonLexer(std::string_view text, std::string& strings) : mStringBuilder(strings), mCurrentString(text) {
    // No escape is shorter than what it stands for.
    mStringBuilder.reserve(mStringBuilder.size() + text.size());
}

JsonToken JsonLexer::Next() {
    mCurrentStringOffset += Run(Rest(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }).size();
    if (Rest().empty()) return {TokenType::Eof};

    if (const auto token = TryMunchString()) return *token;
    if (const auto token = TryMunchNumber()) return *token;
    if (const auto token = TryMunchOther()) return *token;
    if (const auto token = TryMunchBool()) return *token;
    return {TokenType::Unknown, mCurrentString.substr(mCurrentStringOffset++, 1)};
}

std::optional<JsonToken> JsonLexer::TryMunchString() {
    if (!Rest().starts_with('"')) return std::nullopt;
    const auto offset = mCurrentStringOffset++;
    const auto start = mStringBuilder.size();
    if (DoTryMunchString()) return JsonToken{TokenType::String, std::string_view(mStringBuilder).substr(start)};

    mCurrentStringOffset = offset;
    mStringBuilder.resize(start);
    return std::nullopt;
}

bool JsonLexer::DoTryMunchString() {
    do {
        const auto plain = Run(Rest(), [](char c) { return c != '"' && c != '\\'; });
        mStringBuilder += plain;
        mCurrentStringOffset += plain.size();
        if (TryMunchKeyword("\"")) return true;
    } while (TryMunchEscape());
    return false;
}

bool JsonLexer::TryMunchEscape() {
    if (Rest().starts_with("\\u")) {
        const auto unit = TryMunchCodeUnit();
        if (unit) runtime::AppendCodePoint(mStringBuilder, JoinSurrogates(*unit));
        return unit.has_value();
    }
    if (Rest().size() < 2) return false;

    const char letter = Rest()[1];
    const auto known = std::ranges::find(EscapedCharacters, letter, &std::pair<char, char>::first);
    mStringBuilder += known == EscapedCharacters.end() ? letter : known->second;
    mCurrentStringOffset += 2;
    return true;
}

std::optional<char32_t> JsonLexer::TryMunchCodeUnit() {
    constexpr std::size_t kLength = 6;
    const auto escape = Rest().substr(0, kLength);
    if (escape.size() < kLength || !escape.starts_with("\\u")) return std::nullopt;

    std::uint16_t unit = 0;
    const auto* end = escape.data() + kLength;
    if (std::from_chars(escape.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
    mCurrentStringOffset += kLength;
    return unit;
}

char32_t JsonLexer::JoinSurrogates(char32_t unit) {
    const char32_t high = unit - kHighSurrogates;
    if (high >= kSurrogateCount) return unit;

    const auto offset = mCurrentStringOffset;
    const char32_t low = TryMunchCodeUnit().value_or(0) - kLowSurrogates;
    if (low < kSurrogateCount) return 0x10000 + high * kSurrogateCount + low;
    mCurrentStringOffset = offset;
    return unit;
}

std::optional<JsonToken> JsonLexer::TryMunchNumber() {
    const auto rest = Rest();
    if (rest.front() != '-' && !runtime::IsDigit(rest.front())) return std::nullopt;

    const auto length = 1 + Run(rest.substr(1), [](char c) { return runtime::IsDigit(c) || c == '.'; }).size();
    const auto number = runtime::Decimal::TryParse(rest.substr(0, length));
    if (!number) return std::nullopt;
    mCurrentStringOffset += length;
    return JsonToken{TokenType::Number, *number};
}

std::optional<JsonToken> JsonLexer::TryMunchBool() {
    if (TryMunchKeyword("true")) return JsonToken{TokenType::Bool, true};
    if (TryMunchKeyword("false")) return JsonToken{TokenType::Bool, false};
    return std::nullopt;
}

std::optional<JsonToken> JsonLexer::TryMunchOther() {
    for (const auto& [character, type] : OtherTokens) {
        if (mCurrentString[mCurrentStringOffset] != character) continue;
        ++mCurrentStringOffset;
        return JsonToken{type};
    }
    if (TryMunchKeyword("null")) return JsonToken{TokenType::Null};
    return std::nullopt;
}

bool JsonLexer::TryMunchKeyword(std::string_view keyword) {
    if (!Rest().starts_with(keyword)) return false;
    mCurrentStringOffset += keyword.size();
    return true;
}

}  // namespace Brae::Json
