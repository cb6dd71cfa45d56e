/*
 * Checks the reading and writing of section files, which hold a count followed by pairs of key and
 * record. DealByteToDic takes scrambled bytes and ParsePlain plain ones; both choose the record
 * type from the file name and need InitFileParseData() to have run. The result is a map that keeps
 * the file's order, or none if the file cannot be read whole. Records are asked for by type and
 * come back by position, not by key.
 */
#include <bit>
#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#include "boot/services/config/service_settings.h"
#include "matchview/players/section_parser.h"
#include "matchview_fixture.h"

namespace Game {
namespace {

using testing::ElementsAre;

TEST(SectionFiles, ReadAFileWrittenByHand) {
    UseTestSectionKey();
    DreyJsonParse::InitFileParseData();
    // Two listing entries, keys 7 and -2, then a stray byte that must be ignored.
    const runtime::Bytes plain = {0x02, 0x00, 0x00, 0x00,                          // count
                                  0x07, 0x00, 0x00, 0x00,                          // key 7
                                  0x01, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00,  // chunk_id 1, size 16
                                  0x0D, 's',  'i',  'm',  'p',  'l',  'e',  '_',  'm',
                                  'e',  's',  'h',  '_',  '2',  0xFE, 0xFF, 0xFF, 0xFF,  // key -2
                                  0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x00, 0x00,        // chunk_id -1, size 256
                                  0x02, 0xC3, 0x28,                                      // a broken two-byte sequence
                                  0xAA};
    const auto scrambled = Scrambled(plain);
    const auto map = DreyJsonParse::DealByteToDic("all_type_info", &scrambled, "kit/all_type_info.bytes");
    ASSERT_TRUE(map);
    // The keys come in file order, negative ones included, and are not sorted.
    EXPECT_THAT(map->Keys(), ElementsAre(7, -2));
    const auto records = map->Records<AllTypeJsonData>();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].chunk_id, 1);
    EXPECT_EQ(records[0].size, 16);
    EXPECT_EQ(records[0].type_name, "simple_mesh_2");
    EXPECT_EQ(records[1].chunk_id, -1);
    EXPECT_EQ(records[1].size, 256);
    // 0xC3 opens a two-byte sequence, but 0x28 cannot continue it. The broken byte becomes the
    // replacement character EF BF BD, and 0x28 is kept as "(".
    EXPECT_EQ(records[1].type_name, "\xEF\xBF\xBD(");
    // Asking for a type other than the map's own gives an empty list.
    EXPECT_TRUE(map->Records<StringTableJsonData>().empty());
}

TEST(SectionFiles, LayOutRecordsAsTheFilesDo) {
    runtime::ByteWriter writer;
    SectionCodec::Serialize(VertexBufferJsonData{}, writer);
    EXPECT_EQ(writer.Size(), 108U);

    runtime::ByteWriter table;
    SectionCodec::Serialize(StringTableJsonData{}, table);
    // An empty text still takes one byte for its length: 4 for id, 8 for type_id, 1 for each of
    // the three texts and 4 for file_tx_id make 19.
    EXPECT_EQ(table.Size(), 19U);

    runtime::ByteWriter longText;
    SectionCodec::Serialize(EdgeMeshJsonData{.chunk_id = 0, .edge_mesh = std::string(200, 'x')}, longText);
    // Lengths are written seven bits at a time, lowest first, with the top bit saying that more
    // follows. For 200 the low seven bits are 0x48, written as 0xC8, and the rest is 0x01. They
    // sit at bytes 4 and 5, behind the four-byte chunk_id.
    ASSERT_EQ(longText.Size(), 4U + 2U + 200U);
    EXPECT_EQ(longText.View()[4], 0xC8);
    EXPECT_EQ(longText.View()[5], 0x01);
}

