/*
 * Checks the byte layout of serialised records and that the records survive the way back. A test
 * fills a record, has MarshalUtility::Serialize turn it into a block, looks at chosen offsets with
 * BytesOf and SlotOf, and hands the block to Deserialize, which also gives the memory back. The
 * fixture compares the count of live blocks before and after a test, so a block left unread fails
 * it. Fields lie without padding, numbers are little-endian and a pointer takes eight bytes.
 */
#include <gmock/gmock.h>

#include "account_sdk/foundation/client_context.h"
#include "account_sdk/foundation/common_ids.h"
#include "account_sdk/foundation/identity_service.h"
#include "account_sdk/foundation/network_records.h"
#include "account_sdk/foundation/network_service.h"
#include "account_sdk/foundation/protobuf_types.h"
#include "bytes.h"

namespace {

using namespace ostra::foundation;
using Ostra::Foundation::Utilities::BridgeAllocator;
using Ostra::Foundation::Utilities::MarshalUtility;
using support::BytesOf;
using support::SlotOf;
using Bytes = std::vector<std::uint8_t>;

class Records : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(BridgeAllocator::LiveBlocks(), mBefore) << "blocks left behind"; }

    /// Serialises `record`, checks its first bytes and reads it back.
    template <class Record>
    void ExpectBytes(const Record& record, const Bytes& bytes) {
        // The bytes are compared before Deserialize, because that call frees the block. `bytes`
        // may be shorter than the block: what lies beyond it is covered by comparing the whole
        // record after the round trip.
        void* block = MarshalUtility::Serialize(record);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(BytesOf(block, bytes.size()), bytes);
        EXPECT_EQ(MarshalUtility::Deserialize<Record>(block), record);
    }

private:
    std::int64_t mBefore = BridgeAllocator::LiveBlocks();
};

TEST_F(Records, LayOutTheNetworkOptions) {
    GrpcCompressionOption option;
    option.algorithm = GrpcCompressionAlgorithm::GZIP;
    option.level = GrpcCompressionLevel::HIGH;
    option.maxIterationTime = 10;
    ExpectBytes(option, {1, 0, 0, 0, 2, 0, 0, 0, 10, 0, 0, 0});
    option.algorithm = GrpcCompressionAlgorithm::UNSPECIFIED;
    // UNSPECIFIED is -1, which makes four bytes of 0xFF. The level and the time keep their earlier
    // values and are compared by the round trip alone.
    ExpectBytes(option, {0xFF, 0xFF, 0xFF, 0xFF});

    AutoReconnectConfig reconnect;
    reconnect.multiplier = 1.5F;
    EXPECT_EQ(AutoReconnectConfig::BlockSize(), 20);
    ExpectBytes(reconnect, {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0xC0, 0x3F});

    INetworkService::CertificateInfo certificate;
    certificate.certificateKey = "k";
    void* block = MarshalUtility::Serialize(certificate);
    // An unset string is a null pointer in its slot, whereas a set one points to a four-byte
    // length and then the characters.
    EXPECT_EQ(SlotOf(block, 0), nullptr);
    EXPECT_EQ(BytesOf(SlotOf(block, 8), 5), (Bytes{1, 0, 0, 0, 'k'}));
    EXPECT_EQ(MarshalUtility::Deserialize<INetworkService::CertificateInfo>(block), certificate);
}

