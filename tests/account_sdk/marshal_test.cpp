#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "account_sdk/bridge/marshal.h"
#include "account_sdk/bridge/record.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/hub_config.h"
#include "bytes.h"
#include "support/address_space.h"
#include "support/allocations.h"
#include "support/captured_log.h"

namespace {

using namespace Ostra::Foundation::Utilities;
using support::BlockOf;
using support::BytesOf;
using support::SlotOf;
using Bytes = std::vector<std::uint8_t>;
using Text = std::optional<std::string>;

/// Counts the blocks that a test leaves behind.
class MarshalTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(BridgeAllocator::LiveBlocks(), mBefore) << "blocks left behind"; }

private:
    std::int64_t mBefore = BridgeAllocator::LiveBlocks();
};

template <class T>
void* Write(const T& value) {
    void* block = nullptr;
    EXPECT_TRUE(MarshalUtility::WriteToBridge(value, block));
    return block;
}

TEST_F(MarshalTest, WritesTextsAsCountAndBytes) {
    for (const auto& [text, bytes] : std::vector<std::pair<std::string, Bytes>>{
             {"abc", {3, 0, 0, 0, 'a', 'b', 'c'}}, {"", {0, 0, 0, 0}}, {"\xC3\xA9", {2, 0, 0, 0, 0xC3, 0xA9}}}) {
        void* block = Write(text);
        EXPECT_EQ(BytesOf(block, bytes.size()), bytes);
        EXPECT_EQ(MarshalUtility::Deserialize<std::string>(block), text);
    }
}

