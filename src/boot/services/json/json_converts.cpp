#include "boot/services/json/json_converts.h"

#include "engine/math/values.h"
#include "runtime/errors.h"
#include "runtime/json.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace Game::JsonConverts {
namespace {

/// Deeper than any record that configuration holds, and shallow enough for the stack.
constexpr int kDeepest = 64;

template <class T>
struct Components;

template <>
struct Components<engine::Vector2> {
    static constexpr std::size_t kCount = 2;
    static std::vector<float> Of(const engine::Vector2& v) { return {v.x, v.y}; }
    static engine::Vector2 From(const std::vector<float>& c) { return {c[0], c[1]}; }
};
template <>
struct Components<engine::Vector3> {
    static constexpr std::size_t kCount = 3;
    static std::vector<float> Of(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
    static engine::Vector3 From(const std::vector<float>& c) { return {c[0], c[1], c[2]}; }
};
template <>
struct Components<engine::Quaternion> {
    static constexpr std::size_t kCount = 4;
    static std::vector<float> Of(const engine::Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
    static engine::Quaternion From(const std::vector<float>& c) { return {c[3], c[0], c[1], c[2]}; }
};
template <>
struct Components<engine::Color> {
    static constexpr std::size_t kCount = 4;
    static std::vector<float> Of(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }
    static engine::Color From(const std::vector<float>& c) { return {c[0], c[1], c[2], c[3]}; }
};

const Json& Text(const Json& json) {
    if (!json.is_string()) throw runtime::FormatError("Expected a text of components, not " + json.dump() + ".");
    return json;
}

const Json& List(const Json& json) {
    if (!json.is_array()) throw runtime::FormatError("Expected a list, not " + json.dump() + ".");
    return json;
}

const Json& Object(const Json& json) {
    if (!json.is_object()) throw runtime::FormatError("Expected an object, not " + json.dump() + ".");
    return json;
}

/// Every data member that an instance of `type` has, bases first.
void CollectMembers(const runtime::Type& type, std::vector<const runtime::Member*>& members) {
    if (const auto* base = type.Base()) CollectMembers(*base, members);
    for (const auto& member : type.OwnMembers()) {
        const bool isData =
            member.kind == runtime::Member::Kind::Field || member.kind == runtime::Member::Kind::Property;
        if (isData && !member.isStatic && member.access == runtime::Access::Public) members.push_back(&member);
    }
}

Json Write(const runtime::Value& value, int depth) {
    if (depth > kDeepest) throw runtime::ArgumentError("The value nests too deeply to be written as JSON.");
    using Kind = runtime::Value::Kind;
    switch (value.GetKind()) {
        case Kind::Null: return nullptr;
        case Kind::Text: return *value.Peek<std::string>();
        case Kind::Boolean: return value.As<bool>();
        case Kind::Float:
        case Kind::Double: return value.To<double>();
        case Kind::UInt64: return value.As<std::uint64_t>();
        case Kind::List: {
            auto list = Json::array();
            for (const auto& item : *value.List()) list.push_back(Write(item, depth + 1));
            return list;
        }
        case Kind::Map: {
            auto object = Json::object();
            for (const auto& [key, item] : *value.Map()) object[key] = Write(item, depth + 1);
            return object;
        }
        case Kind::Object: {
            const auto* type = runtime::TypeOf(value.TypeId());
            if (type == nullptr) throw runtime::ArgumentError("An object of an unregistered type cannot be written.");
            std::vector<const runtime::Member*> members;
            CollectMembers(*type, members);
            auto object = Json::object();
            for (const auto* member : members) object[member->name] = Write(member->Invoke(value), depth + 1);
            return object;
        }
        default:
            if (value.IsInteger()) return value.To<std::int64_t>();
            if (value.GetKind() == Kind::Enumeration) return value.Peek<runtime::EnumValue>()->number;
            throw runtime::ArgumentError("A value of this kind has no JSON form: " + value.ToString());
    }
}

runtime::Value Read(const Json& json, int depth) {
    if (depth > kDeepest) throw runtime::FormatError("The JSON nests too deeply to be read.");
    switch (json.type()) {
        case Json::value_t::boolean: return json.get<bool>();
        case Json::value_t::number_integer: return json.get<std::int64_t>();
        case Json::value_t::number_unsigned: return json.get<std::uint64_t>();
        case Json::value_t::number_float: return json.get<double>();
        case Json::value_t::string: return json.get<std::string>();
        case Json::value_t::array: {
            auto list = std::make_shared<runtime::ValueList>();
            for (const auto& item : json) list->push_back(Read(item, depth + 1));
            return runtime::Value::Of(std::move(list));
        }
        case Json::value_t::object: {
            auto map = std::make_shared<runtime::ValueMap>();
            for (const auto& [key, item] : json.items()) map->Add(key, Read(item, depth + 1));
            return runtime::Value::Of(std::move(map));
        }
        default: return nullptr;
    }
}

}  // namespace

Json ToJson(const runtime::Value& value) { return Write(value, 0); }

runtime::Value FromJson(const Json& json) { return Read(json, 0); }

runtime::Value ReadObject(const Json& json, const runtime::Type& type) {
    auto object = type.Construct();
    for (const auto& [key, item] : Object(json).items()) type.Set(object, key, FromJson(item));
    return object;
}

template <class T>
std::string ValueConverter<T>::Write(const T& value) {
    std::string text;
    for (const float component : Components<T>::Of(value)) {
        if (!text.empty()) text += ',';
        text += runtime::FormatNumber(component);
    }
    return text;
}

template <class T>
T ValueConverter<T>::Read(const Json& json) {
    const auto parts = runtime::Split(Text(json).template get_ref<const std::string&>(), ',');
    if (parts.size() < Components<T>::kCount) {
        throw runtime::FormatError("Too few components in \"" + json.template get<std::string>() + "\".");
    }
    std::vector<float> components;
    for (std::size_t i = 0; i < Components<T>::kCount; ++i) components.push_back(runtime::Parse<float>(parts[i]));
    return Components<T>::From(components);
}

template <class T>
void ValueConverter<T>::WriteJson(Json& writer, const runtime::Value& value) const {
    writer = Write(value.As<T>());
}

template <class T>
Json ValueListConverter<T>::Write(const std::vector<T>& values) {
    auto list = Json::array();
    for (const auto& value : values) list.push_back(ValueConverter<T>::Write(value));
    return list;
}

template <class T>
std::vector<T> ValueListConverter<T>::Read(const Json& json) {
    std::vector<T> values;
    for (const auto& item : List(json)) values.push_back(ValueConverter<T>::Read(item));
    return values;
}

template <class T>
void ValueListConverter<T>::WriteJson(Json& writer, const runtime::Value& value) const {
    writer = Write(value.As<std::vector<T>>(runtime::Conversion::Lenient));
}

template class ValueConverter<engine::Vector2>;
template class ValueConverter<engine::Vector3>;
template class ValueConverter<engine::Quaternion>;
template class ValueConverter<engine::Color>;
template class ValueListConverter<engine::Vector2>;
template class ValueListConverter<engine::Vector3>;
template class ValueListConverter<engine::Quaternion>;
template class ValueListConverter<engine::Color>;

std::string PolyNaming::NameOf(const runtime::Value& object) const {
    const auto* type = runtime::TypeOf(object.TypeId());
    if (object.GetKind() != runtime::Value::Kind::Object || type == nullptr) {
        throw runtime::CastError("Only objects of registered types are written with their type's name.");
    }
    return nameSpace.empty() ? type->FullName() : std::string(type->Name());
}

const runtime::Type& PolyNaming::Resolve(const std::string& name) const {
    const auto fullName = nameSpace.empty() ? name : nameSpace + "." + name;
    const auto* type = runtime::FindType(fullName);
    if (type == nullptr) throw runtime::KeyError("No type is named " + fullName + ".");
    return *type;
}

void PolyConverter::WriteJson(Json& writer, const runtime::Value& value) const {
    writer = Json::object({{NameOf(value), ToJson(value)}});
}

runtime::Value PolyConverter::ReadJson(const Json& reader, const std::type_info& /*objectType*/) const {
    const auto& object = Object(reader);
    if (object.empty()) return nullptr;
    const auto first = object.items().begin();
    return ReadObject(first.value(), Resolve(first.key()));
}

namespace detail {

void WritePolyList(Json& writer, const runtime::Value& list, const PolyNaming& naming) {
    const auto* items = list.List();
    if (items == nullptr) throw runtime::CastError("A polymorphic list is written from a list.");
    auto object = Json::object();
    for (const auto& item : *items) {
        auto name = naming.NameOf(item);
        if (object.contains(name)) {
            throw runtime::ArgumentError("A property with the name '" + name + "' already exists.");
        }
        object[std::move(name)] = ToJson(item);
    }
    writer = std::move(object);
}

runtime::ValueList ReadPolyList(const Json& json, const PolyNaming& naming, bool (*isElement)(const runtime::Value&)) {
    runtime::ValueList list;
    for (const auto& [name, item] : Object(json).items()) {
        auto element = ReadObject(item, naming.Resolve(name));
        if (!isElement(element)) throw runtime::CastError(name + " is not a type that this list holds.");
        list.push_back(std::move(element));
    }
    return list;
}

}  // namespace detail
}  // namespace Game::JsonConverts
