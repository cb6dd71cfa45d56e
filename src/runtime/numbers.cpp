/*
 * Formats numbers by working on their decimal digits rather than by arithmetic. A real number is
 * first written in scientific notation, while FormatExact receives its number as text; both become
 * Digits. FormatDigits reads the format as a Standard letter or a picture and passes the digits to
 * Positional, for G and R by way of General. Rounding drops digits for good, so it comes after any
 * shift of the point.
 */
#include "runtime/numbers.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace runtime {
namespace {

/// A number as its significant digits, with the decimal point behind the first `point` of them.
struct Digits {
    /// Takes a plain or a scientific text.
    explicit Digits(std::string_view text) : negative(text.starts_with('-')) {
        text = TrimStart(text, "-");
        const auto mantissa = text.substr(0, text.find('e'));
        point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
        // "1.5e+03" has its point behind 1 digit, and 1 + 3 = 4 with the digits 15 makes 1500.
        if (mantissa.size() < text.size()) point += Parse<int>(text.substr(mantissa.size() + 1));
        const auto all = Replace(mantissa, ".", "");
        // Each leading zero dropped moves the point left: "0.0123" starts at 1, loses two zeros
        // and ends as 123 with point -1.
        point -= static_cast<int>(all.size() - TrimStart(all, "0").size());
        digits = Trim(all, "0");
        if (digits.empty()) point = 0;
    }

    // Rounds halves away from zero and leaves no trailing zeros. A count of 0 can still round up:
    // 0.005 to two decimals keeps no digit, yet becomes 0.01. A negative count gives zero.
    void RoundTo(int significant) {
        if (significant >= std::ssize(digits)) return;
        const bool up = significant >= 0 && digits[static_cast<std::size_t>(significant)] >= '5';
        digits.resize(static_cast<std::size_t>(std::max(significant, 0)));
        // Nines at the end carry into the digit before them: 1296 cut to three digits goes from
        // 129 to 12 and then 13. If only nines were left, as in 9.96 to two digits, a 1 remains
        // and the point moves right.
        digits.resize(TrimEnd(digits, up ? "9" : "0").size());
        if (up && digits.empty()) {
            digits = "1";
            ++point;
        } else if (up) {
            ++digits.back();
        }
        if (digits.empty()) point = 0;
    }

    [[nodiscard]] char At(int index) const {
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
    }

    // Zero has no digits, so a negative number that was rounded away loses its minus sign.
    [[nodiscard]] std::string Sign() const { return negative && !digits.empty() ? "-" : ""; }

