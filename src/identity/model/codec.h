#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "account_sdk/bridge/marshal.h"
#include "identity/model/message.h"

/// The block operations of the messages, derived from their slot lists. Only the families' source files include
/// this: everyone else calls the operations that IDENTITY_DEFINE_MESSAGE compiles there.
namespace ostra::lumoid::grpc::model::codec {

namespace bridge = Ostra::Foundation::Utilities::bridge;

template <class Owner>
void* Serialize(const Owner& message) {
    if constexpr (kSlotCount<Owner> == 0) {
        return nullptr;
    } else {
        std::byte* block = bridge::NewBlock(static_cast<std::int64_t>(kSlotCount<Owner>) * bridge::kSlot);
        if (!block) return nullptr;
        std::byte* at = block;
        VisitSlots(message, [&](const auto& field) {
            bridge::WritePart(field, at);
            at += bridge::kSlot;
        });
        return block;
    }
}

/// A text or a nested message is read straight into its field, where it stays.
template <class Value>
void ReadInPlace(const std::byte* at, std::optional<Value>& field) {
    void* block = bridge::LoadSlot(at);
    if (!block) {
        field.reset();
        return;
    }
    if (!field) field.emplace();
    if (!bridge::Bridge<Value>::Read(block, *field)) field.reset();
}

template <class Field>
struct IsList : std::false_type {};
template <class Record>
struct IsList<List<Record>> : std::true_type {};

/// A list of messages is read element by element into the list, where each stays. A zero slot is a null element.
template <class Record>
void ReadList(const std::byte* at, List<Record>& field) {
    void* block = bridge::LoadSlot(at);
    if (!block) {
        field.reset();
        return;
    }
    const std::int32_t count = bridge::LoadCount(block);
    auto& elements = field.emplace();
    // The count comes from the native side; the reservation does not trust it beyond a sane size.
    elements.reserve(static_cast<std::size_t>(std::clamp(count, 0, 1 << 16)));
    const auto* slots = static_cast<const std::byte*>(block) + 4;
    for (std::int32_t i = 0; i < count; ++i) {
        void* element = bridge::LoadSlot(slots + static_cast<std::ptrdiff_t>(i) * bridge::kSlot);
        auto& read = elements.emplace_back();
        if (element) bridge::Bridge<Record>::Read(element, read.emplace());
    }
    Ostra::Foundation::Utilities::BridgeAllocator::Deallocate(block);
}

template <class Owner>
void Deserialize(Owner& message, void* block) {
    if (!block) return;
    const auto* at = static_cast<const std::byte*>(block);
    VisitSlots(message, [&](auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, Text> || MessageClass<typename Field::value_type>) {
            ReadInPlace(at, field);
        } else if constexpr (IsList<Field>::value) {
            ReadList(at, field);
        } else {
            bridge::ReadPart(at, field);
        }
        at += bridge::kSlot;
    });
}

template <class Owner, auto... Fields>
void DiscardSlots(const std::byte* at, SlotList<Fields...> /*slots*/) {
    ((bridge::DiscardPart<std::remove_cvref_t<decltype(std::declval<Owner&>().*Fields)>>(at), at += bridge::kSlot),
     ...);
}

template <class Owner>
void Discard(void* block) {
    if (!block) return;
    DiscardSlots<Owner>(static_cast<const std::byte*>(block), Owner::Slots());
    Ostra::Foundation::Utilities::BridgeAllocator::Deallocate(block);
}

}  // namespace ostra::lumoid::grpc::model::codec

/// The three block operations of one message.
#define IDENTITY_DEFINE_MESSAGE(Name, ...)                                                                  \
    void* Name::Serialize() const { return ::ostra::lumoid::grpc::model::codec::Serialize(*this); }         \
    void Name::Deserialize(void* block) { ::ostra::lumoid::grpc::model::codec::Deserialize(*this, block); } \
    void Name::Discard(void* block) { ::ostra::lumoid::grpc::model::codec::Discard<Name>(block); }
