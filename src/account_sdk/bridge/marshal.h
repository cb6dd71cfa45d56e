#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "account_sdk/bridge/box.h"
#include "account_sdk/bridge/bridge_allocator.h"
#include "account_sdk/bridge/builders.h"
#include "account_sdk/bridge/byte_converter.h"
#include "account_sdk/bridge/multi_value_dictionary.h"
#include "account_sdk/bridge/object_store.h"
#include "runtime/log.h"

/// Bridge blocks: the little-endian, unpadded memory in which every value crosses to the native libraries.
///
/// A value is inline (primitives, enumerations and handle objects, written where the caller says) or a block of its
/// own (texts, records, byte arrays and collections), which the writer allocates and the reader frees, together with
/// every block that it points to. Inside a block an inline value takes its size and any other an 8-byte slot, 0 for
/// none. A text is an int32 byte count and its UTF-8 bytes; a collection an int32 count and its parts; a record its
/// fields in order.
///
/// How a type crosses is decided at compile time by Bridge<T>:
/// - `std::optional<X>` and `Box<R>` may be absent; writing an absent one fails, and a 0 slot reads as absent.
/// - Plain `std::string`, collections and records cannot be absent: a 0 slot reads as the empty value.
/// - `std::vector<std::uint8_t>` is a byte array, written without a count; it is read only with a known size.
/// - `std::set` and `std::map` keep their keys sorted by bytes, which is the order in which they are written.
///
/// Writing never leaves a block behind when it fails, and reading frees every block that it was given, also when it
/// fails. Nothing here is locked or shared.
namespace Ostra::Foundation::Utilities {

/// A bridge record: a class that writes and reads itself as a block. Record<T> derives both from a field list; a
/// record with a layout of its own (a one-of group) writes them by hand, with a static `Discard` that frees a block.
class ISerializable {
public:
    virtual ~ISerializable() = default;

    /// Fills the record from `block`, freeing every block that it points to, but not `block` itself.
    virtual void Deserialize(void* block) = 0;

    /// A new block, or null when it cannot be allocated or the record has no fields.
    [[nodiscard]] virtual void* Serialize() const = 0;

    bool operator==(const ISerializable& /*other*/) const { return true; }
};

namespace bridge {

template <class T>
concept Handle =
    requires { typename T::element_type; } && std::is_same_v<T, std::shared_ptr<typename T::element_type>> &&
    std::derived_from<typename T::element_type, IHandle>;

template <class T>
concept Record = std::derived_from<T, ISerializable> && requires(void* block) { T::Discard(block); };

template <class T>
struct Bridge {
    static constexpr bool kInline = false;
    static constexpr bool kBlock = false;
};

template <class T>
constexpr bool kInline = Bridge<T>::kInline;
template <class T>
constexpr bool kBlock = Bridge<T>::kBlock;
template <class T>
concept Supported = kInline<T> || kBlock<T>;

constexpr std::int32_t kSlot = 8;

/// The bytes that a value of T takes inside a block: its own size inline, else a slot.
template <Supported T>
constexpr std::int32_t PartSize() {
    if constexpr (kInline<T>) {
        return Bridge<T>::kSize;
    } else {
        return kSlot;
    }
}

inline void* LoadSlot(const std::byte* at) {
    void* block;
    std::memcpy(&block, at, sizeof block);
    return block;
}

inline void StoreSlot(std::byte* at, void* block) { std::memcpy(at, &block, sizeof block); }

inline std::int32_t LoadCount(const void* block) {
    std::int32_t count;
    std::memcpy(&count, block, sizeof count);
    return count;
}

/// A block of `size` bytes, or null.
inline std::byte* NewBlock(std::int64_t size) {
    if (size <= 0 || size > std::numeric_limits<std::int32_t>::max()) return nullptr;
    void* block = nullptr;
    if (BridgeAllocator::Allocate(static_cast<std::int32_t>(size), &block) <= 0) return nullptr;
    return static_cast<std::byte*>(block);
}

/// Writes a part at `at`; a block part that fails leaves a 0 slot.
template <Supported T>
bool WritePart(const T& value, std::byte* at) {
    if constexpr (kInline<T>) {
        return Bridge<T>::Write(value, at);
    } else {
        void* block = Bridge<T>::Write(value);
        StoreSlot(at, block);
        return block != nullptr;
    }
}

/// Reads a part at `at`. A 0 slot gives T's empty value and succeeds.
template <Supported T>
bool ReadPart(const std::byte* at, T& value) {
    if constexpr (kInline<T>) {
        return Bridge<T>::Read(at, value);
    } else {
        void* block = LoadSlot(at);
        if (!block) {
            value = T();
            return true;
        }
        return Bridge<T>::Read(block, value);
    }
}

/// Frees what a part points to, without reading it.
template <Supported T>
void DiscardPart(const std::byte* at) {
    if constexpr (kBlock<T>) {
        if (void* block = LoadSlot(at)) Bridge<T>::Discard(block);
    }
}

template <BridgePrimitive T>
struct Bridge<T> {
    static constexpr bool kInline = true;
    static constexpr bool kBlock = false;
    static constexpr std::int32_t kSize = sizeof(T);

