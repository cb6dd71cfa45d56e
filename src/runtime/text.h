#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text. Positions count bytes; case and white space are those of ASCII.
namespace runtime {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

[[nodiscard]] std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
[[nodiscard]] std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);
[[nodiscard]] std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);

/// The pieces between separators, empty ones included: there is always at least one.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);

/// `text` with every `from` replaced by `to`.
[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

[[nodiscard]] constexpr bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

[[nodiscard]] constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the code point at `position`, which must be inside `text`, and moves past it.
/// A byte that starts no valid sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& position);

/// Appends a code point; a surrogate or one beyond Unicode becomes U+FFFD.
void AppendCodePoint(std::string& text, char32_t codePoint);

[[nodiscard]] std::u32string ToCodePoints(std::string_view text);
[[nodiscard]] std::string FromCodePoints(std::u32string_view codePoints);

}  // namespace runtime
