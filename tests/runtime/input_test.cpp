/*
 * Exercises the byte reader and writer, text decoding, the text pool, JSON parsing and file
 * replacement, with much weight on input that must be refused. The file tests that write do so in
 * a temporary folder of their own, and one forks a child to get the process id of a writer that
 * has ended.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/digest.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/json.h"
#include "runtime/text.h"
#include "runtime/text_pool.h"
#include "support/temporary_folder.h"

namespace runtime {
namespace {
using namespace std::string_view_literals;

TEST(Bytes, ReadAndWriteTheSameLayout) {
    // The varint 300 is stored seven bits at a time, lowest first: 0x2C with the continuation bit
    // gives 0xAC, then 300 >> 7 gives 0x02. The next 0x02 is the length of "hi".
    const Bytes layout{0x34, 0x12, 0x00, 0x00, 0x01, 0x02, 0xAC, 0x02, 0x02, 'h', 'i'};
    ByteWriter writer;
    writer.Write<std::uint16_t>(0x1234).WriteBigEndian<std::int32_t>(0x102).WriteVarUint(300).WritePrefixedText("hi");
    EXPECT_EQ(writer.Take(), layout);

    ByteReader reader(layout);
    EXPECT_EQ(reader.Read<std::uint16_t>(), 0x1234);
    EXPECT_EQ(reader.ReadBigEndian<std::int32_t>(), 0x102);
    EXPECT_EQ(reader.ReadVarUint(), 300U);
    EXPECT_EQ(reader.ReadPrefixedText(), "hi");
}

TEST(Bytes, RefuseCountsThatTheDataCannotHold) {
    const Bytes bytes(6, 0xFF);
    EXPECT_THROW(ByteReader(bytes).Read<std::uint64_t>(), FormatError);
    EXPECT_THROW(ByteReader(bytes).ReadBytes(-1), FormatError);
    // 2^62 elements of four bytes make 2^64, which wraps to 0 in 64 bits, so a check of the
    // product alone would let this count through.
    EXPECT_THROW(ByteReader(bytes).ReadArray<std::uint32_t>(std::uint64_t{1} << 62U), FormatError);
    // Each of the six bytes has its continuation bit set, so the number does not end within the
    // data.
    EXPECT_THROW(ByteReader(bytes).ReadVarUint(), FormatError);
}

TEST(Text, DecodesWhatIsValidAndMarksWhatIsNot) {
    EXPECT_EQ(ToCodePoints("aé球😀"), U"aé球😀");
    EXPECT_EQ(FromCodePoints(U"aé球😀"), "aé球😀");
    // Each of the four bytes gives its own U+FFFD: C0 AF is an overlong form, and E7 90 is a
    // three-byte sequence cut short.
    EXPECT_EQ(ToCodePoints("\xC0\xAF\xE7\x90"), U"\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(DecodeText(AsBytes("\xEF\xBB\xBFok")), "ok");
    // FF FE marks little-endian UTF-16, in which 3D D8 00 DE is the surrogate pair D83D DE00. The
    // sv suffix keeps the NUL bytes in the text.
    EXPECT_EQ(DecodeText(AsBytes("\xFF\xFEo\0\x3D\xD8\x00\xDE"sv)), "o😀");
}

TEST(Text, APoolKeepsEveryTextInPlaceWhileItGrows) {
    TextPool pool;
    std::vector<std::pair<std::string, std::string_view>> kept;
    for (int i = 0; i < 20'000; ++i) {
        auto text = i % 5'000 == 0 ? std::string(100'000, static_cast<char>('a' + i / 5'000)) : std::to_string(i);
        const auto copy = pool.Add(text);
        kept.emplace_back(std::move(text), copy);
    }
    // The views are compared only after the last addition, so a pool that moved earlier texts
    // while growing would fail here.
    for (const auto& [text, copy] : kept) ASSERT_EQ(copy, text);
    EXPECT_EQ(pool.Add(""), "");
}

TEST(Json, RefusesEndlessNestingButNotBracketsInTexts) {
    const std::string brackets(1000, '[');
    EXPECT_THROW((void)ParseJson(brackets + std::string(1000, ']')), FormatError);
    EXPECT_THROW((void)ParseJson("{"), FormatError);
    // The escaped quote does not end the text, so the brackets after it are characters and not
    // nesting.
    EXPECT_TRUE(ParseJson("\"\\\"" + brackets + "\"").is_string());
}

TEST(Json, RefusesANumberThatTheIntegerAskedForCannotHold) {
    // A fraction goes to an integer as the library makes it, a plain conversion, which is undefined out of range; an
    // integer it wraps around.
    EXPECT_EQ(JsonNumber<int>(ParseJson("63.9")), 63);
    EXPECT_EQ(JsonNumber<int>(ParseJson("-2147483648.0")), INT32_MIN);
    EXPECT_EQ(JsonNumber<int>(ParseJson("-2147483648")), INT32_MIN);
    EXPECT_EQ(JsonNumber<int>(ParseJson("2147483647")), INT32_MAX);
    // -0.5 truncates to 0, which fits, so a minus sign alone is no reason to refuse.
    EXPECT_EQ(JsonNumber<std::uint8_t>(ParseJson("-0.5")), 0);
    EXPECT_EQ(JsonNumber<std::uint8_t>(ParseJson("255")), 255);
    EXPECT_EQ(JsonNumber<std::uint64_t>(ParseJson("18446744073709551615")), UINT64_MAX);
    EXPECT_EQ(JsonNumber<std::int64_t>(ParseJson("-9223372036854775808")), INT64_MIN);
    EXPECT_EQ(JsonNumber<int>(ParseJson("true")), 1);
    EXPECT_EQ(JsonNumber<float>(ParseJson("1e30")), 1e30F);
    // 4294967297 is 2^32 + 1 and would wrap around to a plausible 1.
    for (const auto* text : {"3.7e27", "2147483648.0", "-2147483649.0", "1e400", "2147483648", "-2147483649",
                             "4294967297", "18446744073709551615"}) {
        EXPECT_THROW((void)JsonNumber<int>(ParseJson(text)), FormatError) << text;
    }
    for (const auto* text : {"256.0", "256", "-1"}) {
        EXPECT_THROW((void)JsonNumber<std::uint8_t>(ParseJson(text)), FormatError) << text;
    }
    EXPECT_THROW((void)JsonNumber<std::uint64_t>(ParseJson("-1.0")), FormatError);
    EXPECT_THROW((void)JsonNumber<std::uint64_t>(ParseJson("-1")), FormatError);
    EXPECT_THROW((void)JsonNumber<std::int64_t>(ParseJson("9223372036854775808")), FormatError);
    EXPECT_THROW((void)JsonNumber<int>(ParseJson("\"1\"")), Json::exception);
}

TEST(Files, SafeNamesStayInsideTheirFolder) {
    for (const auto name : {"a", "ui/main_ab12", "a..b/..c"}) EXPECT_TRUE(IsSafeName(name)) << name;
    // The sv suffix matters for "a\0b": as a C string it would end at the NUL and pass as "a".
    for (const auto name : {""sv, "/a"sv, ".."sv, "../a"sv, "a/.."sv, "a\\..\\b"sv, "a\0b"sv}) {
        EXPECT_FALSE(IsSafeName(name)) << name;
    }
}

TEST(Files, AnUnfinishedReplacementLeavesNoTrace) {
    const support::TemporaryFolder folder;
    ReplaceFile(folder / "deep/file", "abc");
    // The temporary object dies at the end of this statement with nothing done but the write, so
    // the target must still hold "abc" and no second file may stay beside it.
    FileReplacement(folder / "deep/file").Write(AsBytes("half"));
    EXPECT_EQ(ToHex(Md5::Of(File(folder / "deep/file", File::Mode::Read))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder / "deep")), 1);
    EXPECT_THROW((void)ReadFile(folder / "deep"), IoError);
}

TEST(Files, TheFirstReplacementInAFolderRemovesWhatEndedWritersLeftThere) {
    const support::TemporaryFolder folder;
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    // Until it is waited for, the ended child remains a zombie whose id still exists.
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const auto leftBy = [](const auto& writer) { return fmt::format("model.bin.{}-3.tmp", writer); };
    // These must survive: files of two running processes, this one and its parent, one whose
    // writer is not a number, and two names of another form.
    const std::set<std::string> kept = {leftBy(getpid()), leftBy(getppid()), leftBy("x"), "notes.tmp", "model.bin"};
    for (const auto& name : kept) File(folder / "models" / name, File::Mode::Create).Write(AsBytes("kept"));
    File(folder / "models" / leftBy(ended), File::Mode::Create).Write(AsBytes("half"));

    ReplaceFile(folder / "models/model.bin", "whole");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "models"))
        names.insert(entry.path().filename());
    EXPECT_EQ(names, kept);
    EXPECT_EQ(ReadTextFile(folder / "models/model.bin"), "whole");
}

}  // namespace
}  // namespace runtime
