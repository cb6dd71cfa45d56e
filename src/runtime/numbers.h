#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/errors.h"
#include "runtime/text.h"

/// Numbers from and to text, never depending on the locale.
namespace runtime {

/// A decimal number with an optional sign and surrounding white space, or "true" or "false" in any case for a bool.
/// None if the text is anything else or the number does not fit.
template <class T>
    requires std::is_arithmetic_v<T>
[[nodiscard]] std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    if constexpr (std::same_as<T, bool>) {
        if (EqualsIgnoreCase(text, "true")) return true;
        if (EqualsIgnoreCase(text, "false")) return false;
    } else {
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        T number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size()) return number;
    }
    return std::nullopt;
}

/// As TryParse, but throws FormatError.
template <class T>
[[nodiscard]] T Parse(std::string_view text) {
    if (const auto number = TryParse<T>(text)) return *number;
    throw FormatError("The input string '" + std::string(text) + "' was not in a correct format.");
}

/// Drops the fraction as 64-bit Arm does: a number out of range saturates, and not-a-number gives 0.
template <std::integral Integer = std::int32_t, std::floating_point Real>
[[nodiscard]] Integer TruncateTo(Real number) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(number)) return 0;
    if (number <= static_cast<Real>(Limits::min())) return Limits::min();
    if (number >= static_cast<Real>(Limits::max())) return Limits::max();
    return static_cast<Integer>(number);
}

/// Writes a number by a numeric format. Halves round away from zero. Throws FormatError for an unknown format.
///
/// | format       | result |
/// |--------------|--------|
/// | empty, G, R  | the shortest text that reads back as the same number; "1E+15" and "1E-05" from there on |
/// | Gn           | the same, rounded to n significant digits |
/// | Dn, Xn, xn   | an integer in decimal or hexadecimal, padded to n digits |
/// | Fn, Nn, Pn   | n decimals (2 by default); with thousands separators; the same as a percentage |
/// | "#,##0.0#"   | a picture: 0 is a digit, # a digit unless it is a leading or trailing zero |
[[nodiscard]] std::string FormatNumber(float number, std::string_view format = {});
[[nodiscard]] std::string FormatNumber(double number, std::string_view format = {});

/// `bits` is the number in two's complement, for hexadecimal; `decimal` is its plain text.
[[nodiscard]] std::string FormatExact(std::string_view decimal, std::optional<std::uint64_t> bits,
                                      std::string_view format);

template <std::integral Integer>
[[nodiscard]] std::string FormatNumber(Integer number, std::string_view format = {}) {
    return FormatExact(std::to_string(number), static_cast<std::make_unsigned_t<Integer>>(number), format);
}

}  // namespace runtime
