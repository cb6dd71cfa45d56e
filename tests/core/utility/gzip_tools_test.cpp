/*
 * Checks that string tables can be read from and written to a binary record format, and that
 * compressed files can be exchanged with the system's gzip. The Records builder puts streams
 * together byte by byte, so the reader meets layouts that do not come from WriteStringTable, as
 * well as broken ones. The later tests pack such tables with GZipTools and pass them through files
 * and memory.
 */
#include <cstdio>

#include <gmock/gmock.h>

#include "core/utility/gzip_tools.h"
#include "runtime/files.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace Zorn::Core {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Records of the binary object format, written out by hand.
class Records {
public:
    Records& Byte(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    Records& Int32(std::int32_t value) {
        // The lowest byte goes first, so 1 becomes 1, 0, 0, 0. The value is made unsigned before
        // the shift, and -9 becomes 0xF7, 0xFF, 0xFF, 0xFF.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(std::uint32_t(value) >> shift));
        return *this;
    }
    Records& Text(std::string_view text) {
        // The length is the number of UTF-8 bytes, not of characters: "你好" counts 6. It is written
        // as a single byte, so only short texts fit.
        bytes.push_back(std::uint8_t(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    Records& Header() { return Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0); }

    runtime::Bytes bytes;
};

// Keeps the order in which the table is walked, so comparing two results compares the order of the
// entries too.
std::vector<std::pair<std::string, std::string>> Pairs(const StringTable& table) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, value] : table) pairs.emplace_back(key, value);
    return pairs;
}

TEST(StringTable, ReadsATableOfAnotherWriterWithForwardReferencesAndSharedTexts) {
    Records records;
    records.Header()
        .Byte(12)
        .Int32(2)
        .Text("Lib")  // a library, named for the classes that follow
        .Byte(5)
        .Int32(1)
        .Text("Table")
        .Int32(4)
        .Text("HashSize")
        .Text("KeyValuePairs")
        .Text("Comparer")
        .Text("Version")
        .Byte(0)
        .Byte(3)
        .Byte(3)
        .Byte(0)
        .Byte(8)
        .Text("Pair[]")
        .Text("Cmp")
        .Byte(8)
        .Int32(2)
        .Int32(3)
        .Byte(9)
        .Int32(7)
        .Byte(9)
        .Int32(8)
        .Int32(1)  // the members, the array and comparer come later
        .Byte(4)
        .Int32(8)
        .Text("Cmp")
        .Int32(0)
        .Byte(7)
        .Int32(7)
        .Byte(0)
        .Int32(1)
        .Int32(2)
        .Byte(3)
        .Text("Pair")
        .Byte(4)
        .Int32(-9)
        .Text("Pair")
        .Int32(2)
        .Text("value")
        .Text("key")
        .Byte(1)
        .Byte(1)
        .Byte(6)
        .Int32(10)
        .Text("你好")
        .Byte(6)
        .Int32(11)
        .Text("hello")
        .Byte(1)
        .Int32(-12)
        .Int32(-9)
        .Byte(6)
        .Int32(13)
        .Text("x")
        .Byte(9)
        .Int32(10)
        .Byte(11);
    // The pair class lists its value before its key, so the text read first is the value of
    // "hello". The second pair has "x" as its value, and its key refers back to object 10, the
    // text already read as the first value.
    EXPECT_THAT(Pairs(ReadStringTable(records.bytes)), ElementsAre(std::pair("hello", "你好"), std::pair("你好", "x")));

    Records empty;
    // The members stand in another order than above, and the one for the pairs is left out
    // altogether.
    empty.Header()
        .Byte(4)
        .Int32(1)
        .Text("Table")
        .Int32(3)
        .Text("Version")
        .Text("Comparer")
        .Text("HashSize")
        .Byte(0)
        .Byte(3)
        .Byte(0)
        .Byte(8)
        .Text("Cmp")
        .Byte(8)
        .Int32(0)
        .Byte(9)
        .Int32(2)
        .Int32(0)
        .Byte(4)
        .Int32(2)
        .Text("Cmp")
        .Int32(0)
        .Byte(11);
    EXPECT_EQ(ReadStringTable(empty.bytes).Count(), 0);
}

