#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "identity/model/message.h"

/// Messages with every slot set, and their comparison; messages themselves have neither.
namespace support {

namespace model = ostra::lumoid::grpc::model;

/// Whether a slot holds one message.
template <class T>
struct IsNested : std::false_type {};
template <model::MessageClass T>
struct IsNested<std::optional<T>> : std::true_type {};

/// Fills every slot of `message` with values that no other slot of the tree has: texts, two-element lists, two-entry
/// maps, and nested messages filled in turn, to the bottom of the tree. No message holds itself, however deep down,
/// so the tree ends; the deepest have five levels.
template <class Message>
void Fill(Message& message, int& counter);

template <class Field>
void FillField(Field& field, int& counter) {
    const auto next = [&] { return "v" + std::to_string(counter++); };
    if constexpr (std::is_same_v<Field, model::Text>) {
        field = next();
    } else if constexpr (std::is_same_v<Field, model::Texts>) {
        field = {{next(), next()}};
    } else if constexpr (std::is_same_v<Field, model::TextMap>) {
        field = {{{next(), next()}, {next(), next()}}};
    } else if constexpr (IsNested<Field>::value) {
        typename Field::value_type nested{};
        Fill(nested, counter);
        field = std::move(nested);
    } else {
        field.emplace();
        for (int i = 0; i < 2; ++i) {
            typename Field::value_type::value_type::value_type element{};
            Fill(element, counter);
            field->emplace_back(std::move(element));
        }
    }
}

template <class Message>
void Fill(Message& message, int& counter) {
    model::VisitSlots(message, [&](auto& field) { FillField(field, counter); });
}

template <class Message>
[[nodiscard]] Message Filled() {
    static int counter = 0;
    Message message{};
    Fill(message, counter);
    return message;
}

template <class Message>
[[nodiscard]] bool Same(const Message& a, const Message& b);

template <class Field>
bool SameField(const Field& a, const Field& b) {
    if constexpr (IsNested<Field>::value) {
        return (!a && !b) || (a && b && Same(*a, *b));
    } else if constexpr (requires { a->front()->Serialize(); }) {
        if (a.has_value() != b.has_value()) return false;
        if (!a) return true;
        if (a->size() != b->size()) return false;
        for (std::size_t i = 0; i < a->size(); ++i) {
            if (!SameField((*a)[i], (*b)[i])) return false;
        }
        return true;
    } else {
        return a == b;
    }
}

template <class Message, auto... Fields>
bool SameSlots(const Message& a, const Message& b, model::SlotList<Fields...> /*slots*/) {
    return (true && ... && SameField(a.*Fields, b.*Fields));
}

/// Whether every slot of the two trees holds the same, null and empty told apart.
template <class Message>
bool Same(const Message& a, const Message& b) {
    return SameSlots(a, b, Message::Slots());
}

template <class Message>
constexpr std::size_t kSlots = model::kSlotCount<Message>;

}  // namespace support