    static bool Write(T value, std::byte* at) {
        ByteConverter::ConvertObjectToBytes(value, at);
        return true;
    }
    static bool Read(const std::byte* at, T& value) {
        value = ByteConverter::ConvertBytesToPrimitiveObject<T>(at);
        return true;
    }
};

template <class T>
    requires std::is_enum_v<T>
struct Bridge<T> {
    using Underlying = std::underlying_type_t<T>;
    static constexpr bool kInline = true;
    static constexpr bool kBlock = false;
    static constexpr std::int32_t kSize = sizeof(Underlying);

    static bool Write(T value, std::byte* at) { return Bridge<Underlying>::Write(static_cast<Underlying>(value), at); }
    static bool Read(const std::byte* at, T& value) {
        value = static_cast<T>(ByteConverter::ConvertBytesToPrimitiveObject<Underlying>(at));
        return true;
    }
};

/// A handle object crosses as its int32 handle; a null one as 0, which reads back as null. A handle that already has
/// a live wrapper reads as that wrapper. A handle that names an object of another kind is logged and fails the read
/// as null.
template <Handle T>
struct Bridge<T> {
    static constexpr bool kInline = true;
    static constexpr bool kBlock = false;
    static constexpr std::int32_t kSize = 4;

    static bool Write(const T& value, std::byte* at) {
        const std::int32_t handle = value ? value->GetHandle() : 0;
        ByteConverter::ConvertObjectToBytes(handle, at);
        return value != nullptr;
    }
    static bool Read(const std::byte* at, T& value) {
        // Thrown from the middle of a block, the failure would leave the blocks after this part unfreed, and the
        // caller could not tell which of them its reader had freed already.
        try {
            value = ObjectStore::GetOrCreate<typename T::element_type>(
                ByteConverter::ConvertBytesToPrimitiveObject<std::int32_t>(at));
            return true;
        } catch (const runtime::CastError& error) {
            runtime::LogException(error);
            value = nullptr;
            return false;
        }
    }
};

template <>
struct Bridge<std::string> {
    static constexpr bool kInline = false;
    static constexpr bool kBlock = true;

    static void* Write(const std::string& text) {
        if (text.size() > std::numeric_limits<std::int32_t>::max() - 4U) return nullptr;
        const auto count = static_cast<std::int32_t>(text.size());
        std::byte* block = NewBlock(4 + static_cast<std::int64_t>(count));
        if (!block) return nullptr;
        std::memcpy(block, &count, 4);
        std::memcpy(block + 4, text.data(), text.size());
        return block;
    }
    /// A negative count fails.
    static bool Read(void* block, std::string& text) {
        const auto count = LoadCount(block);
        if (count >= 0) text.assign(static_cast<const char*>(block) + 4, static_cast<std::size_t>(count));
        BridgeAllocator::Deallocate(block);
        return count >= 0;
    }
    static void Discard(void* block) { BridgeAllocator::Deallocate(block); }
};

/// A byte array: its bytes alone. An empty one cannot be written, since a block has at least one byte.
template <>
struct Bridge<std::vector<std::uint8_t>> {
    static constexpr bool kInline = false;
    static constexpr bool kBlock = true;

