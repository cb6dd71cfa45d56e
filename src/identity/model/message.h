#pragma once

#include <concepts>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "account_sdk/bridge/marshal.h"

/// Identity messages: the requests, responses and records of the identity service, as plain data.
///
/// A message is an aggregate struct with one field per slot, every field nullable and null until set, and no other
/// state: no defaults, no checks, no text form. Messages are never logged, since they carry passwords and tokens. A
/// value is whatever text the caller or the service gives; nothing here reads it.
///
/// Its block is one 8-byte slot per field, in declaration order, each the address of the field's own block or 0 for
/// null; a message without fields is the null block. Null and empty differ both ways: an empty text or list crosses
/// as a block whose count is 0. A list of messages may hold null elements, which cannot be written: such a list, like
/// any field that cannot be written, crosses as 0. A zero slot inside a list of texts reads as the empty text, one
/// inside a list of messages as a null element, and a map block that repeats a key reads as a null map.
///
/// Each family header lists its messages once in a table, `M(Name, (Kind, field)...)`, from which the struct, its
/// slot list and its three block operations derive; the operations are compiled in the family's source file only.
/// Messages have no shared state: one thread at a time may touch an instance.
namespace ostra::lumoid::grpc::model {

/// A string slot.
using Text = std::optional<std::string>;
/// A list of strings.
using Texts = std::optional<std::vector<std::string>>;
/// A message slot.
template <class Record>
using Message = std::optional<Record>;
/// A list of messages of one class; an element may be null.
template <class Record>
using List = std::optional<std::vector<std::optional<Record>>>;
/// A map from string to string, kept sorted by key.
using TextMap = std::optional<std::map<std::string, std::string>>;

/// The fields of a message, as member pointers in slot order.
template <auto... Fields>
struct SlotList {
    static constexpr std::size_t kCount = sizeof...(Fields);
};

namespace detail {
template <class Owner, class Visit, auto... Fields>
constexpr void VisitSlotList(Owner& message, Visit& visit, SlotList<Fields...> /*slots*/) {
    (visit(message.*Fields), ...);
}
}  // namespace detail

/// Calls `visit` with each field of `message`, in slot order.
template <class Owner, class Visit>
constexpr void VisitSlots(Owner& message, Visit&& visit) {
    detail::VisitSlotList(message, visit, std::remove_const_t<Owner>::Slots());
}

/// How many slots a message has.
template <class Owner>
constexpr std::size_t kSlotCount = decltype(Owner::Slots())::kCount;

/// What every message class is; the marshaller writes and reads these as blocks.
template <class T>
concept MessageClass = requires(const T& message, T& target, void* block) {
    typename T::IdentityMessageTag;
    { message.Serialize() } -> std::same_as<void*>;
    target.Deserialize(block);
    T::Discard(block);
};

}  // namespace ostra::lumoid::grpc::model

namespace Ostra::Foundation::Utilities::bridge {

template <ostra::lumoid::grpc::model::MessageClass T>
struct Bridge<T> {
    static constexpr bool kInline = false;
    static constexpr bool kBlock = true;

    static void* Write(const T& message) { return message.Serialize(); }
    /// Deserialize sets every field, so nothing of what `message` held stays.
    static bool Read(void* block, T& message) {
        message.Deserialize(block);
        BridgeAllocator::Deallocate(block);
        return true;
    }
    static void Discard(void* block) { T::Discard(block); }
};

}  // namespace Ostra::Foundation::Utilities::bridge

// The members and operations of a message whose slots are the (Kind, field) pairs that follow its name:
//
//     struct PidUri {
//         IDENTITY_SLOTS(PidUri, (Text, pidUri))
//     };
//
// `Slots()` gives the fields' member pointers in slot order. `Serialize` gives a new block tree, or 0 for a message
// without fields or when its block cannot be allocated; `Deserialize` fills every field from a block and frees what
// the slots point to, but not the block itself; `Discard` frees a block tree unread.
#define IDENTITY_SLOTS(Name, ...)                                                                           \
    IDENTITY_FOR_EACH(IDENTITY_SLOT_MEMBER, Name, __VA_ARGS__)                                              \
    using IdentityMessageTag = void;                                                                        \
    static constexpr auto Slots() {                                                                         \
        return ::ostra::lumoid::grpc::model::SlotList<IDENTITY_FOR_EACH_JOINED(IDENTITY_SLOT_POINTER, Name, \
                                                                               __VA_ARGS__)>();             \
    }                                                                                                       \
    [[nodiscard]] void* Serialize() const;                                                                  \
    void Deserialize(void* block);                                                                          \
    static void Discard(void* block);

/// A table row as a struct. A row comes after those of the messages that its slots hold.
#define IDENTITY_DECLARE_MESSAGE(Name, ...) \
    struct Name {                           \
        IDENTITY_SLOTS(Name, __VA_ARGS__)   \
    };

#define IDENTITY_SLOT_MEMBER(Name, slot) IDENTITY_SLOT_MEMBER_ slot
#define IDENTITY_SLOT_MEMBER_(Kind, field) Kind field;
#define IDENTITY_SLOT_POINTER(Name, slot) IDENTITY_SLOT_POINTER_(Name, IDENTITY_SLOT_FIELD_ slot)
#define IDENTITY_SLOT_POINTER_(Name, field) IDENTITY_SLOT_POINTER__(Name, field)
#define IDENTITY_SLOT_POINTER__(Name, field) &Name::field
#define IDENTITY_SLOT_FIELD_(Kind, field) field

// Applies macro(Name, item) to each item, up to 64 of them.
#define IDENTITY_FOR_EACH(macro, Name, ...) \
    __VA_OPT__(IDENTITY_EXPAND(IDENTITY_FOR_EACH_STEP(macro, Name, __VA_ARGS__)))
#define IDENTITY_FOR_EACH_STEP(macro, Name, item, ...) \
    macro(Name, item) __VA_OPT__(IDENTITY_FOR_EACH_AGAIN IDENTITY_PARENS(macro, Name, __VA_ARGS__))
#define IDENTITY_FOR_EACH_AGAIN() IDENTITY_FOR_EACH_STEP
// The same, with a comma between the items.
#define IDENTITY_FOR_EACH_JOINED(macro, Name, ...) \
    __VA_OPT__(IDENTITY_EXPAND(IDENTITY_FOR_EACH_JOINED_STEP(macro, Name, __VA_ARGS__)))
#define IDENTITY_FOR_EACH_JOINED_STEP(macro, Name, item, ...) \
    macro(Name, item) __VA_OPT__(, IDENTITY_FOR_EACH_JOINED_AGAIN IDENTITY_PARENS(macro, Name, __VA_ARGS__))
#define IDENTITY_FOR_EACH_JOINED_AGAIN() IDENTITY_FOR_EACH_JOINED_STEP
#define IDENTITY_PARENS ()
#define IDENTITY_EXPAND(...) IDENTITY_EXPAND3(IDENTITY_EXPAND3(IDENTITY_EXPAND3(IDENTITY_EXPAND3(__VA_ARGS__))))
#define IDENTITY_EXPAND3(...) IDENTITY_EXPAND2(IDENTITY_EXPAND2(IDENTITY_EXPAND2(IDENTITY_EXPAND2(__VA_ARGS__))))
#define IDENTITY_EXPAND2(...) IDENTITY_EXPAND1(IDENTITY_EXPAND1(IDENTITY_EXPAND1(IDENTITY_EXPAND1(__VA_ARGS__))))
#define IDENTITY_EXPAND1(...) __VA_ARGS__
