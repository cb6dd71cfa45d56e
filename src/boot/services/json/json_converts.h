#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "runtime/types.h"
#include "runtime/value.h"

/// Converters that a JSON serialisation applies to single members or calls: engine values as one text of their
/// components ("1,2,3"), and objects whose JSON names their type, so that a base can be read back as the subclass
/// that was written. None is registered for all types; the caller names the one it wants. They throw FormatError for
/// JSON that is not of their form, and CastError for a value of the wrong type; nothing is caught or logged here.
namespace Game::JsonConverts {

using Json = nlohmann::ordered_json;

/// What a serialisation asks of a converter.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    virtual void WriteJson(Json& writer, const runtime::Value& value) const = 0;
    [[nodiscard]] virtual runtime::Value ReadJson(const Json& reader, const std::type_info& objectType) const = 0;
    [[nodiscard]] virtual bool CanConvert(const std::type_info& objectType) const = 0;
};

/// Writes a value as JSON by its kind: a registered record by its public fields and properties, in the order in which
/// its type describes them, bases first. Throws ArgumentError for what JSON cannot hold and for nesting too deep to be
/// data.
[[nodiscard]] Json ToJson(const runtime::Value& value);

/// Reads JSON as plain values: objects become maps, arrays lists.
[[nodiscard]] runtime::Value FromJson(const Json& json);

/// Builds a registered type and sets the members that `json` names. Throws KeyError for a member that it lacks.
[[nodiscard]] runtime::Value ReadObject(const Json& json, const runtime::Type& type);

/// One value as the text of its components: "x,y,z". Defined for 2D and 3D vectors, quaternions and colours.
template <class T>
class ValueConverter : public JsonConverter {
public:
    [[nodiscard]] static std::string Write(const T& value);
    /// Takes the first components of the text; further ones are ignored.
    [[nodiscard]] static T Read(const Json& json);

    void WriteJson(Json& writer, const runtime::Value& value) const override;
    [[nodiscard]] runtime::Value ReadJson(const Json& reader, const std::type_info& /*objectType*/) const override {
        return Read(reader);
    }
    [[nodiscard]] bool CanConvert(const std::type_info& /*objectType*/) const override { return true; }
};

/// A list of values as a JSON array of their texts. Defined for the same types.
template <class T>
class ValueListConverter : public JsonConverter {
public:
    [[nodiscard]] static Json Write(const std::vector<T>& values);
    [[nodiscard]] static std::vector<T> Read(const Json& json);

    void WriteJson(Json& writer, const runtime::Value& value) const override;
    [[nodiscard]] runtime::Value ReadJson(const Json& reader, const std::type_info& /*objectType*/) const override {
        return Read(reader);
    }
    [[nodiscard]] bool CanConvert(const std::type_info& /*objectType*/) const override { return true; }
};

using Vector2Converter = ValueConverter<engine::Vector2>;
using Vector3Converter = ValueConverter<engine::Vector3>;
using QuaternionConverter = ValueConverter<engine::Quaternion>;
using ColorConverter = ValueConverter<engine::Color>;
using ListVector3Converter = ValueListConverter<engine::Vector3>;
using Vector3ArrayConverter = ValueListConverter<engine::Vector3>;
using ListQuaternionConverter = ValueListConverter<engine::Quaternion>;
using ColorArrayConverter = ValueListConverter<engine::Color>;

/// Names objects by their registered type, in full, or without the namespace when one is given to put back on
/// reading.
class PolyNaming {
public:
    PolyNaming() = default;
    explicit PolyNaming(std::string nameSpace) : nameSpace(std::move(nameSpace)) {}

    [[nodiscard]] std::string NameOf(const runtime::Value& object) const;

    /// Throws KeyError for a name that no registered type has.
    [[nodiscard]] const runtime::Type& Resolve(const std::string& name) const;

    std::string nameSpace;
};

/// One object as {"Its.Type": {its members}}.
class PolyConverter : public JsonConverter, public PolyNaming {
public:
    using PolyNaming::PolyNaming;

    void WriteJson(Json& writer, const runtime::Value& value) const override;
    /// Null for an object without properties.
    [[nodiscard]] runtime::Value ReadJson(const Json& reader, const std::type_info& objectType) const override;
    [[nodiscard]] bool CanConvert(const std::type_info& /*objectType*/) const override { return true; }
};

namespace detail {
/// A list of objects, one property per element: a second element of one type is an ArgumentError.
void WritePolyList(Json& writer, const runtime::Value& list, const PolyNaming& naming);
/// The objects, each checked by `isElement`.
[[nodiscard]] runtime::ValueList ReadPolyList(const Json& json, const PolyNaming& naming,
                                              bool (*isElement)(const runtime::Value&));
}  // namespace detail

/// A list of objects that derive from `T` as {"A.Type": {...}, "B.Type": {...}}: at most one of each type. It takes
/// lists of values and of shared `T`s only.
template <class T>
class PolyListConverter : public JsonConverter, public PolyNaming {
public:
    using PolyNaming::PolyNaming;

    void WriteJson(Json& writer, const runtime::Value& value) const override {
        detail::WritePolyList(writer, value, *this);
    }
    [[nodiscard]] runtime::Value ReadJson(const Json& reader, const std::type_info& /*objectType*/) const override {
        return runtime::Value::Of(std::make_shared<runtime::ValueList>(detail::ReadPolyList(
            reader, *this, [](const runtime::Value& item) { return item.Object<T>() != nullptr; })));
    }
    [[nodiscard]] bool CanConvert(const std::type_info& objectType) const override {
        return objectType == typeid(runtime::ValueList) || objectType == typeid(std::vector<std::shared_ptr<T>>);
    }
};

}  // namespace Game::JsonConverts
