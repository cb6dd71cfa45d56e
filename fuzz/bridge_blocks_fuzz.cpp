#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "account_sdk/bridge/marshal.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/protobuf_types.h"
#include "identity/model/accounts.h"
#include "identity/model/consent.h"
#include "support/target.h"

namespace {

namespace bridge = Ostra::Foundation::Utilities::bridge;
namespace model = ostra::lumoid::grpc::model;
using Ostra::Foundation::Utilities::Box;
using Ostra::Foundation::Utilities::BridgeAllocator;
using Ostra::Foundation::Utilities::MarshalUtility;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsSet : std::false_type {};
template <class T>
struct IsSet<std::set<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V>
struct IsMap<std::map<K, V>> : std::true_type {};
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {
    using Type = T;
};
template <class T>
struct IsNullable<Box<T>> : std::true_type {
    using Type = T;
};

/// Makes blocks as the native side may hand them back, from the fuzzer's bytes: every slot is 0 or the address of a
/// block of the type that it holds, and every count fits the block that it heads, but counts may be negative or 0,
/// texts any bytes, cases and inline values anything. Once the bytes run out, slots are 0 and counts 0.
class NativeSide {
public:
    explicit NativeSide(runtime::ByteView input) : mInput(input) {}

    template <class T>
    void* Block() {
        if constexpr (std::is_same_v<T, std::string>) {
            return Text();
        } else if constexpr (IsVector<T>::value || IsSet<T>::value) {
            return Items<typename T::value_type>(1);
        } else if constexpr (IsMap<T>::value) {
            return Pairs<typename T::key_type, typename T::mapped_type>();
        } else if constexpr (IsNullable<T>::value) {
            return Block<typename IsNullable<T>::Type>();
        } else if constexpr (std::is_same_v<T, ostra::foundation::protobuf::Value>) {
            return OneOf();
        } else if constexpr (model::MessageClass<T>) {
            return Message<T>();
        } else {
            return RecordBlock<T>();
        }
    }

private:
    std::uint8_t Byte() {
        if (mInput.empty()) return 0;
        const auto byte = mInput.front();
        mInput = mInput.subspan(1);
        return byte;
    }

    /// Small counts mostly, now and then a negative one.
    std::int32_t Count() {
        const auto byte = Byte();
        return byte >= 0xF8 ? static_cast<std::int32_t>(0xF7) - byte : byte % 24;
    }

    void Fill(std::byte* at, std::size_t size) {
        const auto taken = std::min(size, mInput.size());
        std::memcpy(at, mInput.data(), taken);
        std::memset(at + taken, 0, size - taken);
        mInput = mInput.subspan(taken);
    }

    static std::byte* Allocate(std::int64_t size) {
        auto* block = bridge::NewBlock(std::max<std::int64_t>(size, 1));
        if (!block) throw std::bad_alloc();
        return block;
    }

    static void PutCount(std::byte* block, std::int32_t count) { std::memcpy(block, &count, sizeof count); }

    /// A part at `at`: inline bytes, or a slot that is 0 about one time in four.
    template <class T>
    void Part(std::byte* at) {
        if constexpr (bridge::kInline<T>) {
            Fill(at, bridge::PartSize<T>());
        } else {
            bridge::StoreSlot(at, Byte() % 4 == 0 ? nullptr : Block<T>());
        }
    }

    void* Text() {
        const auto count = Count();
        auto* block = Allocate(4 + std::max(count, 0));
        PutCount(block, count);
        Fill(block + 4, static_cast<std::size_t>(std::max(count, 0)));
        return block;
    }

    template <class Item>
    void* Items(int /*tag*/) {
        const auto count = Count();
        constexpr auto part = bridge::PartSize<Item>();
        auto* block = Allocate(4 + std::int64_t{std::max(count, 0)} * part);
        PutCount(block, count);
        for (std::int32_t i = 0; i < count; ++i) Part<Item>(block + 4 + std::int64_t{i} * part);
        return block;
    }

