/*
 * Tests conversions between kinds of value, format patterns, the parsing and rounding of numbers,
 * and the decimal type. Larger cases are tables of input and expected text, and a failure prints
 * the pattern, format or input concerned. Binary numbers with a fixed count of digits are rounded
 * from their exact value, not from their shortest text.
 */
#include <gmock/gmock.h>

#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/value.h"

namespace runtime {
namespace {

TEST(Value, KeepsItsKindUnlessAskedToConvert) {
    EXPECT_NE(Value(std::int16_t{1}), Value(1));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    // `As` demands the kind that is held, here int, even where nothing would be lost; `To`
    // converts.
    EXPECT_THROW((void)Value(1).As<std::int64_t>(), CastError);
    EXPECT_EQ(Value(1).To<std::int64_t>(), 1);
    EXPECT_EQ(Value().To<std::string>(), "");
    EXPECT_EQ(Value(std::vector{1, 2}).To<std::vector<float>>(), (std::vector{1.0F, 2.0F}));
    // None of these converts: two are out of range, one has a fraction, and NaN, a text and a bool
    // are no whole numbers.
    for (const Value& unfit : {Value(256), Value(-1), Value(0.5), Value(NAN), Value("1"), Value(true)}) {
        EXPECT_THROW((void)unfit.To<std::uint8_t>(), CastError) << unfit.ToString();
    }
}

TEST(Format, FillsPlaceholders) {
    using namespace std::chrono;
    // Some rows by their rule: a width counts characters, not bytes, so the two-character text
    // gets two spaces to reach 4. The int8_t -5 prints as FB, its two's complement in one byte.
    // -0.04 rounds to zero and loses its sign. With "#" a zero digit is left out, so 0.125 gives
    // ".13" and 999999.99 rounds to "1,000,000" without a decimal. A Decimal keeps its trailing
    // zero, as in "-0.250".
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"{{{0}}}", true, "{True}"},
        {"[{0}]", nullptr, "[]"},
        {"{0,4}|{0,-4}|", "球门", "  球门|球门  |"},
        {"{0}", 0.1F, "0.1"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 123456789012345.0, "123456789012345"},
        {"{0}", -0.000015, "-1.5E-05"},
        {"{0}", 0.0001, "0.0001"},
        {"{0:G3}", 1234.5, "1.23E+03"},
        {"{0:D3} {0:00} {0:X} {0:x2}", std::int8_t{-5}, "-005 -05 FB fb"},
        {"{0:F2} {0:N1} {0:F0}", 1234.995, "1234.99 1,235.0 1235"},
        {"{0:F0} {0:P0}", 2.5F, "3 250 %"},
        {"{0:F1}", -0.04, "0.0"},
        {"{0:##.##}", 0.125, ".13"},
        {"{0:##.##}|{0:0.0#}", 0, "|0.0"},
        {"{0:#,##0.#}", 999999.99, "1,000,000"},
        {"{0} {0:F1}", *Decimal::TryParse("-0.250"), "-0.250 -0.3"},
        {"{0:yyyy-MM-dd HH:mm:ss.fff}", DateTime(sys_days(2024y / 2 / 29) + 13h + 5s + 70ms),
         "2024-02-29 13:00:05.070"},
    };
    for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(Format(pattern, value), expected) << pattern;

    // With 1.5 as the only argument, index 1 is out of range and D does not apply, as the number
    // is not an integer type.
    for (const char* bad : {"{", "}", "{}", "{1}", "{-1}", "{0,x}", "{0:D}", "{0:Q}"}) {
        EXPECT_THROW((void)Format(bad, 1.5), FormatError) << bad;
    }
}

TEST(Numbers, ParseWholeTextsOnly) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    EXPECT_EQ(TryParse<float>("-1.5e2"), -150);
    EXPECT_EQ(TryParse<bool>("TRUE"), true);
    for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(TryParse<int>(bad)) << bad;
    // 3e9 is above INT32_MAX and is clamped to it; a plain conversion of it, or of NaN, would be
    // undefined.
    EXPECT_EQ(TruncateTo(3e9F), INT32_MAX);
    EXPECT_EQ(TruncateTo(NAN), 0);
}

TEST(Numbers, RoundTheExactBinaryValueOnce) {
    // Each expected text is the rounding of the number's exact value, which the digits after the comment show; a
    // second rounding of the shortest digits would give the last digit one higher, or the second row "5E-324". The
    // exact digits were worked out apart from this code, with Python's decimal module: Decimal(x) is the exact value
    // of a double, and of a single once it has gone through struct.pack("<f", x).
    const std::tuple<double, const char*, const char*> doubles[] = {
        {806537.9328567565, "G15", "806537.932856756"},             // 806537.932856756|4953
        {4.9406564584124654E-324, "G15", "4.94065645841247E-324"},  // 4.94065645841246|544
        {0.3, "G17", "0.29999999999999999"},                        // 0.29999999999999998|89
        {1.005, "F2", "1.00"},                                      // 1.00|4999999999999989
        {1234.995, "N2", "1,234.99"},                               // 1234.99|4999999999999989
        {2.675, "0.00", "2.67"},                                    // 2.67|4999999999999982
        {1e23, "F0", "99999999999999991611392"},
        {0.01125, "P2", "1.12 %"},         // 1.12|499999999999999958 %
        {12.345675, "P3", "1,234.567 %"},  // 1234.567|4999999999999954 %
        {0.125, "F2", "0.13"},             // a true half goes away from zero
    };
    for (const auto& [number, format, expected] : doubles) EXPECT_EQ(FormatNumber(number, format), expected) << format;

    // Singles are rounded from their own exact value, too. 0.0105F with G2 has the two significant
    // digits 0.010, and the trailing zero is dropped.
    const std::tuple<float, const char*, const char*> singles[] = {
        {2.675F, "F2", "2.67"},           // 2.67|499995
        {0.0105F, "P1", "1.0 %"},         // 1.0|4999986 %
        {1234.565F, "G6", "1234.56"},     // 1234.56|494140625
        {0.0105F, "G2", "0.01"},          // 0.010|499999858438968658
        {16777.215F, "N2", "16,777.21"},  // 16777.21|484375
        {-4.35F, "N1", "-4.3"},           // -4.3|49999904632568359375
        {-2.5F, "F0", "-3"},
    };
    for (const auto& [number, format, expected] : singles) EXPECT_EQ(FormatNumber(number, format), expected) << format;
}

TEST(Decimal, HoldsNinetySixBitsExactly) {
    const auto parse = Decimal::TryParse;
    // This is 2^96 - 1, the largest value; the next line adds one and no longer parses.
    EXPECT_EQ(parse("79228162514264337593543950335")->ToString(), "79228162514264337593543950335");
    EXPECT_FALSE(parse("79228162514264337593543950336"));
    EXPECT_FALSE(parse("1e3"));
    // The text has one decimal place more than is kept, so its final 15 rounds to 2.
    EXPECT_EQ(parse("0.00000000000000000000000000015")->ToString(), "0.0000000000000000000000000002");
    EXPECT_EQ(parse("1.50"), parse("1.5"));
    // The fraction is cut off before the range is checked, so this still fits; the positive number
    // below is one above INT64_MAX.
    EXPECT_EQ(parse("-9223372036854775808.9")->ToInt64(), INT64_MIN);
    EXPECT_FALSE(parse("9223372036854775808")->ToInt64());
}

}  // namespace
}  // namespace runtime
