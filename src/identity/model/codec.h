#pragma once

#include <cstddef>
#include <tuple>

#include "account_sdk/bridge/marshal.h"
#include "identity/model/message.h"

/// The block operations of the messages, derived from their slot lists. Only the families' source files include
/// this: everyone else calls the operations that IDENTITY_DEFINE_MESSAGE compiles there.
namespace ostra::lumoid::grpc::model::codec {

namespace bridge = Ostra::Foundation::Utilities::bridge;

template <class Owner>
constexpr std::size_t kSlotCount = std::tuple_size_v<decltype(Owner::Slots())>;

template <class Owner>
void* Serialize(const Owner& message) {
    if constexpr (kSlotCount<Owner> == 0) {
        return nullptr;
    } else {
        std::byte* block = bridge::NewBlock(static_cast<std::int64_t>(kSlotCount<Owner>) * bridge::kSlot);
        if (!block) return nullptr;
        std::byte* at = block;
        std::apply([&](auto... fields) { ((bridge::WritePart(message.*fields, at), at += bridge::kSlot), ...); },
                   Owner::Slots());
        return block;
    }
}

template <class Owner>
void Deserialize(Owner& message, void* block) {
    if (!block) return;
    const auto* at = static_cast<const std::byte*>(block);
    std::apply([&](auto... fields) { ((bridge::ReadPart(at, message.*fields), at += bridge::kSlot), ...); },
               Owner::Slots());
}

template <class Field, class Owner>
void DiscardSlot(Field Owner::* /*field*/, const std::byte* at) {
    bridge::DiscardPart<Field>(at);
}

template <class Owner>
void Discard(void* block) {
    if (!block) return;
    const auto* at = static_cast<const std::byte*>(block);
    std::apply([&](auto... fields) { ((DiscardSlot(fields, at), at += bridge::kSlot), ...); }, Owner::Slots());
    Ostra::Foundation::Utilities::BridgeAllocator::Deallocate(block);
}

}  // namespace ostra::lumoid::grpc::model::codec

/// The three block operations of one message.
#define IDENTITY_DEFINE_MESSAGE(Name, ...)                                                                  \
    void* Name::Serialize() const { return ::ostra::lumoid::grpc::model::codec::Serialize(*this); }         \
    void Name::Deserialize(void* block) { ::ostra::lumoid::grpc::model::codec::Deserialize(*this, block); } \
    void Name::Discard(void* block) { ::ostra::lumoid::grpc::model::codec::Discard<Name>(block); }
