#pragma once

#include <cstddef>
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

/// Most slots are texts; each is read straight into its field.
inline void ReadText(const std::byte* at, Text& field) {
    void* block = bridge::LoadSlot(at);
    if (!block) {
        field.reset();
        return;
    }
    if (!field) field.emplace();
    if (!bridge::Bridge<std::string>::Read(block, *field)) field.reset();
}

template <class Owner>
void Deserialize(Owner& message, void* block) {
    if (!block) return;
    const auto* at = static_cast<const std::byte*>(block);
    VisitSlots(message, [&](auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, Text>) {
            ReadText(at, field);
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
