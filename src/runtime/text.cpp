/*
 * Trims, splits, replaces and compares text as plain bytes, and converts between UTF-8 and code
 * points. The trims return views into their argument, which must outlive them, while the other
 * text results are new strings. Both whole-text conversions loop over the single-character
 * functions, so malformed input becomes replacement characters there and never an error.
 */
#include "runtime/text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace runtime {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsScalarValue(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

}  // namespace

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // When nothing but `characters` is found, npos is cut down to the size, as substr throws for a
    // start beyond the end.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // If nothing is to be kept, npos + 1 wraps round to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, perhaps nothing: "a,,b" gives "a", "" and "b", and "a,"
    // gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Inserted text is
    // not searched again: "aa" with "a" to "ab" gives "abab".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    // Moves past the lead byte at once, so that each failure below consumes just this byte and the
    // next call tries the one after it.
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;

    // The leading one bits give the length: 0xE2 is 11100010, hence 3 bytes. A count of 1 is a
    // stray continuation byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || text.size() - position < length - 1) return kReplacementCharacter;

    char32_t codePoint = lead & (0x7FU >> length);
    for (const char c : text.substr(position, length - 1)) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0U) != 0x80U) return kReplacementCharacter;
        codePoint = codePoint << 6U | (byte & 0x3FU);
    }
    constexpr std::array<char32_t, 3> kSmallest{0x80, 0x800, 0x10000};
    // Refuses values written longer than needed: 0xC0 0x80 yields 0, below the 0x80 that two bytes
    // must reach.
    if (codePoint < kSmallest[length - 2] || !IsScalarValue(codePoint)) return kReplacementCharacter;
    position += length - 1;
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) codePoint = kReplacementCharacter;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int trailing = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The shift leaves the length bits in the low byte: 0xC0, 0xE0 or 0xF0 for 1, 2 or 3 trailing
    // bytes. U+20AC has 2 and becomes 0xE2 0x82 0xAC.
    text += static_cast<char>(0xFF80U >> trailing | codePoint >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80U | (codePoint >> 6 * i & 0x3FU));
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t position = 0; position < text.size();) codePoints += NextCodePoint(text, position);
    return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) AppendCodePoint(text, codePoint);
    return text;
}

}  // namespace runtime
