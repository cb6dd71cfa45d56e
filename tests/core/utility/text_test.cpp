/*
 * Covers the small helpers for text, bytes, random numbers, clocks and tokens, mostly by tables of
 * inputs and expected results. Two registered types serve the evaluation of member paths, which
 * goes through the runtime registry. Otherwise the tests share nothing and can run in any order.
 */
#include <gmock/gmock.h>

#include "core/utility/extensions.h"
#include "core/utility/lexical_analysis.h"
#include "core/utility/random.h"
#include "runtime/type_builder.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Club {
namespace {
using namespace Zorn::Core;

TEST(StringExtensions, ComparesVersionsAndReadsColours) {
    using namespace StringExtensions;
    // Text of nothing but blanks counts as empty unless the second argument is false.
    EXPECT_TRUE(IsNullOrEmpty("  "));
    EXPECT_FALSE(IsNullOrEmpty("  ", false));
    // The parts are compared as numbers, 3 against 10; as text, "10" would come first. The first
    // part that differs decides, so 1.3.0 is not below 1.2.9.
    EXPECT_TRUE(VersionIsMinorThan("1.2.3", "1.2.10"));
    EXPECT_FALSE(VersionIsMinorThan("1.3.0", "1.2.9"));
    EXPECT_FALSE(VersionIsMinorThan("1.2.3", "1.2.3"));
    // Versions with different numbers of parts are not comparable.
    EXPECT_THROW((void)VersionIsMinorThan("1.2", "1.2.0"), runtime::ArgumentError);

    // In the short form each digit is doubled: F becomes 0xFF = 255 and 8 becomes 0x88 = 136. A
    // fourth digit is the alpha, so C gives 204.
    EXPECT_EQ(HexToColor("#F80"), engine::Color(1, 136 / 255.f, 0, 1));
    EXPECT_EQ(HexToColor("F80C").a, 204 / 255.f);
    EXPECT_EQ(HexToColor("ff8000"), HexToColor("#FF8000"));
    EXPECT_EQ(HexToColor("FF800080").a, 128 / 255.f);
    // Seven digits leave no full pair for the alpha, which stays at 1.
    EXPECT_EQ(HexToColor("FF80008").a, 1);
    EXPECT_THROW((void)HexToColor("#G00"), runtime::FormatError);
}

TEST(StringExtensions, NamesAndPaths) {
    using namespace StringExtensions;
    // A capital, an underscore or the start of a number opens a new word. Each capital counts by
    // itself, so "XMLNode" falls apart into single letters.
    for (const auto& [from, to] : {std::pair{"myVariableName", "My Variable Name"},
                                   {"player_2", "Player 2"},
                                   {"level10Boss", "Level 10 Boss"},
                                   {"XMLNode", "X M L Node"}}) {
        EXPECT_EQ(Nicify(from), to);
    }
    // A slash at the end is kept and the name before it is removed; "a/", with no parent left,
    // stays as it is.
    for (const auto& [from, to] : {std::pair{"a/b/c", "a/b"}, {"a/b/c/", "a/b/"}, {"/a", ""}, {"a/", "a/"}}) {
        EXPECT_EQ(Parent(from), to) << from;
    }
    // Only the last dot of the last name cuts off an extension, so "name.tar.gz" keeps ".tar" and
    // the dot in "a.b/c" plays no part.
    for (const auto& [from, to] :
         {std::pair{"dir/file.txt", "file"}, {"dir/sub/", "sub"}, {"name.tar.gz", "name.tar"}, {"a.b/c", "c"}}) {
        EXPECT_EQ(FileOrDirectoryName(from), to) << from;
    }
}

struct Pitch {
    static void Describe(runtime::TypeBuilder<Pitch>& type) {
        // The two names differ only in case but lead to different values: the field holds 105, the
        // property gives 210.
        type.Field("length", &Pitch::length).Property("Length", &Pitch::Doubled);
    }
    [[nodiscard]] int Doubled() const { return 2 * length; }
    int length = 105;
};

struct Ground {
    static inline Pitch sPitch;
    static void Describe(runtime::TypeBuilder<Ground>& type) { type.Field("Main", &Ground::sPitch); }
};

TEST(StringExtensions, EvaluatesMemberPathsWithoutRaising) {
    auto& module = runtime::OpenModule("Game");
    module.Add<Pitch>("Club.Pitch");
    module.Add<Ground>("Club.Ground");
    using StringExtensions::EvalAsProperty;
    EXPECT_EQ(EvalAsProperty<int>("Length", runtime::Value(Pitch())), 210);
    // The path is found but ends in a Pitch, which is no int, so the default 0 comes back.
    EXPECT_EQ(EvalAsProperty<int>("Club.Ground.Main"), 0);
    const support::CapturedLog log;
    EXPECT_EQ(EvalAsProperty<int>("Nowhere.Main", {}, true), 0);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("could not be found in any of the domain assemblies")));
}

TEST(StringBuilderExpand, ChainsOnOneBuilder) {
    std::string text;
    // F appends "1-a" and L three line ends, each to the string it was given, and L returns that
    // same string.
    auto& same = StringBuilderExpand::L(StringBuilderExpand::F(text, "{0}-{1}", 1, "a"), 3);
    EXPECT_EQ(&same, &text);
    // One tab is added, then zero spaces, which changes nothing.
    StringBuilderExpand::S(StringBuilderExpand::T(text, 1), 0);
    EXPECT_EQ(text, "1-a\n\n\n\t");
}

