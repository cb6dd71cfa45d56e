#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "account_sdk/bridge/marshal.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/protobuf_types.h"
#include "identity/model/message.h"
#include "runtime/bytes.h"

/// The input of the bridge_blocks fuzz target, shared by the target and by the program that writes its seeds.
///
/// An input's first byte picks a type: one of the bridge's own kinds of value, or a family of identity messages, of
/// which the second byte picks the message. The rest is read by NativeSide as a stream of choices (is this slot set,
/// how many items, which bytes) from which it builds the type's block tree; Recording turns a block tree back into
/// that stream. The families are listed in bridge_blocks/families.h, and what reads or seeds each one in a file of
/// its own under bridge_blocks/.
namespace bridge_blocks {

namespace bridge = Ostra::Foundation::Utilities::bridge;
namespace model = ostra::lumoid::grpc::model;
namespace protobuf = ostra::foundation::protobuf;
using Ostra::Foundation::Utilities::Box;

template <class... T>
struct Types {
    static constexpr std::size_t kCount = sizeof...(T);
};

/// The bridge's texts and collections, and the foundation's records: an error with its causes, a dynamic structure.
using Bridged = Types<std::string, std::vector<std::string>, std::set<std::string>, std::map<std::string, std::string>,
                      std::vector<std::int32_t>, std::map<std::string, std::vector<std::string>>,
                      ostra::foundation::Error, protobuf::Struct, protobuf::ListValue, ostra::foundation::rpc::Status>;

// A family's table as a type list, `Family<void TABLE(BRIDGE_BLOCKS_MESSAGE)>`: the tables' rows end without a comma,
// so each row gives one before its type, and the list drops the `void` that opens it.
template <class Opening, class... Messages>
using Family = Types<Messages...>;
#define BRIDGE_BLOCKS_MESSAGE(Name, ...) , model::Name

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

/// The type that a message's field holds when it is set.
template <class Field>
using Held = typename IsNullable<Field>::Type;

/// One table entry per slot of M: `Entry<Held<Field>>` for each field's type, in slot order. A message's blocks are
/// made and recorded through such a table, so that each message adds a table rather than code of its own.
template <class M, template <class> class Entry, auto... Fields>
constexpr auto SlotTable(model::SlotList<Fields...> /*slots*/) {
    return std::array{Entry<Held<std::remove_cvref_t<decltype(std::declval<M&>().*Fields)>>>::kValue...};
}

/// Counts are small, now and then negative: a byte below 0xF8 is a count of up to 23, the bytes above it -1 to -8.
constexpr std::int32_t kLargestCount = 23;
constexpr std::int32_t CountOf(std::uint8_t byte) {
    return byte >= 0xF8 ? static_cast<std::int32_t>(0xF7) - byte : byte % (kLargestCount + 1);
}

/// Makes blocks as the native side may hand them back, from the fuzzer's bytes: every slot is 0 or the address of a
/// block of the type that it holds, and every count fits the block that it heads, but counts may be negative or 0,
/// texts any bytes, cases and inline values anything. A message without fields comes as the null block or as a
/// block of one byte. Once the bytes run out, slots are 0 and counts 0.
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
            return Block<Held<T>>();
        } else if constexpr (std::is_same_v<T, protobuf::Value>) {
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

    std::int32_t Count() { return CountOf(Byte()); }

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
            return Byte() % 2 == 0 ? nullptr : Allocate(1);
        } else {
            static constexpr auto kSlots = SlotTable<M, Maker>(M::Slots());
            auto* block = Allocate(std::int64_t{model::kSlotCount<M>} * bridge::kSlot);
            for (std::size_t i = 0; i < kSlots.size(); ++i) {
                bridge::StoreSlot(block + i * bridge::kSlot, Byte() % 4 == 0 ? nullptr : (this->*kSlots[i])());
            }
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

    template <class T>
    struct Maker {
        static constexpr auto kValue = &NativeSide::Block<T>;
    };

    runtime::ByteView mInput;
};

/// The choices from which NativeSide makes a given block tree of texts, collections and messages again: what seeds
/// are made of. It reads the tree and frees nothing. A count beyond what one choice can say fails with
/// std::length_error.
class Recording {
public:
    template <class T>
    void Block(const void* block) {
        if constexpr (std::is_same_v<T, std::string>) {
            Text(block);
        } else if constexpr (IsVector<T>::value || IsSet<T>::value) {
            Items<typename T::value_type>(block);
        } else if constexpr (IsMap<T>::value) {
            Pairs<typename T::key_type, typename T::mapped_type>(block);
        } else if constexpr (IsNullable<T>::value) {
            Block<Held<T>>(block);
        } else {
            static_assert(model::MessageClass<T>, "Seeds of this kind are written by hand.");
            Message<T>(block);
        }
    }

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return mBytes; }

private:
    void Count(std::int32_t count) {
        if (count < 0 || count > kLargestCount) throw std::length_error("A count too large for a seed.");
        mBytes.push_back(static_cast<std::uint8_t>(count));
    }

    void Copy(const void* at, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(at);
        mBytes.insert(mBytes.end(), bytes, bytes + size);
    }

    /// The slot's choice: 0 for none, 1 for a block, which follows.
    template <class T>
    void Slot(const std::byte* at) {
        const void* block = bridge::LoadSlot(at);
        mBytes.push_back(block ? 1 : 0);
        if (block) Block<T>(block);
    }

    template <class T>
    void Part(const std::byte* at) {
        if constexpr (bridge::kInline<T>) {
            Copy(at, bridge::PartSize<T>());
        } else {
            Slot<T>(at);
        }
    }

    void Text(const void* block) {
        const auto count = bridge::LoadCount(block);
        Count(count);
        Copy(static_cast<const std::byte*>(block) + 4, static_cast<std::size_t>(count));
    }

    template <class Item>
    void Items(const void* block) {
        const auto count = bridge::LoadCount(block);
        Count(count);
        const auto* parts = static_cast<const std::byte*>(block) + 4;
        for (std::int32_t i = 0; i < count; ++i) Part<Item>(parts + std::int64_t{i} * bridge::PartSize<Item>());
    }

    template <class Key, class Value>
    void Pairs(const void* block) {
        const auto count = bridge::LoadCount(block);
        Count(count);
        constexpr auto keyPart = bridge::PartSize<Key>();
        const auto* parts = static_cast<const std::byte*>(block) + 4;
        for (std::int32_t i = 0; i < count; ++i) {
            const auto* at = parts + std::int64_t{i} * (keyPart + bridge::PartSize<Value>());
            Part<Key>(at);
            Part<Value>(at + keyPart);
        }
    }

    template <class M>
    void Message(const void* block) {
        if constexpr (model::kSlotCount<M> == 0) {
            mBytes.push_back(block ? 1 : 0);
        } else {
            static constexpr auto kSlots = SlotTable<M, Recorder>(M::Slots());
            const auto* at = static_cast<const std::byte*>(block);
            for (std::size_t i = 0; i < kSlots.size(); ++i) (this->*kSlots[i])(at + i * bridge::kSlot);
        }
    }

    template <class T>
    struct Recorder {
        static constexpr auto kValue = &Recording::Slot<T>;
    };

    std::vector<std::uint8_t> mBytes;
};

}  // namespace bridge_blocks