    bool negative;
    std::string digits;
    int point;
};

struct Layout {
    int leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string Positional(Digits number, const Layout& layout) {
    // A percentage is made by moving the point: 0.125 becomes 12.5. Zero must keep point 0, or it
    // would be written with two whole digits.
    if (Contains(layout.suffix, "%") && !number.digits.empty()) number.point += 2;
    number.RoundTo(number.point + layout.mostDecimals);

    auto text = number.Sign().append(layout.prefix);
    // `left` counts the whole digits still to write. Where it exceeds the point, At gets a
    // negative index and pads with 0; a comma follows the digit at left 4, 7 and so on.
    for (int left = std::max(number.point, layout.leastWhole); left > 0; --left) {
        text += number.At(number.point - left);
        if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    // RoundTo has already limited the digits, so this needs no upper bound of its own.
    const int decimals = std::max(layout.leastDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
    return text.append(layout.suffix);
}

std::string General(Digits number, int precision) {
    constexpr int kAllDecimals = 400;
    // Plain notation covers 0.0001, whose point is -3; 0.00001 has point -4 and becomes 1E-05. The
    // limit of 400 decimals is there so that Positional does not round again.
    if (number.point <= precision && number.point > -4) return Positional(number, {.mostDecimals = kAllDecimals});
    const auto exponent = fmt::format("E{:+03}", number.point - 1);
    number.point = 1;
    return Positional(number, {.mostDecimals = kAllDecimals, .suffix = exponent});
}

// "$#,##0.0#" gives the prefix "$", at least one whole digit, one to two decimals and grouping. A
// # behind the first 0 of the whole part counts as a required digit. The prefix and suffix are
// views into `picture`, which must outlive the layout.
Layout ReadPicture(std::string_view picture) {
    const auto first = picture.find_first_of("0#.");
    if (first == std::string_view::npos) throw FormatError(fmt::format("'{}' is no numeric format.", picture));
    const auto end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const auto body = picture.substr(first, end - first);
    const auto whole = body.substr(0, body.find('.'));
    const auto fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return {.leastWhole = static_cast<int>(TrimStart(Replace(whole, ",", ""), "#").size()),
            .leastDecimals = static_cast<int>(TrimEnd(fraction, "#").size()),
            .mostDecimals = static_cast<int>(fraction.size()),
            .grouped = Contains(whole, ","),
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(end)};
}

/// A letter with an optional precision; the letter is 0 for a picture.
struct Standard {
    explicit Standard(std::string_view format) {
        if (format.empty()) return;
        // At most two digits may follow the letter; anything longer is read as a picture.
        const bool isStandard = Contains("DFGNPRXdfgnprx", format.substr(0, 1)) && format.size() <= 3 &&
                                std::ranges::all_of(format.substr(1), IsDigit);
        letter = isStandard ? ToUpper(format).front() : '\0';
        precision = TryParse<int>(format.substr(1));
    }

    char letter = 'G';
    std::optional<int> precision;
};

std::string FormatDigits(Digits number, std::string_view format, int generalPrecision) {
    const Standard standard(format);
    const int decimals = standard.precision.value_or(2);
    switch (standard.letter) {
        case '\0': return Positional(number, ReadPicture(format));
        case 'F': return Positional(number, {1, decimals, decimals, false});
        case 'N': return Positional(number, {1, decimals, decimals, true});
        case 'P': return Positional(number, {1, decimals, decimals, true, "", " %"});
        case 'G':
            // The precision also becomes the limit for plain notation: 123456 with G5 is rounded
            // to 12346 and, as its point 6 exceeds 5, written as 1.2346E+05.
            if (standard.precision > 0) number.RoundTo(generalPrecision = *standard.precision);
            [[fallthrough]];
        case 'R': return General(number, generalPrecision);
        default: throw FormatError(fmt::format("The format '{}' is for integers only.", format));
    }
}

/// Whether a format writes the shortest digits that read back as the number, rather than a rounding of them.
bool WritesShortestDigits(std::string_view format) {
    // Must agree with the G case of FormatDigits, which rounds only for a precision above 0; G0 is
    // therefore as G.
    const Standard standard(format);
    return standard.letter == 'R' || (standard.letter == 'G' && standard.precision.value_or(0) <= 0);
}

template <class Real>
std::string FormatReal(Real number, std::string_view format, int generalPrecision) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // A format that rounds must round the number's exact binary value, which always ends: a double needs at most 767
    // significant digits and a single 112. Rounding the shortest digits instead would round twice, and be off in the
    // last digit whenever the first rounding lands on a half.
    constexpr int kExactDigits = std::is_same_v<Real, float> ? 112 : 767;
    // The 16 extra characters hold the sign, the point and an exponent such as e-308.
    std::array<char, kExactDigits + 16> buffer{};
    const auto* end =
        WritesShortestDigits(format)
            ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::scientific).ptr
            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::scientific,
                            kExactDigits - 1)
                  .ptr;
    // The double nearest to 2.675 lies just below it, so F2 gives 2.67, where its shortest digits
    // would give 2.68.
    return FormatDigits(Digits({buffer.data(), end}), format, generalPrecision);
}

}  // namespace

// The last argument does not limit the digits, only the size written without an exponent: the
// float 12345678 has 8 whole digits and becomes 1.2345678E+07.
std::string FormatNumber(float number, std::string_view format) { return FormatReal(number, format, 7); }
std::string FormatNumber(double number, std::string_view format) { return FormatReal(number, format, 15); }

std::string FormatExact(std::string_view decimal, std::optional<std::uint64_t> bits, std::string_view format) {
    if (format.empty()) return std::string(decimal);
    const Standard standard(format);
    // At least 1, so that D0 still writes a zero as 0.
    const int width = std::max(standard.precision.value_or(1), 1);
    // Without `bits`, D and X fall through to FormatDigits, which throws. The sign does not count
    // towards the width: -5 with D3 is -005.
    if (bits && standard.letter == 'D') return Positional(Digits(decimal), {.leastWhole = width});
    if (bits && standard.letter == 'X') {
        const auto text = fmt::format("{:0{}x}", *bits, width);
        return format.front() == 'X' ? ToUpper(text) : text;
    }
    return FormatDigits(Digits(decimal), format, 29);
}

}  // namespace runtime