TEST(SectionFiles, KeepEveryBitOfWhatTheyCarry) {
    VertexBufferJsonData vertex;
    vertex.position_0 = -0.0F;
    vertex.uv2_1 = std::nanf("0x123");
    vertex.bone_index_3 = -7;
    runtime::ByteWriter writer;
    SectionCodec::Serialize(vertex, writer);
    runtime::ByteReader reader(writer.View());
    const auto back = SectionCodec::Deserialize<VertexBufferJsonData>(reader);
    // Bits are compared because == would not do: -0.0 equals 0.0, and a NaN does not equal itself.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.position_0), std::bit_cast<std::uint32_t>(-0.0F));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.uv2_1), std::bit_cast<std::uint32_t>(vertex.uv2_1));
    EXPECT_EQ(back.bone_index_3, -7);

    const HotspotJsonData hotspot{
        .chunk_id = 3, .group_name = "g", .type_name = "", .left = -0.0, .top = 1e300, .right = -2.5, .bottom = 0.125};
    runtime::ByteWriter hotspotBytes;
    SectionCodec::Serialize(hotspot, hotspotBytes);
    runtime::ByteReader hotspotReader(hotspotBytes.View());
    const auto hotspotBack = SectionCodec::Deserialize<HotspotJsonData>(hotspotReader);
    // Reading has to use up exactly the bytes that were written, or the next record in a file
    // would start in the wrong place.
    EXPECT_TRUE(hotspotReader.AtEnd());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(hotspotBack.left), std::bit_cast<std::uint64_t>(-0.0));
    EXPECT_EQ(hotspotBack.top, 1e300);
    EXPECT_EQ(hotspotBack.group_name, "g");

    // The type_id lies beyond the range of 32 bits, so a narrower field on either side would
    // change it.
    const StringTableJsonData entry{.id = 1,
                                    .type_id = -5'000'000'000,
                                    .type_id_hex = "x",
                                    .type_name = "t",
                                    .res_name = "jersey_cm",
                                    .file_tx_id = 9};
    const auto file = SectionFile<StringTableJsonData>({{4, entry}});
    DreyJsonParse::InitFileParseData();
    const auto map = DreyJsonParse::ParsePlain("string_table", file, "");
    ASSERT_TRUE(map);
    // The entry's key is 4, yet it is found at 0, its position in the file.
    EXPECT_EQ(map->Records<StringTableJsonData>()[0].type_id, -5'000'000'000);
    EXPECT_EQ(map->Records<StringTableJsonData>()[0].res_name, "jersey_cm");
}

// A name may hold more than one section name: "texture_batch" also contains "texture", and the
// longer one has to win. The match may sit anywhere in the text, as in "x/simple_mesh.bytes", and
// it minds case.
TEST(SectionFiles, TakeTheKindOfTheFirstSectionNameThatTheFileNameHolds) {
    const struct {
        const char* name;
        std::optional<std::string_view> kind;
    } cases[] = {
        {"texture_batch", "texture_batch"},     {"texture", "texture"},         {"bone_remap_0_1", "bone_remap"},
        {"vertex_buffer_12", "vertex_buffer"},  {"index_batch", "index_batch"}, {"index_buffer_0", "index_buffer"},
        {"x/simple_mesh.bytes", "simple_mesh"}, {"Simple_Mesh", std::nullopt},  {"", std::nullopt},
    };
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        const auto found = DreyJsonParse::KindOf(name);
        // Asserted before the value is used, since kind is read below whenever found holds
        // something.
        ASSERT_EQ(found.has_value(), kind.has_value());
        if (found) {
            EXPECT_EQ(DreyJsonParse::kSectionNames[*found], *kind);
        }
    }
}

TEST(SectionFiles, GiveNoneForAnyFileThatCannotBeReadWhole) {
    DreyJsonParse::InitFileParseData();
    const IndexBufferJsonData index{.Index = 5};
    auto threeClaimedTwoGiven = SectionFile<IndexBufferJsonData>({{0, index}, {1, index}});
    // Byte 0 is the low byte of the count, so the file now claims three entries and holds two.
    threeClaimedTwoGiven[0] = 3;
    auto truncated = SectionFile<AllTypeJsonData>({{0, AllTypeJsonData{.type_name = "abc"}}});
    // Drops the "c" while the length in front still says 3.
    truncated.pop_back();
    // The other cases cover a repeated key and names that hold no section name, such as
    // "vertexbuffer" without its underscore. The huge count is 0x7FFFFFFF with four bytes behind
    // it, which must be refused, not believed.
    const struct {
        const char* name;
        const char* fileName;
        runtime::Bytes bytes;
    } cases[] = {
        {"count beyond the entries", "index_buffer_0", threeClaimedTwoGiven},
        {"truncated text", "all_type_info", truncated},
        {"shorter than a count", "index_buffer_0", {0x01, 0x00}},
        {"a key twice", "index_buffer_0", SectionFile<IndexBufferJsonData>({{4, index}, {4, index}})},
        {"no such section", "vertexbuffer", SectionFile<IndexBufferJsonData>({{4, index}})},
        {"no name", "", SectionFile<IndexBufferJsonData>({{4, index}})},
        {"a huge count", "vertex_buffer_0", {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}},
    };
    for (const auto& [name, fileName, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DreyJsonParse::ParsePlain(fileName, bytes, name));
    }
    // A count of zero or below is a readable file without entries, so the result is an empty map
    // and not none.
    for (const std::int32_t count : {0, -4}) {
        runtime::ByteWriter writer;
        writer.Write(count);
        const auto map = DreyJsonParse::ParsePlain("simple_mesh", writer.View(), "");
        ASSERT_TRUE(map);
        EXPECT_TRUE(map->Empty());
    }
}

