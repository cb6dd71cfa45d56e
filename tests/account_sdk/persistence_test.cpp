#include <gmock/gmock.h>

#include "account_sdk/foundation/job.h"
#include "account_sdk/persistence/persistence_service.h"
#include "account_sdk/persistence/stream_container.h"
#include "bytes.h"
#include "replies.h"
#include "sdk_fixture.h"

namespace {

using namespace ostra::foundation;
using Ostra::Foundation::Utilities::Callback;
using Ostra::Foundation::Utilities::HandleObject;
using Ostra::Foundation::Utilities::MarshalUtility;
using Bytes = std::vector<std::uint8_t>;
using Code = FoundationError::Code;
using Outcome = std::optional<Error>;
using Details = IPersistenceContainer::ContainerDetails;

using support::CodeOf;
using support::Done;
using support::Reply;

class Persistence : public support::SdkTest {
protected:
    /// The container of `name`, as the store hands it over.
    std::shared_ptr<IPersistenceContainer> Request(const std::string& name) {
        Reply<std::shared_ptr<IPersistenceContainer>> reply;
        store->requestContainer(name, false, reply.Take());
        Pump();
        EXPECT_FALSE(reply.error);
        return reply.value;
    }

    void SetUp() override {
        SdkTest::SetUp();
        store = PersistenceService::getService(hub);
    }
    void TearDown() override {
        store.reset();
        SdkTest::TearDown();
    }

    std::shared_ptr<IPersistenceService> store;
};

TEST_F(Persistence, LaysOutContainerDetails) {
    Details details;
    details.user = HandleObject::Wrap<IPlatformUser>(0x01020304);
    details.encryption = IPersistenceContainer::Encryption::DEFAULT;
    void* block = MarshalUtility::Serialize(details);
    EXPECT_EQ(support::BytesOf(block, 16), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 2, 1, 1, 0, 0, 0}));
    EXPECT_EQ(MarshalUtility::Deserialize<Details>(block), details);
    EXPECT_EQ(MarshalUtility::Serialize(ostra::foundation::Callback::Persistence()), nullptr);
    EXPECT_EQ(MarshalUtility::Serialize(IReadStream()), nullptr);
}

