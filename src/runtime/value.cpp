#include "runtime/value.h"

#include <fmt/format.h>

#include "runtime/numbers.h"
#include "runtime/type_name.h"
#include "runtime/types.h"

namespace runtime {
namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

template <class T>
concept Number = std::is_arithmetic_v<T> && !detail::OneOf<T, bool, char32_t>;

std::string NameOf(const std::type_info& id) {
    if (id == typeid(void)) return "null";
    if (id == typeid(ValueList)) return "list";
    if (id == typeid(ValueMap)) return "map";
    const auto* type = TypeOf(id);
    return type ? type->FullName() : FullTypeName(id);
}

}  // namespace

std::string EnumValue::Name() const {
    if (const auto* described = TypeOf(*type)) {
        for (const auto& enumerator : described->Enumerators()) {
            if (enumerator.number == number) return enumerator.name;
        }
    }
    return std::to_string(number);
}

Value::Kind Value::GetKind() const {
    const auto* instance = Peek<Instance>();
    return instance && !instance->IsAlive() ? Kind::Null : static_cast<Kind>(mStorage.index());
}

const std::type_info& Value::TypeId() const {
    if (IsNull()) return typeid(void);
    return *std::visit(Overloaded{[](const EnumValue& member) { return member.type; },
                                  [](const Instance& instance) { return &instance.TypeId(); },
                                  []<class T>(const std::shared_ptr<T>&) { return &typeid(T); },
                                  []<class T>(const T&) { return &typeid(T); }},
                       mStorage);
}

ValueList* Value::List() const {
    const auto* list = Peek<std::shared_ptr<ValueList>>();
    return list ? list->get() : nullptr;
}

ValueMap* Value::Map() const {
    const auto* map = Peek<std::shared_ptr<ValueMap>>();
    return map ? map->get() : nullptr;
}

std::string Value::ToString(std::string_view format) const {
    if (IsNull()) return {};
    return std::visit(
        Overloaded{[](const std::string& text) { return text; },
                   [](bool flag) { return std::string(flag ? "True" : "False"); },
                   [](char32_t character) { return FromCodePoints({&character, 1}); },
                   [&]<Number T>(const T& number) { return FormatNumber(number, format); },
                   [&](const Decimal& number) { return FormatExact(number.ToString(), std::nullopt, format); },
                   [](const EnumValue& member) { return member.Name(); },
                   [&](DateTime time) { return format.empty() ? FormatDateTime(time) : FormatDateTime(time, format); },
                   [&]<class T>(const T&) { return NameOf(TypeId()); }},
        mStorage);
}

bool Value::Equals(const Value& other) const { return mStorage == other.mStorage || (IsNull() && other.IsNull()); }

void Value::ThrowCast(const std::type_info& wanted) const {
    throw CastError(fmt::format("Unable to cast {} to {}.", NameOf(TypeId()), NameOf(wanted)));
}

std::optional<__int128_t> detail::WholeNumberOf(const Value& value) {
    using Whole = std::optional<__int128_t>;
    return std::visit(Overloaded{[]<Number T>(const T& number) -> Whole {
                                     const auto real = static_cast<double>(number);
                                     if (!(std::abs(real) <= 0x1p64) || std::trunc(real) != real) return std::nullopt;
                                     return static_cast<__int128_t>(number);
                                 },
                                 [](const Decimal& number) -> Whole {
                                     return number == number.Truncate() ? number.ToInt64() : std::nullopt;
                                 },
                                 []<class T>(const T&) -> Whole { return std::nullopt; }},
                      value.Stored());
}

std::optional<double> detail::RealNumberOf(const Value& value) {
    using Real = std::optional<double>;
    return std::visit(Overloaded{[]<Number T>(const T& number) -> Real { return static_cast<double>(number); },
                                 [](const Decimal& number) -> Real { return number.ToDouble(); },
                                 []<class T>(const T&) -> Real { return std::nullopt; }},
                      value.Stored());
}

std::optional<std::int64_t> detail::EnumNumberOf(const Value& value, const std::type_info& type,
                                                 Conversion conversion) {
    if (const auto* member = value.Peek<EnumValue>(); member && *member->type == type) return member->number;
    if (conversion == Conversion::Exact) return std::nullopt;

    const auto* name = value.Peek<std::string>();
    const auto* described = TypeOf(type);
    if (!name || !described) return value.TryAs<std::int64_t>(conversion);
    for (const auto& enumerator : described->Enumerators()) {
        if (enumerator.name == *name) return enumerator.number;
    }
    return std::nullopt;
}

bool detail::FillRecord(const Value& record, const ValueMap& members) {
    const auto* type = TypeOf(record.TypeId());
    if (!type) return false;
    for (const auto& [name, value] : members) type->Set(record, name, value);
    return true;
}

}  // namespace runtime

std::size_t std::hash<runtime::Value>::operator()(const runtime::Value& value) const {
    using namespace runtime;
    return std::visit(
        Overloaded{[](const Decimal& number) { return std::hash<double>()(number.ToDouble()); },
                   [](const EnumValue& member) { return static_cast<std::size_t>(member.number); },
                   [](DateTime time) { return static_cast<std::size_t>(time.time_since_epoch().count()); },
                   [](const Instance& instance) { return std::hash<const void*>()(instance.Address()); },
                   []<class T>(const T& held) { return std::hash<T>()(held); }},
        value.Stored());
}
