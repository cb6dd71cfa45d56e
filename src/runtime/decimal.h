#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// A decimal number of 96 bits with up to 28 digits behind the point. It carries a number exactly from one text to
/// another, trailing zeros included; it has no arithmetic.
class Decimal {
public:
    Decimal() = default;
    explicit Decimal(std::int64_t integer);

    /// An optional sign and digits with an optional point. Fraction digits that do not fit are rounded off; none for
    /// any other text, or a number that is too large.
    [[nodiscard]] static std::optional<Decimal> TryParse(std::string_view text);

    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] double ToDouble() const;

    /// Without its fraction; none if that does not fit.
    [[nodiscard]] std::optional<std::int64_t> ToInt64() const;

    /// Without its fraction.
    [[nodiscard]] Decimal Truncate() const;

    /// By value: 1.50 equals 1.5.
    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    using Digits = __uint128_t;

    Decimal(Digits digits, int scale, bool negative);
    [[nodiscard]] Digits AllDigits() const { return Digits{mHigh} << 64U | mLow; }
    [[nodiscard]] Decimal WithoutTrailingZeros() const;

    std::uint64_t mLow = 0;
    std::uint32_t mHigh = 0;
    std::uint8_t mScale = 0;
    bool mNegative = false;
};

}  // namespace runtime