TEST_F(Persistence, StoresAndReadsValuesOfANamedContainer) {
    ASSERT_EQ(store, hub->getPersistenceService());
    const auto settings = Request("settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Request("settings"), settings) << "one wrapper while it is held";
    EXPECT_TRUE(settings->empty());
    settings->setValue("volume", "7");
    EXPECT_TRUE(settings->hasKey("volume"));
    EXPECT_EQ(settings->getValue("volume"), "7");
    EXPECT_EQ(settings->getValue("missing"), std::nullopt);
    EXPECT_EQ(settings->getValue("missing", "default"), "default");
    EXPECT_FALSE(settings->update());

    Done committed;
    EXPECT_FALSE(settings->update(committed.Take()));
    Reply<bool> exists;
    store->checkContainerExistence("settings", exists.Take());
    Pump();
    EXPECT_EQ(committed.calls, 1);
    EXPECT_FALSE(committed.error);
    EXPECT_TRUE(exists.value);

    settings->removeKey("volume");
    EXPECT_TRUE(settings->empty());
}

TEST_F(Persistence, RefusesWhatItCannotKeep) {
    const auto big = Request("big");
    big->setValue("blob", std::string(IPersistenceService::kMaximumContainerDataSize, 'x'));
    EXPECT_EQ(CodeOf(big->update()), static_cast<std::uint32_t>(Code::PERSISTENCE_OVERSIZE));

    Reply<std::shared_ptr<IPersistenceContainer>> nameless;
    store->requestContainer(std::optional<Details>(), nameless.Take());
    Done deleted;
    store->deleteContainer("never made", deleted.Take());
    Pump();
    EXPECT_EQ(nameless.value, nullptr);
    EXPECT_EQ(CodeOf(nameless.error), static_cast<std::uint32_t>(Code::INVALID_ARGUMENT));
    EXPECT_EQ(CodeOf(deleted.error), static_cast<std::uint32_t>(Code::PERSISTENCE_STORAGE_ACCESS));

    // A refused callback leaves nothing behind: the fixture checks the blocks.
    EXPECT_THROW(store->requestContainer(Details(), {nullptr}), runtime::InvalidOperationError);
}

TEST_F(Persistence, KeepsContainersApartByUser) {
    Details mine;
    mine.containerName = "save";
    mine.user = PlatformUser::createForUserIndex(0);
    Reply<std::shared_ptr<IPersistenceContainer>> reply;
    store->requestContainer(mine, reply.Take());
    Pump();
    reply.value->setValue("level", "3");
    EXPECT_EQ(Request("save")->getValue("level"), std::nullopt);
}

TEST_F(Persistence, WritesStreamsOnceTheStoreHasABackEnd) {
    Reply<std::shared_ptr<IStreamContainer>> early;
    store->requestStreamContainer("replays", false, early.Take());
    Pump();
    EXPECT_EQ(CodeOf(early.error), static_cast<std::uint32_t>(Code::NOT_INITIALIZED));

    int initialised = 0;
    store->listenToInitializationUpdate(Callback<std::shared_ptr<IPersistenceService>>([&](auto service) {
        EXPECT_EQ(service, store);
        ++initialised;
    }));
    const auto backEnd = PersistenceService::getDefaultStreamDelegate(hub);
    ASSERT_NE(backEnd, nullptr);
    store->initializeWithStreamDelegate(backEnd);
    Pump();
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(store->isInitialized());

    Reply<std::shared_ptr<IStreamContainer>> replays;
    store->requestStreamContainer("replays", false, replays.Take());
    Pump();
    const auto container = replays.value;
    ASSERT_NE(container, nullptr);

    Reply<std::shared_ptr<IWriteStream>> opened;
    Reply<std::shared_ptr<IWriteStream>> again;
    container->openWriteStream("final", opened.Take());
    container->openWriteStream("final", again.Take());
    Pump();
    ASSERT_NE(opened.value, nullptr);
    EXPECT_EQ(again.value, nullptr);
    EXPECT_EQ(CodeOf(again.error), static_cast<std::uint32_t>(Code::PERSISTENCE_STREAM_IN_USE));

    Done written;
    opened.value->write("abcdef", 4, written.Take());
    Pump();
    EXPECT_FALSE(written.error);
    EXPECT_EQ(container->getValueSize("final"), 4U) << "the size that the caller gave";
    EXPECT_GT(container->getValueDate("final"), 0U);
    EXPECT_EQ(container->getKeys(), (std::vector<std::string>{"final"}));

    Reply<std::optional<IReadStream>> read;
    Reply<std::optional<IReadStream>> missing;
    container->openReadStream("final", read.Take());
    container->openReadStream("other", missing.Take());
    Pump();
    EXPECT_TRUE(read.value.has_value());
    EXPECT_FALSE(missing.value.has_value());
    EXPECT_EQ(CodeOf(missing.error), static_cast<std::uint32_t>(Code::PERSISTENCE_STREAM_KEY_NOT_FOUND));

    Done removed;
    Done refused;
    container->removeKeys(std::vector<std::optional<std::string>>{"final"}, removed.Take());
    container->removeKeys(std::vector<std::optional<std::string>>{std::nullopt}, refused.Take());
    Pump();
    EXPECT_FALSE(removed.error);
    EXPECT_EQ(CodeOf(refused.error), static_cast<std::uint32_t>(Code::INVALID_ARGUMENT)) << "no list is sent";
    EXPECT_TRUE(container->isEmpty());
}

TEST_F(Persistence, KeepsNamedDataWithTheDefaultBackEnd) {
    const auto backEnd = PersistenceService::getDefaultStreamDelegate(hub);
    Reply<std::shared_ptr<IWriteStream>> opened;
    backEnd->openWriteStream("profile", opened.Take());
    Pump();
    Done written;
    opened.value->write("data", 4, written.Take());
    Reply<bool> exists;
    backEnd->checkDataContainerExistence("profile", exists.Take());
    Done deleted;
    backEnd->deleteContainer("profile", deleted.Take());
    Reply<bool> gone;
    backEnd->checkDataContainerExistence("profile", gone.Take());
    Pump();
    EXPECT_TRUE(exists.value);
    EXPECT_FALSE(deleted.error);
    EXPECT_FALSE(gone.value);
}

}  // namespace
