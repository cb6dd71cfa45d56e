#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/date_time.h"
#include "runtime/decimal.h"
#include "runtime/instance.h"
#include "runtime/slot_map.h"

namespace runtime {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = SlotMap<std::string, Value>;

/// A member of an enumeration.
struct EnumValue {
    /// Its registered name, or else its number.
    [[nodiscard]] std::string Name() const;

    friend bool operator==(const EnumValue& a, const EnumValue& b) {
        return *a.type == *b.type && a.number == b.number;
    }

    const std::type_info* type;
    std::int64_t number;
};

enum class Conversion {
    /// Only what was put in as that type; null, too, if the type has a null.
    Exact,
    /// Also any number that fits, an enumeration from its number or name, a registered record from a map of its fields,
    /// and the type's default from null.
    Lenient,
};

/// How a `T` goes into a Value and comes out of it. A specialisation has
///
///     using Held = ...;  // the type that a Value made from a T reports
///     static Value Box(const T&);
///     static std::optional<T> Unbox(const Value&, Conversion);
template <class T>
struct ValueTraits;

/// A value of any type. Texts and numbers are copied with it; lists, maps and objects are shared between its copies.
///
/// Anything converts to it: a vector becomes a list, a pointer a reference to its object (or null), and any other
/// record an object that holds a copy.
class Value {
public:
    /// In the order of Kind.
    using Storage =
        std::variant<std::monostate, std::string, bool, char32_t, std::int8_t, std::uint8_t, std::int16_t,
                     std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, Decimal,
                     EnumValue, DateTime, std::shared_ptr<ValueList>, std::shared_ptr<ValueMap>, Instance>;

    // clang-format off
    enum class Kind {
        Null, Text, Boolean, Character, Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double,
        Decimal, Enumeration, DateTime, List, Map, Object,
    };
    // clang-format on

    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(text ? Of(std::string(text)) : Value()) {}

    template <class T>
        requires(!std::is_array_v<T> && !std::derived_from<T, Value>)
    Value(T value) : Value(ValueTraits<T>::Box(std::move(value))) {}

    /// Holds one of the Storage types as it is.
    template <class Stored>
    [[nodiscard]] static Value Of(Stored stored) {
        Value value;
        value.mStorage.template emplace<Stored>(std::move(stored));
        return value;
    }

    /// Refers to `object` without copying or owning it; see Instance.
    template <class T>
    [[nodiscard]] static Value Borrow(T& object) {
        return Of(Instance(object));
    }

    /// A reference to a destroyed object is null.
    [[nodiscard]] Kind GetKind() const;
    [[nodiscard]] bool IsNull() const { return GetKind() == Kind::Null; }
    [[nodiscard]] bool IsInteger() const { return GetKind() >= Kind::Int8 && GetKind() <= Kind::UInt64; }
    [[nodiscard]] bool IsNumber() const { return GetKind() >= Kind::Int8 && GetKind() <= Kind::Decimal; }

    /// The run-time type of what is held; `void` for null.
    [[nodiscard]] const std::type_info& TypeId() const;

    /// For `std::visit`.
    [[nodiscard]] const Storage& Stored() const { return mStorage; }

    /// What is held if it is of that Storage type, else null.
    template <class Stored>
    [[nodiscard]] const Stored* Peek() const {
        return std::get_if<Stored>(&mStorage);
    }

    /// The list, map or object itself; null if something else is held.
    [[nodiscard]] ValueList* List() const;
    [[nodiscard]] ValueMap* Map() const;

    template <class T>
    [[nodiscard]] T* Object() const {
        const auto* instance = Peek<Instance>();
        return instance ? instance->TryCast<T>() : nullptr;
    }

    template <class T>
    [[nodiscard]] std::optional<T> TryAs(Conversion conversion = Conversion::Exact) const {
        if constexpr (std::default_initializable<T>) {
            if (conversion == Conversion::Lenient && IsNull()) return std::optional<T>(std::in_place);
        }
        return ValueTraits<T>::Unbox(*this, conversion);
    }

    template <class T>
    [[nodiscard]] bool Is() const {
        return TryAs<T>().has_value();
    }

    /// Throws CastError if the value is no `T`.
    template <class T>
    [[nodiscard]] T As(Conversion conversion = Conversion::Exact) const {
        auto result = TryAs<T>(conversion);
        if (!result) ThrowCast(typeid(T));
        return std::move(*result);
    }

    /// A lenient As.
    template <class T>
    [[nodiscard]] T To() const {
        return As<T>(Conversion::Lenient);
    }