TEST(StringTable, RefusesWhatIsNoTable) {
    Records cut;
    // A well-formed stream whose only object is a text, not a table.
    cut.Header().Byte(6).Int32(1).Text("just a text").Byte(11);
    Records huge;
    // Announces 0x7FFFFFFF = 2,147,483,647 elements and brings none. A reader that reserved room
    // for them first would ask for gigabytes.
    huge.Header().Byte(17).Int32(1).Int32(0x7FFFFFFF).Byte(11);
    // Each library record introduces the next; a reader that does not count them runs out of stack.
    Records libraries;
    libraries.Header();
    // Seven bytes a record, about 1.4 MB in all.
    for (int i = 0; i < 200'000; ++i) libraries.Byte(12).Int32(i + 2).Text("L");
    libraries.Byte(11);
    for (const auto& bytes :
         {runtime::Bytes{}, runtime::ToBytes("not records"), cut.bytes, huge.bytes, libraries.bytes}) {
        // Empty, foreign, oversized and endless input must all end in the same kind of error, so
        // that a caller has one to handle.
        EXPECT_THROW((void)ReadStringTable(bytes), runtime::FormatError);
    }
}

TEST(StringTable, ReadsBackWhatItWrites) {
    StringTable table;
    table.Add("title", "足球");
    // The same text under two keys, and below it an empty key: both have to survive the round
    // trip.
    table.Add("same", "足球");
    table.Add("", "empty key");
    const auto bytes = WriteStringTable(table);
    EXPECT_EQ(Pairs(ReadStringTable(bytes)), Pairs(table));
    EXPECT_EQ(ReadStringTable(WriteStringTable({})).Count(), 0);
}

TEST(GZipTools, CompressedTablesTravelThroughFilesAndBytes) {
    const support::TemporaryFolder folder;
    StringTable table;
    table.Add("k", "v");
    GZipTools::CreateCompressFile(table, folder / "lang.bytes");
    EXPECT_EQ(Pairs(*GZipTools::DeCompressFile(folder / "lang.bytes")), Pairs(table));

    const support::CapturedLog log;
    EXPECT_EQ(GZipTools::DeCompress(runtime::ToBytes("no gzip")), std::nullopt);
    EXPECT_EQ(GZipTools::DeCompress(GZipTools::Gzip(runtime::ToBytes("no table"))), std::nullopt);
    EXPECT_EQ(GZipTools::DeCompressFile(folder / "missing"), std::nullopt);
    // One error for each failure above: bytes that are no gzip, gzip that holds no table, and a
    // file that does not exist.
    EXPECT_THAT(log.Errors(), SizeIs(3));
    // An empty table is a result of its own and differs from the nullopt of a failure.
    EXPECT_EQ(GZipTools::DeCompress(GZipTools::Gzip(WriteStringTable({})))->Count(), 0);
}

/// Runs a shell command of the system's own gzip.
void Shell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

TEST(GZipTools, SpeaksTheSameGzipAsTheSystem) {
    const support::TemporaryFolder folder;
    std::string text;
    // The products stay below 2^31, so the int does not overflow. The numbers 0 to 999 each appear
    // a hundred times, which makes 389,000 bytes.
    for (int i = 0; i < 100'000; ++i) text += std::to_string(i * 7919 % 1000) + ' ';
    runtime::ReplaceFile(folder / "plain", runtime::AsBytes(text));
    // The target of the later decompression already holds a million bytes, more than the text, so
    // a writer that does not truncate it would leave a tail of 'x'.
    runtime::ReplaceFile(folder / "ours.txt", runtime::ToBytes(std::string(1'000'000, 'x')));

    GZipTools::Compress(folder / "plain", folder / "ours.gz");
    // The quotes keep a path with blanks in one piece.
    Shell("gzip -dc '" + (folder / "ours.gz").string() + "' > '" + (folder / "theirs.txt").string() + "'");
    EXPECT_EQ(runtime::ReadFile(folder / "theirs.txt"), runtime::ToBytes(text));

    Shell("gzip -c '" + (folder / "plain").string() + "' > '" + (folder / "theirs.gz").string() + "'");
    GZipTools::DeCompress(folder / "theirs.gz", folder / "ours.txt");
    EXPECT_EQ(runtime::ReadFile(folder / "ours.txt"), runtime::ReadFile(folder / "plain"));

    // Files appended to one another as gzip allows, each a member of its own.
    Shell("cat '" + (folder / "theirs.gz").string() + "' '" + (folder / "ours.gz").string() + "' > '" +
          (folder / "joined.gz").string() + "'");
    GZipTools::DeCompress(folder / "joined.gz", folder / "joined.txt");
    // A reader that stops at the end of the first member would give the text only once.
    EXPECT_EQ(runtime::ReadFile(folder / "joined.txt"), runtime::ToBytes(text + text));
    // For files, bad input is thrown as an error, whereas the variant for bytes returns nullopt.
    EXPECT_THROW(GZipTools::DeCompress(folder / "plain", folder / "ours.txt"), runtime::FormatError);
}

}  // namespace
}  // namespace Zorn::Core
