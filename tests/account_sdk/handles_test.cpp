/*
 * Tests the store that maps native integer handles to wrapper objects, and the way handles pass
 * through blocks. GetOrCreate and Wrap enter a wrapper weakly, so it leaves the store when its
 * last owner lets go, while Add holds an object strongly until Remove. Init has to come before
 * handles are drawn, and the first test needs a process in which it has not run yet.
 */
#include <gmock/gmock.h>

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/marshal.h"
#include "account_sdk/bridge/object_store.h"
#include "account_sdk/bridge/record.h"
#include "bytes.h"
#include "support/captured_log.h"

namespace {

using namespace Ostra::Foundation::Utilities;

/// A handle object whose native destroy is counted, and which can look its own handle up as it is released.
class Probe : public HandleObject {
public:
    using HandleObject::HandleObject;
    // The lookup comes first, when this object can no longer be shared, so GetOrCreate has to make
    // a new wrapper for the same handle. Finalise then calls the counting destroy only if no newer
    // wrapper has taken the handle over.
    ~Probe() override {
        if (lookUpOnRelease) successor = ObjectStore::GetOrCreate<Probe>(m_handle);
        Finalise([](std::int32_t) { ++destroyed; });
    }

    static inline int destroyed = 0;
    static inline bool lookUpOnRelease = false;
    // Static, because the wrapper that stores it here is gone by the time the test looks.
    static inline std::shared_ptr<Probe> successor;
};

// A second wrapper type, for asking for a handle under the wrong type.
class Other : public HandleObject {
public:
    using HandleObject::HandleObject;
};

TEST(ObjectStore, DrawsNothingBeforeInit) {
    EXPECT_EQ(ObjectStore::GetUniqueHandle(), 0);
    EXPECT_EQ(ObjectStore::AddWeakReference(HandleObject::Wrap<Other>(5)), 0);
    EXPECT_EQ(ObjectStore::Get(5), nullptr);
    EXPECT_FALSE(ObjectStore::Remove(5));
}

TEST(ObjectStore, CountsHandlesFromOne) {
    ObjectStore::Init();
    // A repeated Init does no harm: the first handle drawn is still 1.
    ObjectStore::Init();
    EXPECT_EQ(ObjectStore::GetUniqueHandle(), 1);
    EXPECT_EQ(ObjectStore::GetUniqueHandle(), 2);
    EXPECT_EQ(ObjectStore::GetUniqueHandle(), 3);
}

TEST(ObjectStore, GivesTheLiveWrapperAndRefusesASecond) {
    ObjectStore::Init();
    // Handle 0 means no object, so no wrapper is made for it.
    EXPECT_EQ(ObjectStore::GetOrCreate<Probe>(0), nullptr);
    const auto first = ObjectStore::GetOrCreate<Probe>(40);
    EXPECT_EQ(ObjectStore::GetOrCreate<Probe>(40), first);
    // Wrap insists on a new wrapper and throws while another one lives. GetOrCreate would hand out
    // the live one, but not as a different type.
    EXPECT_THROW(static_cast<void>(HandleObject::Wrap<Probe>(40)), runtime::ArgumentError);
    EXPECT_THROW(static_cast<void>(ObjectStore::GetOrCreate<Other>(40)), runtime::CastError);

    // A handle read from a block is that same wrapper.
    const std::int32_t handle = 40;
    std::shared_ptr<Probe> read;
    EXPECT_TRUE(MarshalUtility::ReadFromBridge(const_cast<std::int32_t*>(&handle), read));
    EXPECT_EQ(read, first);
}

TEST(ObjectStore, ReleasingAWrapperEndsItsNativeObjectOnce) {
    ObjectStore::Init();
    auto probe = ObjectStore::GetOrCreate<Probe>(41);
    const int before = Probe::destroyed;
    // The store's reference is weak, so this drops the last owner and runs the destructor at once.
    probe.reset();
    EXPECT_EQ(Probe::destroyed, before + 1);
    EXPECT_EQ(ObjectStore::Get(41), nullptr);
    // The destructor has already taken the entry out, so nothing is left to remove.
    EXPECT_FALSE(ObjectStore::RemoveWeakReference(41));
}

TEST(ObjectStore, ANewWrapperTakesOverTheEntryOfOneBeingReleased) {
    ObjectStore::Init();
    auto probe = ObjectStore::GetOrCreate<Probe>(42);
    const int before = Probe::destroyed;
    Probe::lookUpOnRelease = true;
    probe.reset();
    // Switched off before the successor is released, or its destructor would make yet another
    // wrapper.
    Probe::lookUpOnRelease = false;

    // The old wrapper neither removed the new one's entry nor ended the native object that it now stands for.
    ASSERT_NE(Probe::successor, nullptr);
    EXPECT_EQ(Probe::destroyed, before);
    EXPECT_EQ(ObjectStore::Get(42), Probe::successor);
    Probe::successor.reset();
    EXPECT_EQ(Probe::destroyed, before + 1);
}

/// A record that holds a handle between two texts.
struct Held : Record<Held> {
    std::optional<std::string> before;
    std::shared_ptr<Probe> probe;
    std::optional<std::string> after;
    // The order here is the order in the block: a text pointer at 0, the four-byte handle at 8 and
    // a text pointer at 12, 20 bytes in all without padding.
    static constexpr auto Fields() { return std::tuple(&Held::before, &Held::probe, &Held::after); }
};

TEST(ObjectStore, AHandleOfAnotherKindInABlockReadsAsNoneAndTheRestIsStillFreed) {
    ObjectStore::Init();
    // Must stay alive through the test, so that handle 44 is known as an Other when a Probe is
    // expected.
    const auto other = HandleObject::Wrap<Other>(44);
    const auto blocks = BridgeAllocator::LiveBlocks();
    // Builds a new block for each use, since reading one frees it together with its texts.
    const auto block = [] {
        void* held = support::BlockOf(std::vector<std::uint8_t>(8 + 4 + 8, 0));
        support::PutSlot(held, 0, MarshalUtility::Serialize(std::string("a")));
        // 0x2C is 44, stored with the lowest byte first.
        std::memcpy(static_cast<std::byte*>(held) + 8, "\x2C\x00\x00\x00", 4);
        support::PutSlot(held, 12, MarshalUtility::Serialize(std::string("b")));
        return held;
    };
    const support::CapturedLog log;

    const auto read = MarshalUtility::Deserialize<Held>(block());
    EXPECT_EQ(read.before, "a");
    EXPECT_EQ(read.probe, nullptr);
    EXPECT_EQ(read.after, "b");
    EXPECT_EQ(BridgeAllocator::LiveBlocks(), blocks);

    // Delivered to a completion, the record's blocks are freed once, whatever the action makes of it.
    using Form = Callback<std::optional<Held>>;
    std::optional<Held> delivered;
    void* pointer = CallbackHelper::StoreCallback(
        std::make_shared<const Form>([&](std::optional<Held> held) { delivered = std::move(held); }));
    calls::RoutineFor<Form, ostra::native::Routine1>::kAddress(pointer, block());
    CallbackHelper::ReleaseHandle(pointer);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->probe, nullptr);
    EXPECT_EQ(BridgeAllocator::LiveBlocks(), blocks);
    // One error comes from the direct read and one from the delivery.
    EXPECT_EQ(log.Errors().size(), 2U) << "each wrong handle is told";
}

