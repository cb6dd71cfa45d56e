/*
 * Checks how identity messages are laid out in the blocks shared with the native side, and how
 * they are read back. A message is a run of 8-byte slots in field order, each null or pointing to
 * a further block; texts, lists and maps start with a 4-byte count. Tests either serialise a
 * message and look at its bytes, or build blocks by hand and read them.
 * MarshalUtility::Deserialize frees all that it reads, so bytes must be looked at before it, and a
 * block that is not read that way has to be freed by the test.
 */
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "account_sdk/bytes.h"
#include "filled.h"
#include "identity/client/operations.h"
#include "identity/model/messages.h"

namespace {

using namespace ostra::lumoid::grpc::model;
using Ostra::Foundation::Utilities::BridgeAllocator;
using Ostra::Foundation::Utilities::MarshalUtility;
using support::BlockOf;
using support::BytesOf;
using support::PutSlot;
using support::SlotOf;
using Bytes = std::vector<std::uint8_t>;

/// Counts the blocks that a test leaves behind.
class MessageTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(BridgeAllocator::LiveBlocks(), mBefore) << "blocks left behind"; }

private:
    // Each test gets a fresh fixture, so this is counted before its body runs.
    std::int64_t mBefore = BridgeAllocator::LiveBlocks();
};

/// A text block as the native side writes one.
void* TextBlock(const std::string& text) {
    // The length is four bytes, lowest first, and no terminator follows: "Kit" is 3, 0, 0, 0 and
    // its three letters. Only the lowest byte is filled in, so the text must be shorter than 256
    // bytes.
    Bytes bytes{static_cast<std::uint8_t>(text.size()), 0, 0, 0};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return BlockOf(bytes);
}

/// A block of `slots` zero slots.
void* Slots(std::size_t slots) { return BlockOf(Bytes(slots * 8, 0)); }

/// The text that the slot at `offset` points to.
std::string TextAt(const void* block, std::size_t offset) {
    const void* text = SlotOf(block, offset);
    // Uses the lowest byte of the length alone, so this too is for texts under 256 bytes. The slot
    // must not be null.
    const auto bytes = BytesOf(text, 4);
    return {static_cast<const char*>(text) + 4, static_cast<const char*>(text) + 4 + bytes[0]};
}

TEST_F(MessageTest, CountsEveryClassAndSlotOfTheService) {
    std::size_t classes = 2;  // ShortenKeyData and its entry, which no table row has
    std::size_t slots = 1 + 2;
// Each table row becomes one statement that adds a class and the number of its slots.
#define COUNT(Name, ...) ++classes, slots += support::kSlots<Name>;
    // clang-format off: the lists end without a semicolon, which the formatter reads as one statement.
    IDENTITY_ACCOUNT_MESSAGES(COUNT)
    IDENTITY_PERSONA_MESSAGES(COUNT)
    IDENTITY_SEARCH_MESSAGES(COUNT)
    IDENTITY_STATUS_MESSAGES(COUNT)
    IDENTITY_PROFILE_MESSAGES(COUNT)
    IDENTITY_CONSENT_MESSAGES(COUNT)
    IDENTITY_DIRECTORY_MESSAGES(COUNT)
    IDENTITY_PERSONA_REFERENCE_MESSAGES(COUNT)
    IDENTITY_EXTERNAL_REFERENCE_MESSAGES(COUNT)
    IDENTITY_PLATFORM_MESSAGES(COUNT)
    IDENTITY_PROGRESSIVE_REGISTRATION_MESSAGES(COUNT)
    IDENTITY_SECURITY_MESSAGES(COUNT)
    IDENTITY_DEVICE_MESSAGES(COUNT)
    // clang-format on
#undef COUNT
    EXPECT_EQ(classes, 559U);
    EXPECT_EQ(slots, 1820U);

    std::size_t operations = 0;
    // Counts operations, not classes: a response without fields that two operations share would
    // count twice.
    std::size_t empty = 0;
#define COUNT(operation, Request, Response) ++operations, empty += support::kSlots<Response> == 0;
    IDENTITY_SERVICE_OPERATIONS(COUNT)
#undef COUNT
    EXPECT_EQ(operations, 181U);
    EXPECT_EQ(empty, 31U);
}

