#pragma once

#include <optional>
#include <string>

#include "publisher_sdk/json/json_stringer.h"
#include "runtime/value.h"

namespace Brae::Json {

/// A value that writes its members, each with its key, into an object that is opened and closed for it.
class ISerializableJsonObject : public virtual runtime::Castable {
public:
    virtual void WriteObject(JsonStringer& json) const = 0;
};

/// A value that writes its whole entry itself.
class ISerializableJson : public virtual runtime::Castable {
public:
    virtual void Write(JsonStringer& json, JsonKey key) const = 0;
};

/// Writes any value by its kind, for the publisher's libraries and plug-ins.
///
/// An enumeration is written as its member's name; an error, held as `std::exception_ptr`, as {"t": type, "m":
/// message}; any other object as its text. It is an ArgumentError to pass a collection that is neither a list nor a
/// map with text keys, or one that contains itself.
namespace JsonUtil {

[[nodiscard]] std::string ToJson(const runtime::Value& val);
[[nodiscard]] std::string ToJson(const runtime::ValueMap& val);

/// None, not the text "null", for an absent value.
[[nodiscard]] std::optional<std::string> ToJsonIfPresent(const runtime::Value& val);
[[nodiscard]] std::optional<std::string> ToJsonIfPresent(const std::optional<runtime::ValueMap>& val);

JsonStringer& KeyValue(JsonStringer& json, JsonKey key, const runtime::Value& val);

/// An entry without a key.
JsonStringer& Value(JsonStringer& json, const runtime::Value& val);

/// Writes nothing for an absent value.
JsonStringer& OptionalKeyValue(JsonStringer& json, JsonKey key, const runtime::Value& val);

}  // namespace JsonUtil
}  // namespace Brae::Json