    static void* Write(const std::vector<std::uint8_t>& bytes) {
        std::byte* block = NewBlock(static_cast<std::int64_t>(bytes.size()));
        if (block) std::memcpy(block, bytes.data(), bytes.size());
        return block;
    }
    /// Its size is not in the block; see MarshalUtility::ReadByteArrayFromBridge.
    static bool Read(void* block, std::vector<std::uint8_t>& bytes) {
        BridgeAllocator::Deallocate(block);
        bytes.clear();
        return false;
    }
    static void Discard(void* block) { BridgeAllocator::Deallocate(block); }
};

template <Record T>
struct Bridge<T> {
    static constexpr bool kInline = false;
    static constexpr bool kBlock = true;

    static void* Write(const T& record) { return record.Serialize(); }
    static bool Read(void* block, T& record) {
        record = T();
        record.Deserialize(block);
        BridgeAllocator::Deallocate(block);
        return true;
    }
    static void Discard(void* block) { T::Discard(block); }
};

/// What may be absent: writing an absent value fails.
template <class Nullable, class T>
struct NullableBridge {
    static constexpr bool kInline = false;
    static constexpr bool kBlock = true;

    static void* Write(const Nullable& value) { return value ? Bridge<T>::Write(*value) : nullptr; }
    static bool Read(void* block, Nullable& value) {
        T read;
        if (!Bridge<T>::Read(block, read)) {
            value = Nullable();
            return false;
        }
        value = std::move(read);
        return true;
    }
    static void Discard(void* block) { Bridge<T>::Discard(block); }
};

template <class T>
    requires kBlock<T>
struct Bridge<std::optional<T>> : NullableBridge<std::optional<T>, T> {};

template <Record T>
struct Bridge<Box<T>> : NullableBridge<Box<T>, T> {};

/// A count and one part for each item, in the order of enumeration.
template <class Items, class Item>
struct ItemsBridge {
    static constexpr bool kInline = false;
    static constexpr bool kBlock = true;
    static constexpr std::int32_t kPart = PartSize<Item>();

    static void* Write(const Items& items) {
        const auto count = static_cast<std::int64_t>(items.size());
        if (count > (std::numeric_limits<std::int32_t>::max() - 4) / kPart) return nullptr;
        std::byte* block = NewBlock(4 + count * kPart);
        if (!block) return nullptr;
        const auto stored = static_cast<std::int32_t>(count);
        std::memcpy(block, &stored, 4);
        std::int64_t written = 0;
        for (const auto& item : items) {
            if (!WritePart<Item>(item, block + 4 + written * kPart)) {
                DiscardParts(block, written);
                return nullptr;
            }
            ++written;
        }
        return block;
    }

    static bool Read(void* block, Items& items) {
        const auto* bytes = static_cast<const std::byte*>(block);
        const std::int32_t count = LoadCount(block);
        Builders::CollectionBuilder<Item, Items> builder;
        builder.Reserve(count);
        for (std::int32_t i = 0; i < count; ++i) {
            Item item;
            if (!ReadPart<Item>(bytes + 4 + static_cast<std::int64_t>(i) * kPart, item) ||
                !builder.Add(std::move(item))) {
                DiscardParts(block, count, i + 1);
                items = Items();
                return false;
            }
        }
        BridgeAllocator::Deallocate(block);
        items = std::move(builder).Build();
        return true;
    }

    static void Discard(void* block) { DiscardParts(block, LoadCount(block)); }