    /// Empty for null, "True" or "False", a number or date by `format`, and the type's name for a list, map or object.
    [[nodiscard]] std::string ToString(std::string_view format = {}) const;

    /// Equal in type and value; lists, maps and objects by identity.
    [[nodiscard]] bool Equals(const Value& other) const;

    template <std::same_as<Value> Other>
    friend bool operator==(const Other& a, const Other& b) {
        return a.Equals(b);
    }

    [[noreturn]] void ThrowCast(const std::type_info& wanted) const;

private:
    Storage mStorage;
};

namespace detail {

/// A whole number that lies within the range of the 64-bit integers.
[[nodiscard]] std::optional<__int128_t> WholeNumberOf(const Value& value);
[[nodiscard]] std::optional<double> RealNumberOf(const Value& value);
[[nodiscard]] std::optional<std::int64_t> EnumNumberOf(const Value& value, const std::type_info& type,
                                                       Conversion conversion);

/// False if the record's type is not registered; throws for a member that it lacks or a value that does not fit.
[[nodiscard]] bool FillRecord(const Value& record, const ValueMap& members);

template <class T>
std::optional<T> Copy(const T* held) {
    return held ? std::optional<T>(*held) : std::nullopt;
}

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

template <class T>
concept Character = OneOf<T, char, char16_t, char32_t>;

}  // namespace detail

/// Any record: held as an object of its own.
template <class T>
struct ValueTraits {
    using Held = T;

    static Value Box(T record) {
        auto copy = std::make_shared<T>(std::move(record));
        return Value::Of(Instance(*copy, copy));
    }

    static std::optional<T> Unbox(const Value& value, Conversion conversion) {
        if constexpr (std::default_initializable<T>) {
            if (conversion == Conversion::Lenient && value.Map()) {
                std::optional<T> record(std::in_place);
                return detail::FillRecord(Value::Borrow(*record), *value.Map()) ? record : std::nullopt;
            }
        }
        return detail::Copy<T>(value.Object<T>());
    }
};

template <>
struct ValueTraits<Value> {
    using Held = Value;
    static std::optional<Value> Unbox(const Value& value, Conversion) {
        return std::optional<Value>(std::in_place, value);
    }
};

template <detail::OneOf<std::string, bool, Decimal, DateTime, EnumValue, Instance> T>
struct ValueTraits<T> {
    using Held = T;
    static Value Box(T value) { return Value::Of(std::move(value)); }
    static std::optional<T> Unbox(const Value& value, Conversion) { return detail::Copy(value.Peek<T>()); }
};

/// What comes out views the value's own text.
template <>
struct ValueTraits<std::string_view> {
    using Held = std::string;
    static Value Box(std::string_view text) { return Value::Of(std::string(text)); }

    static std::optional<std::string_view> Unbox(const Value& value, Conversion) {
        const auto* text = value.Peek<std::string>();
        return text ? std::optional<std::string_view>(*text) : std::nullopt;
    }
};

template <detail::Character T>
struct ValueTraits<T> {
    using Held = char32_t;
    static Value Box(T character) { return Value::Of<char32_t>(static_cast<std::make_unsigned_t<T>>(character)); }

    static std::optional<T> Unbox(const Value& value, Conversion) {
        const auto* character = value.Peek<char32_t>();
        if (!character || *character > std::numeric_limits<std::make_unsigned_t<T>>::max()) return std::nullopt;
        return static_cast<T>(*character);
    }
};

template <class T>
    requires(std::integral<T> && !std::same_as<T, bool> && !detail::Character<T>)
struct ValueTraits<T> {
    // `long long` is as wide as `std::int64_t` but another type.
    using Held =
        std::conditional_t<sizeof(T) < 8, T, std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>;

    static Value Box(T number) { return Value::Of<Held>(number); }

    static std::optional<T> Unbox(const Value& value, Conversion conversion) {
        if (const auto* number = value.Peek<Held>()) return *number;
        const auto whole = conversion == Conversion::Lenient ? detail::WholeNumberOf(value) : std::nullopt;
        if (!whole || *whole < std::numeric_limits<T>::min() || *whole > std::numeric_limits<T>::max())
            return std::nullopt;
        return static_cast<T>(*whole);
    }
};

template <std::floating_point T>
struct ValueTraits<T> {
    using Held = T;
    static Value Box(T number) { return Value::Of(number); }