TEST(ObjectStore, HoldsObjectsStronglyUntilRemoved) {
    ObjectStore::Init();
    auto object = HandleObject::Wrap<Other>(ObjectStore::GetUniqueHandle());
    const auto handle = ObjectStore::Add(object);
    // Watches the object without keeping it alive, so it expires once Remove drops the store's
    // reference.
    const std::weak_ptr<Other> watch = object;
    object.reset();
    EXPECT_EQ(ObjectStore::Get(handle), watch.lock());
    EXPECT_TRUE(ObjectStore::Remove(handle));
    EXPECT_TRUE(watch.expired());
}

TEST(ObjectStore, WritesANullHandleAsZero) {
    // Starts at 99, so that a 0 found later must have been written.
    std::int32_t slot = 99;
    void* at = &slot;
    EXPECT_FALSE(MarshalUtility::WriteToBridge(std::shared_ptr<Probe>(), at));
    EXPECT_EQ(slot, 0);
    // Starts as a real wrapper, to show that reading a 0 succeeds and clears it.
    std::shared_ptr<Probe> read = HandleObject::Wrap<Probe>(43);
    EXPECT_TRUE(MarshalUtility::ReadFromBridge(&slot, read));
    EXPECT_EQ(read, nullptr);
}

}  // namespace