    /// Frees the parts from `first` up to `count`, then the block.
    static void DiscardParts(void* block, std::int64_t count, std::int64_t first = 0) {
        const auto* bytes = static_cast<const std::byte*>(block);
        for (auto i = first; i < count; ++i) DiscardPart<Item>(bytes + 4 + i * kPart);
        BridgeAllocator::Deallocate(block);
    }
};

template <class Item>
    requires Supported<Item> && (!std::is_same_v<Item, std::uint8_t>)
struct Bridge<std::vector<Item>> : ItemsBridge<std::vector<Item>, Item> {};

/// Sets ignore a repeated item.
template <class Item>
    requires Supported<Item>
struct Bridge<std::set<Item>> : ItemsBridge<std::set<Item>, Item> {};

/// A count and, for each pair, the key part followed by the value part. A repeated key fails the read.
template <class Map, class Key, class Value>
struct PairsBridge {
    static constexpr bool kInline = false;
    static constexpr bool kBlock = true;
    static constexpr std::int32_t kKeyPart = PartSize<Key>();
    static constexpr std::int32_t kPart = kKeyPart + PartSize<Value>();

    static void* Write(const Map& map) {
        const auto count = static_cast<std::int64_t>(map.size());
        if (count > (std::numeric_limits<std::int32_t>::max() - 4) / kPart) return nullptr;
        std::byte* block = NewBlock(4 + count * kPart);
        if (!block) return nullptr;
        const auto stored = static_cast<std::int32_t>(count);
        std::memcpy(block, &stored, 4);
        std::int64_t written = 0;
        for (const auto& [key, value] : map) {
            std::byte* at = block + 4 + written * kPart;
            if (!WritePart<Key>(key, at)) {
                DiscardPairs(block, written);
                return nullptr;
            }
            if (!WritePart<Value>(value, at + kKeyPart)) {
                DiscardPart<Key>(at);
                DiscardPairs(block, written);
                return nullptr;
            }
            ++written;
        }
        return block;
    }

    static bool Read(void* block, Map& map) {
        const auto* bytes = static_cast<const std::byte*>(block);
        const std::int32_t count = LoadCount(block);
        Builders::CollectionBuilder<std::pair<Key, Value>, Map> builder;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::byte* at = bytes + 4 + static_cast<std::int64_t>(i) * kPart;
            std::pair<Key, Value> pair;
            if (!ReadPart<Key>(at, pair.first)) {
                DiscardPart<Value>(at + kKeyPart);
                return Fail(block, count, i + 1, map);
            }
            if (!ReadPart<Value>(at + kKeyPart, pair.second) || !builder.Add(std::move(pair))) {
                return Fail(block, count, i + 1, map);
            }
        }
        BridgeAllocator::Deallocate(block);
        map = std::move(builder).Build();
        return true;
    }

    static void Discard(void* block) { DiscardPairs(block, LoadCount(block)); }

    static bool Fail(void* block, std::int64_t count, std::int64_t first, Map& map) {
        DiscardPairs(block, count, first);
        map = Map();
        return false;
    }

    static void DiscardPairs(void* block, std::int64_t count, std::int64_t first = 0) {
        const auto* bytes = static_cast<const std::byte*>(block);
        for (auto i = first; i < count; ++i) {
            DiscardPart<Key>(bytes + 4 + i * kPart);
            DiscardPart<Value>(bytes + 4 + i * kPart + kKeyPart);
        }
        BridgeAllocator::Deallocate(block);
    }
};

template <class Key, class Value>
    requires Supported<Key> && Supported<Value>
struct Bridge<std::map<Key, Value>> : PairsBridge<std::map<Key, Value>, Key, Value> {};

template <class Key, class Value>
    requires Supported<Key> && Supported<Value>
struct Bridge<MultiValueDictionary<Key, Value>> : PairsBridge<MultiValueDictionary<Key, Value>, Key, std::set<Value>> {
};

/// Frees a block of T and all that it points to, without reading it.
template <class T>
void Discard(void* block) {
    if constexpr (kBlock<T>) {
        if (block) Bridge<T>::Discard(block);
    }
}

}  // namespace bridge