    static std::optional<T> Unbox(const Value& value, Conversion conversion) {
        if (const auto* number = value.Peek<T>()) return *number;
        const auto real = conversion == Conversion::Lenient ? detail::RealNumberOf(value) : std::nullopt;
        if (!real || (std::isfinite(*real) && std::abs(*real) > std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(*real);
    }
};

template <class T>
    requires std::is_enum_v<T>
struct ValueTraits<T> {
    using Held = T;
    static Value Box(T member) { return Value::Of(EnumValue{&typeid(T), static_cast<std::int64_t>(member)}); }

    static std::optional<T> Unbox(const Value& value, Conversion conversion) {
        const auto number = detail::EnumNumberOf(value, typeid(T), conversion);
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    }
};

/// Bytes are not a list: they stay one object.
template <class Item>
    requires(!std::same_as<Item, std::uint8_t>)
struct ValueTraits<std::vector<Item>> {
    using Held = ValueList;

    static Value Box(std::vector<Item> items) {
        return Value::Of(
            std::make_shared<ValueList>(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())));
    }

    static std::optional<std::vector<Item>> Unbox(const Value& value, Conversion conversion) {
        if (!value.List()) return std::nullopt;
        std::vector<Item> items;
        for (const auto& element : *value.List()) {
            auto item = element.template TryAs<Item>(conversion);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return items;
    }
};

template <class Item>
struct ValueTraits<SlotMap<std::string, Item>> {
    using Held = ValueMap;

    static Value Box(SlotMap<std::string, Item> items) {
        auto map = std::make_shared<ValueMap>();
        for (auto& [key, item] : items) map->Add(key, std::move(item));
        return Value::Of(std::move(map));
    }

    static std::optional<SlotMap<std::string, Item>> Unbox(const Value& value, Conversion conversion) {
        if (!value.Map()) return std::nullopt;
        SlotMap<std::string, Item> items;
        for (const auto& [key, element] : *value.Map()) {
            auto item = element.template TryAs<Item>(conversion);
            if (!item) return std::nullopt;
            items.Add(key, std::move(*item));
        }
        return items;
    }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    using Held = typename ValueTraits<T>::Held;
    static Value Box(std::optional<T> item) { return item ? Value(std::move(*item)) : Value(); }

    static std::optional<std::optional<T>> Unbox(const Value& value, Conversion conversion) {
        if (value.IsNull()) return std::optional<std::optional<T>>(std::in_place);
        auto item = value.TryAs<T>(conversion);
        return item ? std::optional<std::optional<T>>(std::in_place, std::move(item)) : std::nullopt;
    }
};

/// The object is borrowed.
template <class T>
struct ValueTraits<T*> {
    using Held = T;
    static Value Box(T* object) { return object ? Value::Borrow(*object) : Value(); }

    static std::optional<T*> Unbox(const Value& value, Conversion) {
        auto* object = value.Object<T>();
        return object || value.IsNull() ? std::optional(object) : std::nullopt;
    }
};

template <class T>
struct ValueTraits<std::shared_ptr<T>> {
    using Held = T;

    static Value Box(std::shared_ptr<T> object) {
        if (!object) return {};
        if constexpr (detail::OneOf<T, ValueList, ValueMap>) {
            return Value::Of(std::move(object));
        } else {
            return Value::Of(Instance(*object, object));
        }
    }

    static std::optional<std::shared_ptr<T>> Unbox(const Value& value, [[maybe_unused]] Conversion conversion) {
        if (value.IsNull()) return std::shared_ptr<T>();
        if constexpr (detail::OneOf<T, ValueList, ValueMap>) {
            return detail::Copy(value.Peek<std::shared_ptr<T>>());
        } else {
            if constexpr (std::default_initializable<T> && !std::is_const_v<T> && !Mortal<T>) {
                if (conversion == Conversion::Lenient && value.Map()) {
                    auto record = std::make_shared<T>();
                    return detail::FillRecord(record, *value.Map()) ? std::optional(record) : std::nullopt;
                }
            }
            auto* object = value.Object<T>();
            if (!object) return std::nullopt;
            if (const auto& owner = value.Peek<Instance>()->Owner()) return std::shared_ptr<T>(owner, object);
            if constexpr (requires { object->shared_from_this(); }) {
                if (const auto owner = object->weak_from_this().lock()) return std::shared_ptr<T>(owner, object);
            }
            return std::nullopt;
        }
    }
};

}  // namespace runtime

template <>
struct std::hash<runtime::Value> {
    std::size_t operator()(const runtime::Value& value) const;
};
