#include "runtime/decimal.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace runtime {
namespace {

constexpr auto kLargest = (__uint128_t{1} << 96U) - 1;
constexpr int kLargestScale = 28;

}  // namespace

// Widened to 128 bits before the negation, because the lowest 64-bit integer has no positive
// counterpart in 64 bits.
Decimal::Decimal(std::int64_t integer)
    : Decimal(static_cast<Digits>(integer < 0 ? -__int128_t{integer} : integer), 0, integer < 0) {}

// Zero drops its sign here, so "-0.00" prints as "0.00" and equals 0.
Decimal::Decimal(Digits digits, int scale, bool negative)
    : mLow(static_cast<std::uint64_t>(digits)),
      mHigh(static_cast<std::uint32_t>(digits >> 64U)),
      mScale(static_cast<std::uint8_t>(scale)),
      mNegative(negative && digits != 0) {}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const auto whole = text.substr(0, text.find('.'));
    const auto fraction = text.substr(std::min(whole.size() + 1, text.size()));
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (!std::ranges::all_of(whole, IsDigit) || !std::ranges::all_of(fraction, IsDigit)) return std::nullopt;

    Digits digits = 0;
    // Cannot overflow: digits stays within 96 bits, and ten times that plus a digit still fits in
    // 128.
    const auto with = [&](char digit) { return digits * 10 + static_cast<unsigned>(digit - '0'); };
    for (const char digit : whole) {
        digits = with(digit);
        if (digits > kLargest) return std::nullopt;
    }
    int scale = 0;
    for (const char digit : fraction) {
        if (scale == kLargestScale || with(digit) > kLargest) {
            // Rounds half away from zero by the first digit that does not fit; the rest are
            // ignored. At kLargest it stays put, since one more would need a 97th bit.
            if (digit >= '5' && digits < kLargest) ++digits;
            break;
        }
        digits = with(digit);
        ++scale;
    }
    return Decimal(digits, scale, negative);
}

std::string Decimal::ToString() const {
    // Padding to one digit more than the scale keeps a digit before the point: 5 with scale 2
    // becomes "005", then "0.05".
    auto text = fmt::format("{:0{}}", AllDigits(), mScale + 1);
    if (mScale > 0) text.insert(text.size() - mScale, ".");
    return mNegative ? "-" + text : text;
}

double Decimal::ToDouble() const { return Parse<double>(ToString()); }

std::optional<std::int64_t> Decimal::ToInt64() const {
    const auto magnitude = static_cast<__int128_t>(Truncate().AllDigits());
    const auto value = mNegative ? -magnitude : magnitude;
    using Limits = std::numeric_limits<std::int64_t>;
    if (value < Limits::min() || value > Limits::max()) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

Decimal Decimal::Truncate() const {
    auto digits = AllDigits();
    for (int i = 0; i < mScale; ++i) digits /= 10;
    return {digits, 0, mNegative};
}

Decimal Decimal::WithoutTrailingZeros() const {
    auto digits = AllDigits();
    int scale = mScale;
    for (; scale > 0 && digits % 10 == 0; --scale) digits /= 10;
    return {digits, scale, mNegative};
}

bool operator==(const Decimal& a, const Decimal& b) {
    const auto left = a.WithoutTrailingZeros();
    const auto right = b.WithoutTrailingZeros();
    return left.AllDigits() == right.AllDigits() && left.mScale == right.mScale && left.mNegative == right.mNegative;
}

}  // namespace runtime