TEST_F(MessageTest, WritesEachFieldIntoItsOwnSlotInDeclarationOrder) {
    const GetPidRequest request{.includeUnderage = "u",
                                .showAgeGroup = "a",
                                .varrowUserIp = "ip",
                                .extendedPids = "x",
                                .expandResults = "e",
                                .varrowAdminuserid = "admin",
                                .pids = "7"};
    void* block = request.Serialize();
    // Every field has a text of its own, so two swapped slots would show. Field n starts at byte n
    // * 8, which puts "ip", the third, at 16.
    const std::vector<std::string> expected{"u", "a", "ip", "x", "e", "admin", "7"};
    for (std::size_t slot = 0; slot < expected.size(); ++slot) EXPECT_EQ(TextAt(block, slot * 8), expected[slot]);
    GetPidRequest read;
    read.Deserialize(block);
    // The message's own Deserialize frees the texts but leaves the outer block to its caller,
    // unlike MarshalUtility::Deserialize.
    BridgeAllocator::Deallocate(block);
    EXPECT_TRUE(support::Same(read, request));
}

TEST_F(MessageTest, ReadsBlocksWrittenByHand) {
    // A request without the common fields: versionIdentity, then varrowUserIp.
    void* request = Slots(2);
    PutSlot(request, 8, TextBlock("10.0.0.1"));
    const auto age = MarshalUtility::Deserialize<std::optional<GetIndirectAgeReqPidRequest>>(request);
    ASSERT_TRUE(age);
    EXPECT_EQ(age->versionIdentity, std::nullopt);
    EXPECT_EQ(age->varrowUserIp, "10.0.0.1");

    // A persona whose properties hold an empty list, and whose external reference is absent.
    void* persona = Slots(16);
    // Byte 16 is the third slot, the display name, and byte 96 the thirteenth, the properties. All
    // the other slots stay zero and read as null.
    PutSlot(persona, 16, TextBlock("Kit"));
    void* properties = Slots(2);
    // A count of zero and nothing after it: an empty list, where a zero slot would be a null one.
    PutSlot(properties, 8, BlockOf({0, 0, 0, 0}));
    PutSlot(persona, 96, properties);
    const auto read = MarshalUtility::Deserialize<std::optional<PidPersonaType>>(persona);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->displayName, "Kit");
    ASSERT_TRUE(read->personaProperties);
    ASSERT_TRUE(read->personaProperties->properties);
    EXPECT_TRUE(read->personaProperties->properties->empty());
    EXPECT_EQ(read->personaProperties->personaId, std::nullopt);
    EXPECT_FALSE(read->extRef);
}

