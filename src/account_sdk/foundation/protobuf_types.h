#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "account_sdk/bridge/record.h"

/// Mirrors of the protocol-buffers well-known types, as bridge records for the scripts. Each field is a public
/// member; the two one-of records keep their case and write only the member it selects.
namespace ostra::foundation::protobuf {

using Ostra::Foundation::Utilities::Box;
using Ostra::Foundation::Utilities::ISerializable;
using Ostra::Foundation::Utilities::Record;
using Text = std::optional<std::string>;

/// A record whose one field is `_value` of type T.
template <class Self, class T>
struct Wrapper : Record<Self> {
    T _value{};

    static constexpr auto Fields() { return std::tuple(&Self::_value); }
    bool operator==(const Wrapper&) const = default;
};

struct BoolValue : Wrapper<BoolValue, bool> {};
struct Int32Value : Wrapper<Int32Value, std::int32_t> {};
struct UInt32Value : Wrapper<UInt32Value, std::uint32_t> {};
struct Int64Value : Wrapper<Int64Value, std::int64_t> {};
struct UInt64Value : Wrapper<UInt64Value, std::uint64_t> {};
struct FloatValue : Wrapper<FloatValue, float> {};
struct DoubleValue : Wrapper<DoubleValue, double> {};
struct StringValue : Wrapper<StringValue, Text> {};
/// The bytes are held as a text.
struct BytesValue : Wrapper<BytesValue, Text> {};

struct Any : Record<Any> {
    Text typeUrl;
    Text _value;

    static constexpr auto Fields() { return std::tuple(&Any::typeUrl, &Any::_value); }
    bool operator==(const Any&) const = default;
};

struct Duration : Record<Duration> {
    std::int64_t seconds = 0;
    std::int32_t nanos = 0;

    static constexpr auto Fields() { return std::tuple(&Duration::seconds, &Duration::nanos); }
    bool operator==(const Duration&) const = default;
};

struct Timestamp : Record<Timestamp> {
    std::int64_t seconds = 0;
    std::int32_t nanos = 0;

    static constexpr auto Fields() { return std::tuple(&Timestamp::seconds, &Timestamp::nanos); }
    bool operator==(const Timestamp&) const = default;
};

struct Empty : Record<Empty> {
    static constexpr auto Fields() { return std::tuple(); }
    bool operator==(const Empty&) const = default;
};

enum class NullValue : std::int32_t { NULL_VALUE = 0 };

struct Struct;
struct ListValue;

/// One value of a dynamic structure: nothing, null, a number, a text, a boolean, a structure or a list. Its block
/// is the int32 case and then the selected member alone, 4 to 12 bytes.
struct Value : ISerializable {
    enum class KindCase : std::int32_t {
        kNotSet = 0,
        kNullValue = 1,
        kNumberValue = 2,
        kStringValue = 3,
        kBoolValue = 4,
        kStructValue = 5,
        kListValue = 6,
    };

    KindCase kindCase = KindCase::kNotSet;
    NullValue nullValue = NullValue::NULL_VALUE;
    double numberValue = 0;
    Text stringValue;
    bool boolValue = false;
    Box<Struct> structValue;
    Box<ListValue> listValue;

    // Each setter clears the other members first; a getter gives its member whatever the case.
    [[nodiscard]] NullValue getNullValue() const { return nullValue; }
    void setNullValue(NullValue value);
    [[nodiscard]] bool hasNullValue() const { return kindCase == KindCase::kNullValue; }
    [[nodiscard]] double getNumberValue() const { return numberValue; }
    void setNumberValue(double value);
    [[nodiscard]] bool hasNumberValue() const { return kindCase == KindCase::kNumberValue; }
    [[nodiscard]] const Text& getStringValue() const { return stringValue; }
    void setStringValue(Text value);
    [[nodiscard]] bool hasStringValue() const { return kindCase == KindCase::kStringValue; }
    [[nodiscard]] bool getBoolValue() const { return boolValue; }
    void setBoolValue(bool value);
    [[nodiscard]] bool hasBoolValue() const { return kindCase == KindCase::kBoolValue; }
    [[nodiscard]] const Box<Struct>& getStructValue() const { return structValue; }
    void setStructValue(Box<Struct> value);
    [[nodiscard]] bool hasStructValue() const { return kindCase == KindCase::kStructValue; }
    [[nodiscard]] const Box<ListValue>& getListValue() const { return listValue; }
    void setListValue(Box<ListValue> value);
    [[nodiscard]] bool hasListValue() const { return kindCase == KindCase::kListValue; }
    /// Clears every member and the case.
    void clearKindFields();

    /// Reads the case, then only the member that it selects; the others keep their values.
    void Deserialize(void* block) override;
    [[nodiscard]] void* Serialize() const override;
    static void Discard(void* block);

    bool operator==(const Value& other) const;
};

struct ListValue : Record<ListValue> {
    /// A zero slot in the list reads as an absent value.
    std::optional<std::vector<std::optional<Value>>> values;

    static constexpr auto Fields() { return std::tuple(&ListValue::values); }
    bool operator==(const ListValue&) const = default;
};

struct Struct : Record<Struct> {
    /// One entry of `fields`, as a record of its own.
    struct FieldsEntry : Record<FieldsEntry> {
        Text key;
        std::optional<Value> _value;

        static constexpr auto Fields() { return std::tuple(&FieldsEntry::key, &FieldsEntry::_value); }
        bool operator==(const FieldsEntry&) const = default;
    };

    std::optional<std::map<std::string, Value>> fields;

    static constexpr auto Fields() { return std::tuple(&Struct::fields); }
    bool operator==(const Struct&) const = default;
};

}  // namespace ostra::foundation::protobuf

namespace ostra::foundation::rpc {

/// The outcome of a remote call.
struct Status : Ostra::Foundation::Utilities::Record<Status> {
    std::int32_t code = 0;
    std::optional<std::string> message;
    std::optional<std::vector<std::optional<protobuf::Any>>> details;

    static constexpr auto Fields() { return std::tuple(&Status::code, &Status::message, &Status::details); }
    bool operator==(const Status&) const = default;
};

}  // namespace ostra::foundation::rpc

namespace ostra::foundation {

/// The base of generated messages: no fields, a null block.
struct ProtobufMessage : Ostra::Foundation::Utilities::Record<ProtobufMessage> {
    static constexpr auto Fields() { return std::tuple(); }
    bool operator==(const ProtobufMessage&) const = default;
};

}  // namespace ostra::foundation
