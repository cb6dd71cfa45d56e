/*
 * Writes a runtime::Value of whatever kind as JSON into one JsonStringer. KeyValue picks the form
 * by kind; WriteList and WriteMap come back to it for each element, so nested data is written by
 * recursion. The key is optional throughout: list elements and the root pass std::nullopt, and so
 * take the same path as keyed entries.
 */
#include "publisher_sdk/json/json_util.h"

#include <exception>

#include "runtime/bytes.h"
#include "runtime/errors.h"
#include "runtime/type_name.h"

namespace Brae::Json {
namespace {

template <class List>
JsonStringer& WriteList(JsonStringer& json, JsonKey key, const List& list) {
    json.KeyArray(key);
    for (const auto& element : list) JsonUtil::Value(json, element);
    return json.EndArray();
}

JsonStringer& WriteMap(JsonStringer& json, JsonKey key, const runtime::ValueMap& map) {
    json.KeyObject(key);
    for (const auto& [name, value] : map) JsonUtil::KeyValue(json, name, value);
    return json.EndObject();
}

// The error behind an exception_ptr can be reached only by throwing it again, so it is rethrown
// and caught on the spot. A null pointer must be handled first, since rethrowing it is undefined.
JsonStringer& WriteError(JsonStringer& json, JsonKey key, const std::exception_ptr& thrown) {
    if (!thrown) return json.KeyNull(key);
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        // The typeid of a reference gives the dynamic type, so a derived error is named as itself,
        // not as std::exception.
        json.KeyObject(key).KeyValue("t", runtime::ShortTypeName(typeid(error)));
        if (*error.what() != '\0') json.KeyValue("m", error.what());
        return json.EndObject();
    }
}

// The order of the tests matters: a type that writes itself comes before the general forms, and
// text is the last resort.
JsonStringer& WriteObject(JsonStringer& json, JsonKey key, const runtime::Value& val) {
    if (const auto* entry = val.Object<ISerializableJson>()) {
        // The key is handed over as it is, so Write must deal with it; WriteObject below finds its
        // object already open.
        entry->Write(json, key);
        return json;
    }
    if (const auto* object = val.Object<ISerializableJsonObject>()) {
        object->WriteObject(json.KeyObject(key));
        return json.EndObject();
    }
    if (const auto* error = val.Object<std::exception_ptr>()) return WriteError(json, key, *error);
    // Bytes become an array with one entry for each byte, not hex or Base64 text.
    if (const auto* bytes = val.Object<runtime::Bytes>()) return WriteList(json, key, *bytes);
    // Without this test a collection would pass as a plain object and be written as its text.
    if (val.Peek<runtime::Instance>()->IsCollection()) {
        throw runtime::ArgumentError("Unsupported enumarable value type " + runtime::FullTypeName(val.TypeId()));
    }
    return json.KeyValue(key, val.ToString());
}

}  // namespace

JsonStringer& JsonUtil::KeyValue(JsonStringer& json, JsonKey key, const runtime::Value& val) {
    using Kind = runtime::Value::Kind;
    switch (val.GetKind()) {
        case Kind::Null: return json.KeyNull(key);
        case Kind::Text: return json.KeyValue(key, val.As<std::string_view>());
        case Kind::Boolean: return json.KeyValue(key, val.As<bool>());
        // Values above 9223372036854775807 do not fit the std::int64_t of the default case.
        case Kind::UInt64: return json.KeyValue(key, val.As<std::uint64_t>());
        case Kind::Float:
        case Kind::Double: return json.KeyValue(key, val.To<double>());
        case Kind::Decimal: return json.KeyValue(key, val.As<runtime::Decimal>());
        case Kind::Character:
        case Kind::Enumeration:
        case Kind::DateTime: return json.KeyValue(key, val.ToString());
        case Kind::List: return WriteList(json, key, *val.List());
        case Kind::Map: return WriteMap(json, key, *val.Map());
        case Kind::Object: return WriteObject(json, key, val);
        default: return json.KeyValue(key, val.To<std::int64_t>());
    }
}

JsonStringer& JsonUtil::Value(JsonStringer& json, const runtime::Value& val) {
    return KeyValue(json, std::nullopt, val);
}

JsonStringer& JsonUtil::OptionalKeyValue(JsonStringer& json, JsonKey key, const runtime::Value& val) {
    return val.IsNull() ? json : KeyValue(json, key, val);
}

std::string JsonUtil::ToJson(const runtime::Value& val) {
    JsonStringer json;
    return Value(json, val).ToString();
}

std::string JsonUtil::ToJson(const runtime::ValueMap& val) {
    JsonStringer json;
    return WriteMap(json, std::nullopt, val).ToString();
}

std::optional<std::string> JsonUtil::ToJsonIfPresent(const runtime::Value& val) {
    return val.IsNull() ? std::nullopt : std::optional(ToJson(val));
}

std::optional<std::string> JsonUtil::ToJsonIfPresent(const std::optional<runtime::ValueMap>& val) {
    // An empty map counts as present and gives an empty object.
    return val ? std::optional(ToJson(*val)) : std::nullopt;
}

}  // namespace Brae::Json
