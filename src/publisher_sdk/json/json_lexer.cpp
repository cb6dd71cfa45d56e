#include "publisher_sdk/json/json_lexer.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "runtime/decimal.h"
#include "runtime/text.h"

namespace Brae::Json {
namespace {

constexpr std::array<std::pair<char, char>, 5> EscapedCharacters{
    {{'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}}};

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

/// Whether a run of a sign, digits and points reads as a decimal: one point at most, a digit at least, and a whole
/// part that fits. Up to 28 whole digits always fit; only a longer run needs the decimal's own reading.
bool ReadsAsDecimal(std::string_view number, std::size_t points) {
    constexpr std::size_t kDigitsThatFit = 28;
    if (points > 1) return false;
    const auto magnitude = number.substr(number.starts_with('-') ? 1 : 0);
    if (magnitude.size() == points) return false;
    return std::min(magnitude.find('.'), magnitude.size()) <= kDigitsThatFit ||
           runtime::Decimal::TryParse(number).has_value();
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

std::size_t JsonLexer::MostValues() const {
    // Every value but the root is the first in its container or follows a comma. Counting the brackets and commas in
    // strings too only makes the bound larger; no text holds more values than half its bytes and one.
    const auto before = [](char c) { return c == ',' || c == '[' || c == '{'; };
    // Blocks of a fixed length, which the compiler turns into vector instructions.
    constexpr std::ptrdiff_t kBlock = 64;
    std::size_t most = 1;
    const char* block = mCurrent;
    for (; mEnd - block >= kBlock; block += kBlock) {
        unsigned count = 0;
        for (std::ptrdiff_t i = 0; i < kBlock; ++i) count += before(block[i]) ? 1 : 0;
        most += count;
    }
    most += static_cast<std::size_t>(std::count_if(block, static_cast<const char*>(mEnd), before));
    return std::min(most, Rest().size() / 2 + 1);
}

JsonToken JsonLexer::Next() {
    while (mCurrent != mEnd && IsBlank(*mCurrent)) ++mCurrent;
    if (mCurrent == mEnd) return {TokenType::Eof};

    const auto punctuation = [this](TokenType type) {
        ++mCurrent;
        return JsonToken{type};
    };
    switch (*mCurrent) {
        case ',': return punctuation(TokenType::Comma);
        case ':': return punctuation(TokenType::Colon);
        case '{': return punctuation(TokenType::OpeningCurlyBracket);
        case '}': return punctuation(TokenType::ClosingCurlyBracket);
        case '[': return punctuation(TokenType::OpeningSquareBracket);
        case ']': return punctuation(TokenType::ClosingSquareBracket);
        case '"': return MunchString();
        case 'n': return MunchKeyword("null", TokenType::Null);
        case 't': return MunchKeyword("true", TokenType::Bool);
        case 'f': return MunchKeyword("false", TokenType::Bool);
        default: return MunchNumber();
    }
}

JsonToken JsonLexer::MunchString() {
    char* const opening = mCurrent++;
    // Unescaping moves what follows an escape to the left; until the first escape nothing moves.
    char* out = mCurrent;
    for (;;) {
        char* const plain = mCurrent;
        mCurrent = std::find_if(plain, mEnd, [](char c) { return c == '"' || c == '\\'; });
        out = out == plain ? mCurrent : std::copy(plain, mCurrent, out);
        if (mCurrent == mEnd) break;
        if (*mCurrent == '"') {
            ++mCurrent;
            return {TokenType::String, {opening + 1, out}};
        }
        if (!TryMunchEscape(out)) break;
    }
    mCurrent = opening;
    return Unknown();
}

bool JsonLexer::TryMunchEscape(char*& out) {
    if (Rest().starts_with("\\u")) {
        const auto unit = TryMunchCodeUnit();
        if (!unit) return false;
        // Both are read before a byte is written: no code point takes more bytes than its escapes.
        std::string encoded;
        runtime::AppendCodePoint(encoded, JoinSurrogates(*unit));
        out = std::ranges::copy(encoded, out).out;
        return true;
    }
    if (Rest().size() < 2) return false;

    const char letter = mCurrent[1];
    const auto known = std::ranges::find(EscapedCharacters, letter, &std::pair<char, char>::first);
    *out++ = known == EscapedCharacters.end() ? letter : known->second;
    mCurrent += 2;
    return true;
}

std::optional<char32_t> JsonLexer::TryMunchCodeUnit() {
    constexpr std::size_t kLength = 6;
    const auto escape = Rest().substr(0, kLength);
    if (escape.size() < kLength || !escape.starts_with("\\u")) return std::nullopt;

    std::uint16_t unit = 0;
    const auto* end = escape.data() + kLength;
    if (std::from_chars(escape.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
    mCurrent += kLength;
    return unit;
}

char32_t JsonLexer::JoinSurrogates(char32_t unit) {
    const char32_t high = unit - kHighSurrogates;
    if (high >= kSurrogateCount) return unit;

    char* const offset = mCurrent;
    const char32_t low = TryMunchCodeUnit().value_or(0) - kLowSurrogates;
    if (low < kSurrogateCount) return 0x10000 + high * kSurrogateCount + low;
    mCurrent = offset;
    return unit;
}

JsonToken JsonLexer::MunchNumber() {
    if (*mCurrent != '-' && !runtime::IsDigit(*mCurrent)) return Unknown();

    std::size_t points = 0;
    char* end = mCurrent + 1;
    for (; end != mEnd && (runtime::IsDigit(*end) || *end == '.'); ++end) points += *end == '.' ? 1 : 0;
    const std::string_view number(mCurrent, end);
    if (!ReadsAsDecimal(number, points)) return Unknown();
    mCurrent = end;
    return {TokenType::Number, number};
}

JsonToken JsonLexer::MunchKeyword(std::string_view keyword, TokenType type) {
    if (!Rest().starts_with(keyword)) return Unknown();
    mCurrent += keyword.size();
    return {type, keyword};
}

}  // namespace Brae::Json