/// Writes and reads values as bridge blocks, by their declared type.
class MarshalUtility {
public:
    using IHandle = Utilities::IHandle;
    using ISerializable = Utilities::ISerializable;

    static constexpr std::int32_t InvalidHandle = 0;

    /// An inline value goes to the address that `output` holds, which stays as it is, and fails if it holds none; a
    /// block value's new block, or a raw pointer's value, goes into `output`. On failure `output` is 0 and the result
    /// false; a null handle object writes 0 and gives false.
    template <class T>
    static bool WriteToBridge(const T& value, void*& output) {
        if constexpr (std::is_same_v<T, void*>) {
            output = value;
            return true;
        } else if constexpr (bridge::kInline<T>) {
            // Without a destination there is nowhere to write.
            if (output && bridge::Bridge<T>::Write(value, static_cast<std::byte*>(output))) return true;
            if constexpr (!bridge::Handle<T>) output = nullptr;
            return false;
        } else {
            static_assert(bridge::kBlock<T>, "This type does not cross the bridge.");
            output = bridge::Bridge<T>::Write(value);
            return output != nullptr;
        }
    }

    /// An inline value is read at `input`; a block value from the block `input`, which is freed with every block that
    /// it points to. A null `input` gives T's empty value and false.
    template <class T>
    static bool ReadFromBridge(void* input, T& value) {
        if constexpr (std::is_same_v<T, void*>) {
            value = input;
            return input != nullptr;
        } else {
            static_assert(bridge::Supported<T>, "This type does not cross the bridge.");
            if (!input) {
                value = T();
                return false;
            }
            if constexpr (bridge::kInline<T>) {
                return bridge::Bridge<T>::Read(static_cast<const std::byte*>(input), value);
            } else {
                return bridge::Bridge<T>::Read(input, value);
            }
        }
    }

    /// The block of a block value, or null on failure.
    template <class T>
        requires bridge::kBlock<T>
    [[nodiscard]] static void* Serialize(const T& value) {
        return bridge::Bridge<T>::Write(value);
    }

    /// The value of a block, which is freed; T's empty value for a null block or a failed read.
    template <class T>
        requires bridge::kBlock<T>
    [[nodiscard]] static T Deserialize(void* block) {
        T value{};
        if (!ReadFromBridge(block, value)) return T{};
        return value;
    }

    /// Frees a block of T with all that it points to, unread.
    template <class T>
    static void Discard(void* block) {
        bridge::Discard<T>(block);
    }

    /// The inline size of T: 8 for what crosses as a block. Handle objects, byte arrays and anything else log a
    /// warning and give -1.
    template <class T>
    [[nodiscard]] static std::int32_t SizeOf() {
        if constexpr (std::is_same_v<T, void*>) {
            return 8;
        } else if constexpr (bridge::kInline<T> && !bridge::Handle<T>) {
            return bridge::Bridge<T>::kSize;
        } else if constexpr (bridge::kBlock<T> && !std::is_same_v<T, std::vector<std::uint8_t>>) {
            return bridge::kSlot;
        } else {
            WarnUnhandled(typeid(T));
            return -1;
        }
    }

    [[nodiscard]] static std::int32_t GetHandle(const IHandle* object) { return object ? object->GetHandle() : 0; }
    template <class T>
    [[nodiscard]] static std::int32_t GetHandle(const std::shared_ptr<T>& object) {
        return GetHandle(static_cast<const IHandle*>(object.get()));
    }

    /// Copies `size` bytes of `block` into `bytes` and frees the block.
    static bool ReadByteArrayFromBridge(void* block, std::uint32_t size, std::vector<std::uint8_t>& bytes);

private:
    static void WarnUnhandled(const std::type_info& type);
};

}  // namespace Ostra::Foundation::Utilities