TEST_F(Records, CarryRawBuffersBehindTheirLength) {
    RawBuffer buffer;
    buffer.bytes = {7, 8, 9};
    void* block = MarshalUtility::Serialize(buffer);
    EXPECT_EQ(BytesOf(block, 4), (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(BytesOf(SlotOf(block, 4), 3), (Bytes{7, 8, 9}));
    EXPECT_EQ(MarshalUtility::Deserialize<RawBuffer>(block), buffer);

    void* empty = MarshalUtility::Serialize(RawBuffer());
    EXPECT_EQ(BytesOf(empty, 12), Bytes(12, 0));
    EXPECT_TRUE(MarshalUtility::Deserialize<RawBuffer>(empty).bytes.empty());
}

TEST_F(Records, LayOutTheRequestOptions) {
    EXPECT_EQ(ClientContext::BlockSize(), 33);
    ExpectBytes(ClientContext(), Bytes(33, 0));

    ClientContext context;
    context.userIndex = 2;
    context.requestRawData = true;
    context.streamOpenTimeoutSeconds = 30;
    void* block = MarshalUtility::Serialize(context);
    // Offsets 8 to 16 hold the user index in four bytes, the flag in one and the timeout in four,
    // which thus starts at 13. The slots at 17 and 25 bring the size to 33.
    EXPECT_EQ(BytesOf(static_cast<std::uint8_t*>(block) + 8, 9), (Bytes{2, 0, 0, 0, 1, 30, 0, 0, 0}));
    EXPECT_EQ(MarshalUtility::Deserialize<ClientContext>(block), context);

    context.metaData.emplace();
    context.metaData->Add("key", "one");
    context.metaData->Add("key", "two");
    context.fifoCacheOptions = ClientContext::FifoCacheOptions{};
    context.fifoCacheOptions->isHighPriority = true;
    block = MarshalUtility::Serialize(context);
    void* metaData = SlotOf(block, 0);
    EXPECT_EQ(BytesOf(metaData, 4), (Bytes{1, 0, 0, 0}));
    // One key with two values is one entry of the map: the count at offset 0 is 1, and the slot at
    // 12 leads to a block that begins with the count 2.
    EXPECT_EQ(BytesOf(SlotOf(metaData, 12), 4), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(BytesOf(SlotOf(block, 17), 2), (Bytes{0, 1}));
    EXPECT_EQ(SlotOf(block, 25), nullptr);
    EXPECT_EQ(MarshalUtility::Deserialize<ClientContext>(block), context);

    ExpectBytes(CacheConfig(), {0, 0, 0, 0, 0, 0, 0x80, 0x3F});
    ExpectBytes(FifoCacheConfig(), {0, 0, 0, 0});
}

TEST_F(Records, LayOutTheIdentityState) {
    IIdentityService::TokenInfo token;
    token.isUnderage = true;
    token.authenticators.emplace(2, IIdentityService::TokenInfo::Authenticator());
    (*token.authenticators)[1]->type = "apple";
    EXPECT_EQ(IIdentityService::TokenInfo::BlockSize(), 113);
    void* block = MarshalUtility::Serialize(token);
    EXPECT_EQ(BytesOf(block, 81)[80], 1);
    EXPECT_EQ(BytesOf(SlotOf(block, 105), 4), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(MarshalUtility::Deserialize<IIdentityService::TokenInfo>(block), token);

    IIdentityService::PersonaInfo persona;
    persona.visible = true;
    EXPECT_EQ(IIdentityService::PersonaInfo::BlockSize(), 97);
    Bytes bytes(97, 0);
    bytes[48] = 1;
    ExpectBytes(persona, bytes);

    IIdentityService::GetAuthCodeResponse response;
    response.userIndex = 4;
    ExpectBytes(response, {0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0});
    EXPECT_EQ(IIdentityService::GetAuthCodeRequest::BlockSize(), 36);
}

TEST_F(Records, WriteOnlyTheSelectedMemberOfAOneOf) {
    protobuf::Value number;
    number.setNumberValue(1.5);
    // The first four bytes tell which member is set, and the member follows at offset 4: here case
    // 2, then 1.5 as a double, 0x3FF8000000000000. With no member set the case is 0.
    ExpectBytes(number, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F});
    protobuf::Value flag;
    flag.setBoolValue(true);
    ExpectBytes(flag, {4, 0, 0, 0, 1});
    ExpectBytes(protobuf::Value(), {0, 0, 0, 0});

    // Selecting another member resets the one before to its default, so no stale number stays
    // beside the text.
    number.setStringValue("text");
    EXPECT_EQ(number.numberValue, 0);
    EXPECT_FALSE(number.hasNumberValue());
    EXPECT_TRUE(number.hasStringValue());

    ostra::common::v1::PageToken token;
    token.setPageOffset(20);
    ExpectBytes(token, {1, 0, 0, 0, 20, 0, 0, 0});
    token.setPageDescriptor("next");
    EXPECT_EQ(token.pageOffset, 0);
    ExpectBytes(token, {2, 0, 0, 0});

    // A record without fields has no block at all, so there is nothing to hand to Deserialize
    // here.
    EXPECT_EQ(MarshalUtility::Serialize(protobuf::Empty()), nullptr);
    EXPECT_EQ(MarshalUtility::Serialize(ProtobufMessage()), nullptr);
}

TEST_F(Records, NestStructuresAndListsOfValues) {
    protobuf::ListValue list;
    list.values.emplace(2, protobuf::Value());
    (*list.values)[0]->setStringValue("a");
    (*list.values)[1]->setNullValue(protobuf::NullValue::NULL_VALUE);
    protobuf::Value inner;
    inner.setListValue(list);
    protobuf::Struct structure;
    structure.fields = std::map<std::string, protobuf::Value>{{"items", inner}, {"none", protobuf::Value()}};
    protobuf::Value outer;
    outer.setStructValue(structure);
    // A round trip that frees every nested block; the fixture counts them.
    ExpectBytes(outer, {5, 0, 0, 0});

    rpc::Status status;
    status.code = -3;
    status.details = std::vector<std::optional<protobuf::Any>>(1, protobuf::Any());
    // -3 is 0xFFFFFFFD, and a null slot follows it. The details are past these twelve bytes, and
    // the round trip compares them.
    ExpectBytes(status, {0xFD, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(rpc::Status::BlockSize(), 20);

    ostra::common::v1::ErrorDetail detail;
    detail.code = -1;
    // The cause is a record of the same type, so the round trip goes down one level and ends at
    // the inner record, which has no cause.
    detail.cause = ostra::common::v1::ErrorDetail();
    ExpectBytes(detail, {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(ostra::common::v1::PageInfo::BlockSize(), 12);
    EXPECT_EQ(ostra::common::v1::PlayerId::BlockSize(), 12);
    EXPECT_EQ(ostra::common::v2::PersonaId::BlockSize(), 8);
}

}  // namespace