TEST(BytesExpand, WritesHexAndNumbers) {
    EXPECT_EQ(BytesExpand::ToHex(runtime::Bytes{0x0A, 0xFF}), "0AFF");
    EXPECT_EQ(BytesExpand::ToHex(runtime::Bytes{0x0A, 0xFF}, "x2"), "0aff");
    EXPECT_EQ(BytesExpand::ToHex(runtime::Bytes{1, 2, 3}, 1, 2), "0203");
    EXPECT_EQ(BytesExpand::ToStr(runtime::ToBytes("球a")), "球a");
    // The count of 3 cuts the sequence that begins with 0xE7, so it becomes a replacement
    // character, as does the stray 0xFF.
    EXPECT_EQ(BytesExpand::Utf8ToStr(runtime::Bytes{'a', 0xFF, 0xE7, 0x90}, 0, 3), "a\uFFFD\uFFFD");
    runtime::Bytes bytes(6);
    // The lowest byte goes first. Four bytes from offset 2 just fill the six; from offset 3 they
    // would need seven, so the call throws.
    BytesExpand::WriteTo(bytes, 2, 0x01020304);
    EXPECT_EQ(bytes, (runtime::Bytes{0, 0, 4, 3, 2, 1}));
    EXPECT_THROW(BytesExpand::WriteTo(bytes, 3, 1), runtime::RangeError);
}

TEST(RandGenerator, IsReproducibleFromItsSeed) {
    RandGenerator a(7);
    RandGenerator b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(-1000, 1000), b.Range(-1000, 1000));

    RandGenerator zero;
    EXPECT_EQ(zero.GetSeed(), 0u);
    // An empty range returns its bound without drawing, so the seed stays; the next draw moves it
    // from 0 to 1.
    EXPECT_EQ(zero.Range(5, 5), 5);
    EXPECT_EQ(zero.GetSeed(), 0u);
    (void)zero.Range01();
    EXPECT_EQ(zero.GetSeed(), 1u);

    RandGenerator up(3);
    RandGenerator down(3);
    bool sawTen = false;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_LT(up.Range(0, 10), 10);
        // The first bound is included and the second is not, even when they run downwards: 10 can
        // come up, 0 cannot. The fixed seed makes the 2000 draws the same in each run.
        const auto value = down.Range(10, 0);
        EXPECT_GT(value, 0);
        sawTen |= value == 10;
        const float f = up.Range01();
        EXPECT_TRUE(f >= 0 && f <= 1);
    }
    EXPECT_TRUE(sawTen);
}

TEST(Clocks, FollowTheEnginesClock) {
    RealTimer::Reset();
    support::StepSeconds(1.5);
    EXPECT_EQ(RealTimer::elapsedMilliseconds(), 1500);
    EXPECT_EQ(TimeAssist::ClientNowSeconds(), TimeAssist::ClientNow() / 1000);
    // Leap days are ignored, so the quotient is 54 only from day 19,710 to day 20,074 after 1970,
    // which covers nearly the whole of 2024.
    EXPECT_EQ(TimeAssist::ClientNow() / 1000 / 86400 / 365, 2024 - 1970 + 0);
}

TEST(LexicalAnalysis, RecognisesOneTokenAtATime) {
    using namespace LexicalAnalysis;
    using Recogniser = std::string (*)(std::string_view, std::size_t, std::size_t&);
    // The end is checked even where no token is found: "trueish" is read to 7 before it is
    // rejected, and "-x" stops at 1, after the sign.
    struct Case {
        Recogniser recognise;
        std::string_view text;
        std::string_view token;
        std::size_t end;
    };
    const Case cases[] = {
        {isString, "\"ab\"c", "\"ab\"", 4},
        {isString, "\"a\\\"b", "\"a\\\"", 4},
        {isComment, "// x\ny", "// x\n", 5},
        {isComment, "/* a */b", "/* a */", 7},
        {isSpecialSymbol, "  x", "  ", 2},
        {isSpecialSymbol, "x", "", 0},
        {isIdentifier, "_a1+", "_a1", 3},
        {isIdentifier, "1a", "", 0},
        {isKeyword, "true,", "true", 4},
        {isKeyword, "trueish", "", 7},
        {IsNotKeywordIdentifer, "null", "", 4},
        {isDigit, "-12.5e+3,", "-12.5e+3", 8},
        {isDigit, "0.5", "0.5", 3},
        {isDigit, "007", "007", 3},
        {isDigit, "1.2.3", "1.2", 3},
        {isDigit, "+1", "", 0},
        {isDigit, "-x", "", 1},
        {isDigit, "1e-5", "", 2},
    };
    for (const auto& [recognise, text, token, end] : cases) {
        SCOPED_TRACE(text);
        // A value that no case expects, so a recogniser that leaves it untouched is noticed.
        std::size_t stop = 99;
        EXPECT_EQ(recognise(text, 0, stop), token);
        EXPECT_EQ(stop, end);
    }
}

}  // namespace
}  // namespace Club
