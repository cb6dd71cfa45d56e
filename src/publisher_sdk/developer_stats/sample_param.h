#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace QuillStats {

/// One event record. Its text is a line of the log, and goes to the collector as it is.
class SampleParam {
public:
    SampleParam() = default;
    SampleParam(std::string eventName, runtime::ValueMap dataFields, runtime::ValueMap extFields);

    /// See updateSampleParam.
    explicit SampleParam(std::string_view info) { updateSampleParam(info); }

    /// "step", the data fields, and "ext" as a JSON text.
    [[nodiscard]] runtime::ValueMap getSendMap() const;

    /// The record's text. Throws FormatError if a data field has no JSON form.
    [[nodiscard]] std::string dataDictionaryToString() const;

    /// The ext fields as JSON; none if one of them has no JSON form.
    [[nodiscard]] std::optional<std::string> extDataDictionaryToHashTable() const;

    /// Null if there is no such field.
    [[nodiscard]] runtime::Value getExtDictionaryValue(std::string_view key) const;
    void addExtDictionary(std::string_view key, runtime::Value value) { ext.Set(key, std::move(value)); }

    void clearSampleParam() { *this = {}; }

    /// Adds the fields of a record's text. A fault in it goes to the debug log and leaves what was read before.
    void updateSampleParam(std::string_view info);

    /// The event's name.
    std::string action;
    /// The record's top-level fields.
    runtime::ValueMap data;
    /// The event's parameters, and the library's own fields for each record.
    runtime::ValueMap ext;

private:
    void ReadMember(const std::string& key, const runtime::Value& value);
};

}  // namespace QuillStats
