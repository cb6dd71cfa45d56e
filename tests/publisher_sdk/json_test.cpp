/*
 * Fixes how the JSON reader and writer treat ordinary, odd and broken input. AJson::ParseString
 * turns a text into JsonResult views, whose conversions give an empty or zero result where a value
 * does not fit, while a malformed text throws. ToJson and JsonStringer go the other way, and their
 * output is compared character by character. Both sides share a nesting limit of 256, which one
 * test checks by feeding the writer's output to the reader.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "publisher_sdk/json/json_result.h"
#include "publisher_sdk/json/json_util.h"
#include "runtime/bytes.h"

namespace Brae::Json {
namespace {

using JsonUtil::ToJson;
using runtime::Value;
using runtime::ValueList;
using runtime::ValueMap;
using testing::ElementsAre;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// The value is wrapped in an object because the parser takes no bare number or string at the top.
// The view that is returned outlives the root that it came from.
JsonResult ParseValue(const std::string& text) { return AJson::ParseString(R"({"v":)" + text + "}")["v"]; }

// An item without text, such as null, is shown as "-", which keeps it apart from an empty string.
std::vector<std::string> TextsOf(const JsonResult& view) {
    std::vector<std::string> texts;
    for (const auto& item : view) texts.push_back(item.AsString().value_or("-"));
    return texts;
}

TEST(JsonReader, ConvertsEveryKindLeniently) {
    // Numbers lose needless leading zeros but keep trailing ones: 007 gives "7" and -5.90 stays
    // "-5.90". Truth goes by content: zero, null, an empty list and an empty string are false, but
    // the string "false" is true, as it is not empty. Integers are cut towards zero. A string may
    // hold group commas and a trailing minus, so " 1,234.9- " gives -1234, but an exponent makes
    // it 0. Half a surrogate pair becomes U+FFFD.
    const struct {
        std::string json;
        std::optional<std::string> text;
        bool truth;
        int number;
    } cases[] = {
        {"007", "7", true, 7},
        {"-.5", "-0.5", true, 0},
        {"1.", "1", true, 1},
        {"-5.90", "-5.90", true, -5},
        {"0.0", "0.0", false, 0},
        {"true", "true", true, 1},
        {"null", std::nullopt, false, 0},
        {"[]", std::nullopt, false, 0},
        {"[0]", std::nullopt, true, 0},
        {R"("")", "", false, 0},
        {R"("false")", "false", true, 0},
        {R"(" 1,234.9- ")", " 1,234.9- ", true, -1234},
        {R"("1e3")", "1e3", true, 0},
        {R"("\u0041bc\f\/\q\"\u00e9")", "Abc\f/q\"é", true, 0},
        {R"("\ud83d\ude00 \ud83d\u0041 \ude00")", "😀 \uFFFDA \uFFFD", true, 0},
    };
    for (const auto& [json, text, truth, number] : cases) {
        SCOPED_TRACE(json);
        const auto value = ParseValue(json);
        // This holds for null too: a member that is null exists, unlike one that is missing.
        EXPECT_TRUE(value.HasValue());
        EXPECT_EQ(value.AsString(), text);
        EXPECT_EQ(value.AsBoolean(), truth);
        EXPECT_EQ(value.AsInt32(), number);
    }
    // One more than the largest 32-bit integer throws, whereas text that is no number gives 0.
    EXPECT_THROW((void)ParseValue("2147483648").AsInt32(), runtime::RangeError);
    // The most that a decimal holds, behind leading zeros that make the digits too many to trust at a glance.
    EXPECT_EQ(ParseValue("0079228162514264337593543950335").AsString(), "79228162514264337593543950335");
}

TEST(JsonReader, FindsMembersPastWholeSubtrees) {
    // The "a" inside "x" comes first in the text and must not be taken for the root's own. The
    // root then has "a" twice: Count includes both, the index finds the first, and AsDictionary
    // keeps the last.
    const auto root =
        AJson::ParseString(R"( {"x":{"a":[0,{"b":0}]}, "a":1, "list":[true,null,"s"], "\u0062\n":"\tc", "a":2} )");

    EXPECT_EQ(root.Count(), 5);
    EXPECT_EQ(root["b\n"].AsString(), "\tc");
    EXPECT_EQ(root["a"].AsInt32(), 1);
    EXPECT_EQ(root.AsDictionary().At("a").AsInt32(), 2);
    EXPECT_THAT(TextsOf(root["list"]), ElementsAre("true", "-", "s"));
    // Iterating over a single value yields that value once.
    EXPECT_THAT(TextsOf(root["a"]), ElementsAre("1"));
    // A missing name, a name looked up in a list or a number, and a step on from nothing all give
    // a view without a value. It can be read and iterated, so a chain of lookups needs no checks.
    for (const auto& nothing : {root["b"], root["list"][""], root["b"]["c"], root["a"]["a"]}) {
        EXPECT_FALSE(nothing.HasValue());
        EXPECT_EQ(nothing.AsString(), std::nullopt);
        EXPECT_THAT(TextsOf(nothing), ElementsAre());
    }
}

TEST(JsonReader, SaysWhatIsWrongWithAText) {
    // Most messages show where the tokenizer stops. In "[1e5]" the number ends at 1 and the rest
    // is an unknown token, so a comma is expected, while "1.2.3" is rejected as one token. The
    // long number is one above the largest decimal, and a form feed is not white space. The last
    // case must end in an error and not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {" ", "Unexpected token type Eof"},
        {"5", "Unexpected token type Number"},
        {R"({"a" 1})", "Expected Colon got Number"},
        {R"({"a":1,})", "Expected String got ClosingCurlyBracket"},
        {"{},{}", "Expected Eof got Comma"},
        {"[1,]", "Expected value, got ClosingSquareBracket"},
        {"[1e5]", "Expected Comma got Unknown"},
        {"[1.2.3]", "Expected value, got Unknown"},
        {"[-]", "Expected value, got Unknown"},
        {"[-.]", "Expected value, got Unknown"},
        {"[79228162514264337593543950336]", "Expected value, got Unknown"},
        {"[\f1]", "Expected value, got Unknown"},
        {R"(["\u12"])", "Expected value, got Unknown"},
        {R"(["a\"])", "Expected value, got Unknown"},
        {"[", "Expected value, got Eof"},
        {std::string(100'000, '['), "The JSON text is nested too deeply."},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { (void)AJson::ParseString(text); }, ThrowsMessage<runtime::ArgumentError>(StrEq(message)));
    }
}

TEST(JsonReader, IteratorsOutliveTheViewsThatGaveThem) {
    const auto root = AJson::ParseString(R"({"list":[1,2,3]})");
    std::vector<int> seen;
    // Each pass indexes the root again, so the iterators compared here come from different
    // temporary views. They must compare by position.
    for (auto it = root["list"].begin(); it != root["list"].end(); ++it) seen.push_back((*it).AsInt32());
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));

    // Here the whole document is a temporary, and the iterator alone has to keep it alive.
    auto first = AJson::ParseString("[5,6]").begin();
    EXPECT_EQ((*first++).AsInt32(), 5);
    EXPECT_EQ((*first).AsInt32(), 6);
}

/// Lists inside lists, `depth` of them.
Value Nested(int depth) {
    // The innermost list is empty and counts as the first level, so the loop wraps it depth - 1
    // times.
    Value list = ValueList();
    for (int i = 1; i < depth; ++i) list = ValueList{list};
    return list;
}

TEST(JsonWriter, NestsAsDeeplyAsTheReaderReadsAndNoDeeper) {
    EXPECT_EQ(AJson::ParseString(ToJson(Nested(256))).Count(), 1);
    EXPECT_THROW((void)AJson::ParseString(std::string(257, '[') + std::string(257, ']')), runtime::ArgumentError);
    EXPECT_THROW((void)ToJson(Nested(257)), runtime::ArgumentError);

    JsonStringer json;
    // No array is closed, so all 256 stay open. The object after them shows that both kinds count
    // towards one limit.
    for (int i = 0; i < 256; ++i) json.KeyArray({});
    EXPECT_THROW(json.KeyObject({}), runtime::ArgumentError);
}

// A type that writes itself. It passes the given key on, so it can be a member of a map, and uses
// an empty key for items that have no name.
struct Point : ISerializableJson {
    void Write(JsonStringer& json, JsonKey key) const override {
        json.KeyArray(key).KeyValue({}, 1).KeyValue({}, 2).EndArray();
    }
};

TEST(JsonWriter, WritesEveryKind) {
    // Floating-point numbers get 15 significant digits, so 0.1F shows its error as
    // 0.100000001490116. Exponents start at 1E+15, and negative zero loses its sign. An exception
    // becomes its type and message, and an empty message is left out.
    const std::pair<Value, std::string> cases[] = {
        {ValueMap{{"a", 1}, {"b", ValueList{true, nullptr}}, {"c\"", ValueMap{}}},
         R"({"a":1,"b":[true,null],"c\"":{}})"},
        {"a\x01\x1f\t\\/é", R"("a\u0001\u001f\t\\/é")"},
        {'"', R"("\"")"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {ValueList{0.1F, 1.0 / 3, 1e15, 1e14, 1e-5, -0.0},
         "[0.100000001490116,0.333333333333333,1E+15,100000000000000,1E-05,0]"},
        {*runtime::Decimal::TryParse("1.50"), "1.50"},
        {runtime::DateTime(), R"("01/01/1970 00:00:00")"},
        {runtime::Bytes{1, 255}, "[1,255]"},
        {ValueMap{{"p", Point()}, {"q", 0}}, R"({"p":[1,2],"q":0})"},
        {std::make_exception_ptr(runtime::KeyError("gone")), R"({"t":"KeyError","m":"gone"})"},
        {std::make_exception_ptr(runtime::KeyError("")), R"({"t":"KeyError"})"},
    };
    for (const auto& [value, json] : cases) EXPECT_EQ(ToJson(value), json);
}

TEST(JsonWriter, RefusesWhatJsonCannotHold) {
    EXPECT_THROW((void)ToJson(std::numeric_limits<double>::infinity()), runtime::RangeError);
    EXPECT_THAT([] { (void)ToJson(std::set<int>{1}); },
                ThrowsMessage<runtime::ArgumentError>(StartsWith("Unsupported enumarable value type ")));

    const Value circle = ValueList();
    // The list now contains itself, so writing it would go on without end if the writer did not
    // refuse it.
    circle.List()->push_back(circle);
    EXPECT_THROW((void)ToJson(circle), runtime::ArgumentError);
    // Breaks the circle, as a list that holds itself would never be freed.
    circle.List()->clear();
}

}  // namespace
}  // namespace Brae::Json