// Records of a fixed size can be copied in blocks, so this checks that key order, repeated keys
// and short files are treated as they are for records with text.
TEST(SectionFiles, ReadRecordsOfOneSizeStraightFromTheScrambledBytes) {
    UseTestSectionKey();
    DreyJsonParse::InitFileParseData();
    // Keys 3 and 1, out of order, then a stray byte.
    const runtime::Bytes plain = {0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x0A, 0x00,
                                  0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
                                  0x00, 0x01, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x2A};
    const auto scrambled = Scrambled(plain);
    const auto map = DreyJsonParse::DealByteToDic("bone_remap_3_1", &scrambled, "");
    ASSERT_TRUE(map);
    EXPECT_THAT(map->Keys(), ElementsAre(3, 1));
    const auto remaps = map->Records<BoneRemapJsonData>();
    ASSERT_EQ(remaps.size(), 2U);
    EXPECT_EQ(remaps[0].mapped_to_id, 10);
    EXPECT_EQ(remaps[0].bone_id, -1);
    EXPECT_EQ(remaps[1].mapped_to_id, 256);
    EXPECT_EQ(remaps[1].bone_id, 7);

    // Long enough to be copied in several blocks, with the keys running down and one of them repeated far apart.
    std::vector<std::pair<std::int32_t, IndexBufferJsonData>> entries;
    // Entry i has the key 5000 - i and the value i, so the last key is 5000 - 1299 = 3701, and
    // position 777 holds 777.
    for (int i = 0; i < 1300; ++i) entries.emplace_back(5000 - i, IndexBufferJsonData{.Index = i});
    const auto whole = Scrambled(SectionFile<IndexBufferJsonData>(entries));
    const auto indices = DreyJsonParse::DealByteToDic("index_buffer_2", &whole, "");
    ASSERT_TRUE(indices);
    ASSERT_EQ(indices->Count(), 1300U);
    EXPECT_EQ(indices->Keys()[1299], 3701);
    EXPECT_EQ(indices->Records<IndexBufferJsonData>()[777].Index, 777);
    // Entry 1290 takes the key of entry 3, which is 4997. The two lie far apart, so comparing
    // neighbours or looking within one block would miss the repeat.
    entries[1290].first = entries[3].first;
    auto repeated = Scrambled(SectionFile<IndexBufferJsonData>(entries));
    EXPECT_FALSE(DreyJsonParse::DealByteToDic("index_buffer_2", &repeated, ""));
    auto cut = whole;
    // One byte short, so the last record is incomplete. The bytes in whole were scrambled before
    // the key was repeated, so the cut is the one thing wrong here.
    cut.pop_back();
    EXPECT_FALSE(DreyJsonParse::DealByteToDic("index_buffer_2", &cut, ""));
}

// The registry is shared by the whole process, so the first check holds just as long as nothing
// earlier in it has called InitFileParseData(). The second call shows that filling it twice does
// no harm.
TEST(SectionFiles, AreReadOnlyOnceTheRegistryIsFilled) {
    const auto file = SectionFile<IndexBufferJsonData>({{1, IndexBufferJsonData{.Index = 2}}});
    EXPECT_FALSE(DreyJsonParse::ParsePlain("index_buffer_0", file, ""));
    DreyJsonParse::InitFileParseData();
    DreyJsonParse::InitFileParseData();
    EXPECT_TRUE(DreyJsonParse::ParsePlain("index_buffer_0", file, ""));
}

TEST(SectionFiles, ParseOnSeveralThreadsAtOnce) {
    UseTestSectionKey();
    DreyJsonParse::InitFileParseData();
    std::vector<std::pair<std::int32_t, IndexBufferJsonData>> small;
    std::vector<std::pair<std::int32_t, VertexBufferJsonData>> large;
    for (int i = 0; i < 3000; ++i) {
        small.emplace_back(i, IndexBufferJsonData{.Index = i});
        large.emplace_back(i, VertexBufferJsonData{.position_0 = static_cast<float>(i)});
    }
    const auto indices = Scrambled(SectionFile<IndexBufferJsonData>(small));
    const auto vertices = Scrambled(SectionFile<VertexBufferJsonData>(large));
    // Failures are counted in an atomic from both threads and checked once at the end, on the main
    // thread.
    std::atomic<int> failures = 0;
    const auto parse = [&](bool vertex) {
        for (int round = 0; round < 20; ++round) {
            // The two threads parse different kinds of file, each from its own bytes, but go
            // through the same registry and key.
            const auto map = DreyJsonParse::DealByteToDic(vertex ? "vertex_buffer_0" : "index_buffer_0",
                                                          vertex ? &vertices : &indices, "");
            // The test for a missing map comes first, so the count and the last record are read
            // just when there is one.
            const bool good = map && map->Count() == 3000 &&
                              (vertex ? map->Records<VertexBufferJsonData>()[2999].position_0 == 2999.0F
                                      : map->Records<IndexBufferJsonData>()[2999].Index == 2999);
            if (!good) ++failures;
        }
    };
    std::thread other(parse, true);
    parse(false);
    // Joined before the count is read and before the buffers that the other thread uses go out of
    // scope.
    other.join();
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace Game