    template <class Key, class Value>
    void* Pairs() {
        const auto count = Count();
        constexpr auto keyPart = bridge::PartSize<Key>();
        constexpr auto part = keyPart + bridge::PartSize<Value>();
        auto* block = Allocate(4 + std::int64_t{std::max(count, 0)} * part);
        PutCount(block, count);
        for (std::int32_t i = 0; i < count; ++i) {
            auto* at = block + 4 + std::int64_t{i} * part;
            Part<Key>(at);
            Part<Value>(at + keyPart);
        }
        return block;
    }

    /// A value's case, and then the member that the case selects, or bytes for a case that selects none.
    void* OneOf() {
        namespace protobuf = ostra::foundation::protobuf;
        constexpr std::int32_t kMember = 4;
        auto* block = Allocate(kMember + 8);
        std::memset(block, 0, kMember + 8);
        const std::int32_t kind = Byte() % 8;
        PutCount(block, kind);
        switch (static_cast<protobuf::Value::KindCase>(kind)) {
            case protobuf::Value::KindCase::kStringValue: Part<std::optional<std::string>>(block + kMember); break;
            case protobuf::Value::KindCase::kStructValue: Part<Box<protobuf::Struct>>(block + kMember); break;
            case protobuf::Value::KindCase::kListValue: Part<Box<protobuf::ListValue>>(block + kMember); break;
            default: Fill(block + kMember, 8);
        }
        return block;
    }

    template <class M>
    void* Message() {
        if constexpr (model::kSlotCount<M> == 0) {
            return nullptr;
        } else {
            auto* block = Allocate(std::int64_t{model::kSlotCount<M>} * bridge::kSlot);
            auto* at = block;
            M shape;
            model::VisitSlots(shape, [&](auto& field) {
                using Field = std::remove_cvref_t<decltype(field)>;
                bridge::StoreSlot(at, Byte() % 4 == 0 ? nullptr : Block<typename IsNullable<Field>::Type>());
                at += bridge::kSlot;
            });
            return block;
        }
    }

    template <class R>
    void* RecordBlock() {
        if constexpr (R::BlockSize() == 0) {
            return nullptr;
        } else {
            auto* block = Allocate(R::BlockSize());
            auto* at = block;
            std::apply(
                [&](auto... fields) {
                    ((Part<std::remove_cvref_t<decltype(std::declval<R&>().*fields)>>(at),
                      at += bridge::PartSize<std::remove_cvref_t<decltype(std::declval<R&>().*fields)>>()),
                     ...);
                },
                R::Fields());
            return block;
        }
    }

    runtime::ByteView mInput;
};

/// Reads a block tree of T as the binding does, writes what it read again, and checks that every block was freed.
template <class T>
void ReadBack(runtime::ByteView input) {
    const auto live = BridgeAllocator::LiveBlocks();
    NativeSide native(input);
    void* block = native.Block<T>();
    T value{};
    (void)MarshalUtility::ReadFromBridge(block, value);
    if (BridgeAllocator::LiveBlocks() != live) throw std::logic_error("A read left blocks behind.");
    MarshalUtility::Discard<T>(MarshalUtility::Serialize(value));
    if (BridgeAllocator::LiveBlocks() != live) throw std::logic_error("A write and discard left blocks behind.");
}

}  // namespace

// The first byte picks the type: the bridge's texts and collections, the foundation's records (an error with its
// causes, a dynamic structure), and identity messages of each kind of field. The rest makes the blocks.
void Fuzz(runtime::ByteView input) {
    if (input.empty()) return;
    namespace protobuf = ostra::foundation::protobuf;
    using Reader = void (*)(runtime::ByteView);
    static constexpr Reader kReaders[] = {
        ReadBack<std::string>,
        ReadBack<std::vector<std::string>>,
        ReadBack<std::set<std::string>>,
        ReadBack<std::map<std::string, std::string>>,
        ReadBack<std::vector<std::int32_t>>,
        ReadBack<std::map<std::string, std::vector<std::string>>>,
        ReadBack<ostra::foundation::Error>,
        ReadBack<protobuf::Struct>,
        ReadBack<protobuf::ListValue>,
        ReadBack<ostra::foundation::rpc::Status>,
        ReadBack<model::ShortenKeyData>,
        ReadBack<model::PostUserRequest>,
        ReadBack<model::ParentalConsentsType>,
        ReadBack<model::EmailChangeRecordsType>,
    };
    kReaders[input[0] % std::size(kReaders)](input.subspan(1));
}
