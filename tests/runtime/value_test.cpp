#include <gmock/gmock.h>

#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/value.h"

namespace runtime {
namespace {

TEST(Value, KeepsItsKindUnlessAskedToConvert) {
    EXPECT_NE(Value(std::int16_t{1}), Value(1));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    EXPECT_THROW((void)Value(1).As<std::int64_t>(), CastError);
    EXPECT_EQ(Value(1).To<std::int64_t>(), 1);
    EXPECT_EQ(Value().To<std::string>(), "");
    EXPECT_EQ(Value(std::vector{1, 2}).To<std::vector<float>>(), (std::vector{1.0F, 2.0F}));
    for (const Value& unfit : {Value(256), Value(-1), Value(0.5), Value(NAN), Value("1"), Value(true)}) {
        EXPECT_THROW((void)unfit.To<std::uint8_t>(), CastError) << unfit.ToString();
    }
}

TEST(Format, FillsPlaceholders) {
    using namespace std::chrono;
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
        {"{0:F2} {0:N1} {0:F0}", 1234.995, "1235.00 1,235.0 1235"},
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

    for (const char* bad : {"{", "}", "{}", "{1}", "{-1}", "{0,x}", "{0:D}", "{0:Q}"}) {
        EXPECT_THROW((void)Format(bad, 1.5), FormatError) << bad;
    }
}

TEST(Numbers, ParseWholeTextsOnly) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    EXPECT_EQ(TryParse<float>("-1.5e2"), -150);
    EXPECT_EQ(TryParse<bool>("TRUE"), true);
    for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(TryParse<int>(bad)) << bad;
    EXPECT_EQ(TruncateTo(3e9F), INT32_MAX);
    EXPECT_EQ(TruncateTo(NAN), 0);
}

TEST(Decimal, HoldsNinetySixBitsExactly) {
    const auto parse = Decimal::TryParse;
    EXPECT_EQ(parse("79228162514264337593543950335")->ToString(), "79228162514264337593543950335");
    EXPECT_FALSE(parse("79228162514264337593543950336"));
    EXPECT_FALSE(parse("1e3"));
    EXPECT_EQ(parse("0.00000000000000000000000000015")->ToString(), "0.0000000000000000000000000002");
    EXPECT_EQ(parse("1.50"), parse("1.5"));
    EXPECT_EQ(parse("-9223372036854775808.9")->ToInt64(), INT64_MIN);
    EXPECT_FALSE(parse("9223372036854775808")->ToInt64());
}

}  // namespace
}  // namespace runtime