TEST_F(MarshalTest, WritesCollectionsAsCountAndParts) {
    void* numbers = Write(std::vector<std::int32_t>{1, 2});
    EXPECT_EQ(BytesOf(numbers, 12), (Bytes{2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
    MarshalUtility::Discard<std::vector<std::int32_t>>(numbers);

    void* texts = Write(std::vector<std::string>{"a", "bc"});
    EXPECT_EQ(BytesOf(texts, 4), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(BytesOf(SlotOf(texts, 4), 5), (Bytes{1, 0, 0, 0, 'a'}));
    EXPECT_EQ(BytesOf(SlotOf(texts, 12), 6), (Bytes{2, 0, 0, 0, 'b', 'c'}));
    EXPECT_EQ(MarshalUtility::Deserialize<std::vector<std::string>>(texts), (std::vector<std::string>{"a", "bc"}));

    // One entry: the count, a key slot and a value slot, 20 bytes.
    void* map = Write(std::map<std::string, std::string>{{"k", "v"}});
    EXPECT_EQ(BytesOf(map, 4), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(BytesOf(SlotOf(map, 4), 5), (Bytes{1, 0, 0, 0, 'k'}));
    EXPECT_EQ(BytesOf(SlotOf(map, 12), 5), (Bytes{1, 0, 0, 0, 'v'}));
    EXPECT_EQ((MarshalUtility::Deserialize<std::map<std::string, std::string>>(map)),
              (std::map<std::string, std::string>{{"k", "v"}}));

    // Inline keys and values, as a platform-user list has them.
    void* inlineMap = Write(std::map<std::uint32_t, std::int32_t>{{7, -1}});
    EXPECT_EQ(BytesOf(inlineMap, 12), (Bytes{1, 0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    MarshalUtility::Discard<std::map<std::uint32_t, std::int32_t>>(inlineMap);
}

TEST_F(MarshalTest, RefusesWhatItCannotWriteAndFreesWhatItWrote) {
    // An inline value with no destination.
    void* nowhere = nullptr;
    EXPECT_FALSE(MarshalUtility::WriteToBridge(std::int32_t{5}, nowhere));
    EXPECT_FALSE(MarshalUtility::WriteToBridge(ostra::foundation::SslError::Code::ERROR_DNS, nowhere));
    EXPECT_EQ(nowhere, nullptr);

    void* block = reinterpret_cast<void*>(1);
    EXPECT_FALSE(MarshalUtility::WriteToBridge(std::vector<Text>{"a", "b", std::nullopt, "d"}, block));
    EXPECT_EQ(block, nullptr);
    EXPECT_FALSE(MarshalUtility::WriteToBridge(std::map<std::string, Text>{{"a", "x"}, {"b", std::nullopt}}, block));
    EXPECT_EQ(block, nullptr);
    EXPECT_FALSE(MarshalUtility::WriteToBridge(std::vector<std::uint8_t>{}, block));
    EXPECT_EQ(block, nullptr);
    EXPECT_FALSE(MarshalUtility::WriteToBridge(Text(), block));
    EXPECT_EQ(MarshalUtility::Serialize(std::vector<Text>{std::nullopt}), nullptr);
}

TEST_F(MarshalTest, ReadsZeroSlotsAsEmptyTextsAndNullRecords) {
    void* texts = BlockOf({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    support::PutSlot(texts, 12, Write(std::string("x")));
    EXPECT_EQ(MarshalUtility::Deserialize<std::vector<std::string>>(texts), (std::vector<std::string>{"", "x"}));

    void* errors = BlockOf({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const auto read = MarshalUtility::Deserialize<std::vector<std::optional<ostra::foundation::Error>>>(errors);
    ASSERT_EQ(read.size(), 1U);
    EXPECT_FALSE(read[0]);
}

TEST_F(MarshalTest, ReadsCountsOfZeroOrLessAsEmptyAndFreesTheBlock) {
    for (const auto& count : {Bytes{0, 0, 0, 0}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}}) {
        std::vector<std::string> items{"stale"};
        EXPECT_TRUE(MarshalUtility::ReadFromBridge(BlockOf(count), items));
        EXPECT_TRUE(items.empty());
    }
}

TEST_F(MarshalTest, AFailingItemFailsTheReadAndFreesEverythingUnread) {
    // A text with a negative count in the middle of three.
    void* list = BlockOf(Bytes(4 + 3 * 8, 0));
    std::memcpy(list, "\x03\x00\x00\x00", 4);
    support::PutSlot(list, 4, Write(std::string("a")));
    support::PutSlot(list, 12, BlockOf({0xFE, 0xFF, 0xFF, 0xFF}));
    support::PutSlot(list, 20, Write(std::string("c")));
    std::vector<std::string> items;
    EXPECT_FALSE(MarshalUtility::ReadFromBridge(list, items));
    EXPECT_TRUE(items.empty());

    // A repeated key.
    void* map = BlockOf(Bytes(4 + 3 * 16, 0));
    std::memcpy(map, "\x03\x00\x00\x00", 4);
    for (const auto& [index, key] : std::vector<std::pair<int, std::string>>{{0, "k"}, {1, "k"}, {2, "z"}}) {
        support::PutSlot(map, 4 + index * 16, Write(key));
        support::PutSlot(map, 12 + index * 16, Write(std::string("v")));
    }
    std::map<std::string, std::string> pairs;
    EXPECT_FALSE(MarshalUtility::ReadFromBridge(map, pairs));
    EXPECT_TRUE(pairs.empty());
}

/// A block of int32 keys, each with the value 10 times the key, in the order given.
void* InlineMapOf(const std::vector<std::int32_t>& keys) {
    std::vector<std::int32_t> words{static_cast<std::int32_t>(keys.size())};
    for (const auto key : keys) words.insert(words.end(), {key, 10 * key});
    Bytes bytes(4 * words.size());
    std::memcpy(bytes.data(), words.data(), bytes.size());
    return BlockOf(bytes);
}

TEST_F(MarshalTest, ReadsMapsAndSetsWhateverTheOrderOfTheirKeys) {
    // The native side need not write in sorted order; a repeat anywhere is still found.
    struct Case {
        std::vector<std::int32_t> keys;
        std::optional<std::map<std::int32_t, std::int32_t>> read;
    };
    for (const auto& [keys, read] : std::vector<Case>{
             {{1, 2, 3}, std::map<std::int32_t, std::int32_t>{{1, 10}, {2, 20}, {3, 30}}},
             {{3, 1, 2}, std::map<std::int32_t, std::int32_t>{{1, 10}, {2, 20}, {3, 30}}},
             {{1, 3, 1}, std::nullopt},
             {{2, 3, 2}, std::nullopt},
         }) {
        SCOPED_TRACE(testing::PrintToString(keys));
        std::map<std::int32_t, std::int32_t> map{{9, 90}};
        EXPECT_EQ(MarshalUtility::ReadFromBridge(InlineMapOf(keys), map), read.has_value());
        EXPECT_EQ(map, read.value_or(std::map<std::int32_t, std::int32_t>()));
    }

    void* set = BlockOf({3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_EQ(MarshalUtility::Deserialize<std::set<std::int32_t>>(set), (std::set<std::int32_t>{1, 2}));
}

TEST_F(MarshalTest, ReadsPrimitivesAndNullsAsTheBridgeHasThem) {
    void* two = BlockOf({2});
    bool flag = false;
    EXPECT_TRUE(MarshalUtility::ReadFromBridge(two, flag));
    EXPECT_TRUE(flag);
    BridgeAllocator::Deallocate(two);

    Text text = "stale";
    EXPECT_FALSE(MarshalUtility::ReadFromBridge(nullptr, text));
    EXPECT_FALSE(text);
    EXPECT_FALSE(MarshalUtility::Deserialize<std::optional<ostra::foundation::Error>>(nullptr));
}

TEST_F(MarshalTest, SizesInlineValuesAndWarnsOfTheRest) {
    enum class Small : std::uint8_t {};
    EXPECT_EQ(MarshalUtility::SizeOf<bool>(), 1);
    EXPECT_EQ(MarshalUtility::SizeOf<char16_t>(), 2);
    EXPECT_EQ(MarshalUtility::SizeOf<Small>(), 1);
    EXPECT_EQ(MarshalUtility::SizeOf<double>(), 8);
    EXPECT_EQ(MarshalUtility::SizeOf<void*>(), 8);
    EXPECT_EQ(MarshalUtility::SizeOf<std::string>(), 8);
    EXPECT_EQ((MarshalUtility::SizeOf<std::map<int, int>>()), 8);
    const support::CapturedLog log;
    EXPECT_EQ(MarshalUtility::SizeOf<std::vector<std::uint8_t>>(), -1);
    EXPECT_THAT(log.At(runtime::LogLevel::Warning),
                testing::ElementsAre(testing::StartsWith("SizeOf called with unhandled type: ")));
}

TEST_F(MarshalTest, ReadsByteArraysOfAKnownSize) {
    void* block = Write(std::vector<std::uint8_t>{1, 2, 3});
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(MarshalUtility::ReadByteArrayFromBridge(block, 3, bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(MarshalTest, WritesAMultiValueDictionaryAsAMapOfSets) {
    MultiValueDictionary<std::string, std::string> map;
    map.Add("k", "b");
    map.Add("k", "a");
    map.Add("k", "a");
    EXPECT_TRUE(map.ContainsValue("k", "a"));
    void* block = Write(map);
    EXPECT_EQ(BytesOf(block, 4), (Bytes{1, 0, 0, 0}));
    void* values = SlotOf(block, 12);
    EXPECT_EQ(BytesOf(values, 4), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(BytesOf(SlotOf(values, 4), 5), (Bytes{1, 0, 0, 0, 'a'}));
    EXPECT_EQ((MarshalUtility::Deserialize<MultiValueDictionary<std::string, std::string>>(block)), map);

    map.Remove("k", "a");
    map.Remove("k", "b");
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.GetValues("k", false));
    EXPECT_TRUE(map.GetValues("k", true)->empty());
}

TEST_F(MarshalTest, LaysOutErrorsAndFollowsTheirChain) {
    ostra::foundation::Error error;
    error.domain = "d";
    error.code = 7;
    void* block = MarshalUtility::Serialize(error);
    // No reason and no cause: 0 in bytes 12 to 27.
    EXPECT_EQ(BytesOf(SlotOf(block, 0), 5), (Bytes{1, 0, 0, 0, 'd'}));
    EXPECT_EQ(BytesOf(static_cast<std::uint8_t*>(block) + 8, 20),
              Bytes({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    MarshalUtility::Discard<ostra::foundation::Error>(block);

    ostra::foundation::Error chain = error;
    chain.cause = error;
    chain.cause->cause = error;
    chain.cause->cause->reason = "root";
    const auto read =
        MarshalUtility::Deserialize<std::optional<ostra::foundation::Error>>(MarshalUtility::Serialize(chain));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, chain);
    EXPECT_EQ(*read->cause->cause->reason, "root");
}

TEST_F(MarshalTest, ARecordWhoseBlockCannotBeAllocatedWritesNothing) {
    if (support::kSanitized) GTEST_SKIP() << "The sanitizers reserve more address space than any limit leaves.";
    ostra::foundation::Error error;
    error.domain = "d";
    error.reason = "r";
    void* serialized = reinterpret_cast<void*>(1);
    void* written = reinterpret_cast<void*>(1);
    bool wrote = true;
    bool exhausted = false;
    {
        const support::ExhaustedHeap heap(ostra::foundation::Error::BlockSize());
        exhausted = heap.Exhausted();
        serialized = error.Serialize();
        wrote = MarshalUtility::WriteToBridge(error, written);
    }
    ASSERT_TRUE(exhausted) << "the heap did not run out";
    EXPECT_EQ(serialized, nullptr);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(written, nullptr);
}

TEST_F(MarshalTest, ReadsCodesInTheirDomain) {
    ostra::foundation::Error error;
    error.code = 4294967295U;
    EXPECT_EQ(static_cast<ostra::foundation::SslError::Code>(error.code), ostra::foundation::SslError::Code::ERROR_DNS);
    EXPECT_EQ(static_cast<ostra::foundation::HttpError::Code>(error.code), ostra::foundation::HttpError::Code::PENDING);
}

TEST_F(MarshalTest, LaysOutTheHubConfiguration) {
    ostra::foundation::HubConfig config;
    config.productId = "p";
    config.clientIndex = 0x01020304;
    EXPECT_EQ(ostra::foundation::HubConfig::BlockSize(), 52);
    void* block = MarshalUtility::Serialize(config);
    EXPECT_EQ(SlotOf(block, 0), nullptr);
    EXPECT_EQ(BytesOf(SlotOf(block, 8), 5), (Bytes{1, 0, 0, 0, 'p'}));
    EXPECT_EQ(BytesOf(static_cast<std::uint8_t*>(block) + 48, 4), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(MarshalUtility::Deserialize<ostra::foundation::HubConfig>(block), config);
}

TEST_F(MarshalTest, WritesEachBlockWithOneAllocationAndNothingElse) {
    const std::map<std::string, std::string> map{{"a", "1"}, {"b", "2"}, {"c", "3"}};
    const auto blocks = BridgeAllocator::LiveBlocks();
    void* block = nullptr;
    EXPECT_EQ(support::AllocationsOf([&] { block = MarshalUtility::Serialize(map); }), 0U);
    EXPECT_EQ(BridgeAllocator::LiveBlocks() - blocks, 1 + 2 * 3);
    MarshalUtility::Discard<std::map<std::string, std::string>>(block);
}

}  // namespace