TEST_F(MessageTest, TellsNullFromEmpty) {
    const PidStatus empty{.pidStatus = std::vector<std::string>()};
    void* block = empty.Serialize();
    // An empty list has a block that holds just its count, which is what keeps it apart from null.
    EXPECT_EQ(BytesOf(SlotOf(block, 0), 4), (Bytes{0, 0, 0, 0}));
    EXPECT_TRUE(support::Same(*MarshalUtility::Deserialize<std::optional<PidStatus>>(block), empty));

    const PersonaExtRefType blank{.type = "", ._value = std::nullopt};
    block = blank.Serialize();
    EXPECT_EQ(BytesOf(SlotOf(block, 0), 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(SlotOf(block, 8), nullptr);
    const auto read = MarshalUtility::Deserialize<std::optional<PersonaExtRefType>>(block);
    EXPECT_EQ(read->type, "");
    EXPECT_EQ(read->_value, std::nullopt);

    // A nested message whose fields are all null is a block of zero slots, not a null slot.
    const PidType account{.extendStatus = ExtendStatus{}};
    block = account.Serialize();
    // The nested message is in slot 17, at byte 136, and its block is two zero slots, 16 bytes.
    // The slot before it is null.
    EXPECT_EQ(BytesOf(SlotOf(block, 17 * 8), 16), Bytes(16, 0));
    EXPECT_EQ(SlotOf(block, 16 * 8), nullptr);
    const auto back = MarshalUtility::Deserialize<std::optional<PidType>>(block);
    ASSERT_TRUE(back->extendStatus);
    EXPECT_EQ(back->extendStatus->inCompleteEmail, std::nullopt);
}

TEST_F(MessageTest, GivesNoBlockForAMessageWithoutFields) {
    // So an instance of such a class cannot be told from null once it has crossed.
    EXPECT_EQ(DeletePersonPidResponse().Serialize(), nullptr);
    EXPECT_EQ(MarshalUtility::Deserialize<std::optional<DeletePersonPidResponse>>(nullptr), std::nullopt);
    // The native side may still hand one over: it reads as an instance, and the block is freed.
    EXPECT_TRUE(MarshalUtility::Deserialize<std::optional<PutResetUserResponse>>(BlockOf({0})));
}

TEST_F(MessageTest, SendsAListWithANullElementAsNull) {
    TournamentUsersType users{.platform = "pc", .userMapping = {{UserMapping{.lumoUser = "a"}, std::nullopt}}};
    void* block = users.Serialize();
    // One null element makes the whole list null, even though the first element has a value.
    // Nothing may be left behind of that first element, which the block count at the end checks.
    EXPECT_EQ(SlotOf(block, 8), nullptr);
    EXPECT_EQ(TextAt(block, 0), "pc");
    // Frees the text block along with the outer one; deallocating the outer block alone would
    // leave the text behind.
    TournamentUsersType::Discard(block);

    // A zero slot in a list of messages reads as a null element, and one in a list of texts as the empty text.
    void* team = Slots(2);
    // A count and two slots, 20 bytes. The elements start at bytes 4 and 12, right after the count
    // and without padding.
    void* mappings = BlockOf(Bytes(4 + 2 * 8, 0));
    std::memcpy(mappings, "\x02\0\0\0", 4);
    void* mapping = Slots(2);
    PutSlot(mapping, 8, TextBlock("psn"));
    // Byte 12 is the second element; the first stays zero.
    PutSlot(mappings, 12, mapping);
    PutSlot(team, 8, mappings);
    const auto tournament = MarshalUtility::Deserialize<std::optional<TournamentUsersType>>(team);
    ASSERT_TRUE(tournament && tournament->userMapping);
    ASSERT_EQ(tournament->userMapping->size(), 2U);
    EXPECT_FALSE((*tournament->userMapping)[0]);
    EXPECT_EQ((*tournament->userMapping)[1]->firstPartyUser, "psn");

    void* ids = Slots(1);
    // Again a count of 2 and two zero slots, of which only the first gets a text.
    void* list = BlockOf({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    PutSlot(list, 4, TextBlock("p1"));
    PutSlot(ids, 0, list);
    const auto read = MarshalUtility::Deserialize<std::optional<ProxyIds>>(ids);
    EXPECT_EQ(read->proxyID, std::optional(std::vector<std::string>{"p1", ""}));
}

TEST_F(MessageTest, WritesTheShortKeyMetadataSortedByKey) {
    void* none = ShortenKeyData().Serialize();
    EXPECT_EQ(SlotOf(none, 0), nullptr);
    // The only slot is null, so there is no further block to free.
    BridgeAllocator::Deallocate(none);

    ShortenKeyData data{.metadata = std::map<std::string, std::string>()};
    (*data.metadata)["b"] = "2";
    (*data.metadata)["a"] = "1";
    void* block = data.Serialize();
    const void* map = SlotOf(block, 0);
    // After the count each entry takes 16 bytes, a key slot and a value slot: "a" at 4 with its
    // value at 12, then "b" at 20. "b" was put in first, so the order is that of the keys.
    EXPECT_EQ(BytesOf(map, 4), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(TextAt(map, 4), "a");
    EXPECT_EQ(TextAt(map, 12), "1");
    EXPECT_EQ(TextAt(map, 20), "b");
    EXPECT_TRUE(support::Same(*MarshalUtility::Deserialize<std::optional<ShortenKeyData>>(block), data));

    // A map block that repeats a key reads as a null map, and every block of it is freed.
    Bytes pairs(4 + 2 * 16, 0);
    pairs[0] = 2;
    void* repeated = BlockOf(pairs);
    // Both entries have the key "k", with separate blocks for each key and value, so four texts
    // have to be freed along with the map and its holder.
    for (std::size_t pair = 0; pair < 2; ++pair) {
        PutSlot(repeated, 4 + pair * 16, TextBlock("k"));
        PutSlot(repeated, 12 + pair * 16, TextBlock("v"));
    }
    void* holder = Slots(1);
    PutSlot(holder, 0, repeated);
    EXPECT_EQ(MarshalUtility::Deserialize<std::optional<ShortenKeyData>>(holder)->metadata, std::nullopt);

    const ShortenKeyData::MetadataEntry entry{.key = "k", ._value = "v"};
    block = entry.Serialize();
    EXPECT_EQ(TextAt(block, 8), "v");
    ShortenKeyData::MetadataEntry::Discard(block);
}

TEST_F(MessageTest, ReadsWholeAccountRecordsInsideASearchResult) {
    // Each slot in the tree gets its own text, so a value that lands in the wrong field or the
    // wrong record is noticed.
    const auto result = support::Filled<PidsType>();
    ASSERT_EQ(result.pid->size(), 2U);
    const auto read = MarshalUtility::Deserialize<std::optional<PidsType>>(MarshalUtility::Serialize(result));
    ASSERT_TRUE(read);
    EXPECT_TRUE(support::Same(*read, result));
    // Compares one field of the second record directly, without going through Same.
    EXPECT_EQ((*read->pid)[1]->linkedPersonaId, (*result.pid)[1]->linkedPersonaId);
}

}  // namespace
