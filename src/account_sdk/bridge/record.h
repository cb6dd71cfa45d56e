#pragma once

#include <cstring>
#include <tuple>

#include "account_sdk/bridge/marshal.h"

namespace Ostra::Foundation::Utilities {

/// A bridge record whose block is its fields in order, with nothing between them. `Self` lists them once, and the
/// block's size, writing, reading and freeing follow from that list:
///
///     struct Timestamp : Record<Timestamp> {
///         std::int64_t seconds = 0;
///         std::uint32_t nanosecond = 0;
///         static constexpr auto Fields() { return std::tuple(&Timestamp::seconds, &Timestamp::nanosecond); }
///         bool operator==(const Timestamp&) const = default;
///     };
///
/// A record without fields writes a null block and reads nothing. When its block cannot be allocated, Serialize
/// writes nothing and gives null. A field that cannot be written leaves a 0 slot.
template <class Self>
class Record : public ISerializable {
public:
    /// The block's size in bytes.
    static constexpr std::int32_t BlockSize() {
        return std::apply([](auto... fields) { return (0 + ... + bridge::PartSize<FieldType<decltype(fields)>>()); },
                          Self::Fields());
    }

    void Deserialize(void* block) override {
        if (!block) return;
        auto* at = static_cast<const std::byte*>(block);
        std::apply(
            [&](auto... fields) {
                ((bridge::ReadPart(at, static_cast<Self&>(*this).*fields),
                  at += bridge::PartSize<FieldType<decltype(fields)>>()),
                 ...);
            },
            Self::Fields());
    }

    [[nodiscard]] void* Serialize() const override {
        if constexpr (BlockSize() == 0) {
            return nullptr;
        } else {
            std::byte* block = bridge::NewBlock(BlockSize());
            if (!block) return nullptr;
            std::memset(block, 0, BlockSize());
            auto* at = block;
            std::apply(
                [&](auto... fields) {
                    ((bridge::WritePart(static_cast<const Self&>(*this).*fields, at),
                      at += bridge::PartSize<FieldType<decltype(fields)>>()),
                     ...);
                },
                Self::Fields());
            return block;
        }
    }

    /// Frees a block of this record with every block that it points to.
    static void Discard(void* block) {
        if (!block) return;
        auto* at = static_cast<const std::byte*>(block);
        std::apply(
            [&](auto... fields) {
                ((bridge::DiscardPart<FieldType<decltype(fields)>>(at),
                  at += bridge::PartSize<FieldType<decltype(fields)>>()),
                 ...);
            },
            Self::Fields());
        BridgeAllocator::Deallocate(block);
    }

    bool operator==(const Record& /*other*/) const { return true; }

private:
    template <class Member>
    struct FieldOf;
    template <class Field, class Owner>
    struct FieldOf<Field Owner::*> {
        using Type = Field;
    };
    template <class Member>
    using FieldType = typename FieldOf<Member>::Type;
};

}  // namespace Ostra::Foundation::Utilities
