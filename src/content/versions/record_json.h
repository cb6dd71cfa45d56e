#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/json.h"

/// What the readers of the version file and of the manifests share; for their source files only.
namespace zorn::asset {

/// Reads the fields of a JSON object, moving texts out of it. An absent or null field leaves its target as it is; one
/// of the wrong type or out of range is a FormatError.
class RecordReader {
public:
    explicit RecordReader(runtime::Json& object) : mObject(object) {
        if (!object.is_object()) throw runtime::FormatError("A record is not a JSON object.");
    }

    template <class T>
    RecordReader& operator()(std::string_view name, T& target) {
        const auto field = mObject.find(name);
        if (field != mObject.end() && !field->is_null() && !Read(*field, target)) {
            throw runtime::FormatError(fmt::format("The field \"{}\" has a value that it cannot take.", name));
        }
        return *this;
    }

private:
    static bool Read(runtime::Json& json, std::string& text) {
        if (json.is_string()) text = std::move(json.get_ref<std::string&>());
        return json.is_string();
    }

    static bool Read(runtime::Json& json, bool& flag) {
        if (json.is_boolean()) flag = json.get<bool>();
        return json.is_boolean();
    }

    template <std::integral T>
    static bool Read(runtime::Json& json, T& number) {
        const auto take = [&number](auto value) {
            number = static_cast<T>(value);
            return std::in_range<T>(value);
        };
        if (json.is_number_unsigned()) return take(json.get<std::uint64_t>());
        return json.is_number_integer() && take(json.get<std::int64_t>());
    }

    template <class T>
    static bool Read(runtime::Json& json, std::vector<T>& list) {
        if (!json.is_array()) return false;
        list.assign(json.size(), T());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!Read(json[i], list[i])) return false;
        }
        return true;
    }

    template <class T>
        requires std::is_class_v<T>
    static bool Read(runtime::Json& json, T& record) {
        RecordReader reader(json);
        T::Fields(record, reader);
        return true;
    }

    runtime::Json& mObject;
};

/// Writes the fields that RecordReader reads, in their order.
class RecordWriter {
public:
    template <class T>
    RecordWriter& operator()(std::string_view name, const T& value) {
        mObject[std::string(name)] = Write(value);
        return *this;
    }

    template <class T>
    static runtime::Json Write(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
            return value;
        } else if constexpr (std::ranges::range<T>) {
            auto list = runtime::Json::array();
            for (const auto& item : value) list.push_back(Write(item));
            return list;
        } else {
            RecordWriter writer;
            T::Fields(value, writer);
            return std::move(writer.mObject);
        }
    }

private:
    runtime::Json mObject = runtime::Json::object();
};

/// Fills `record` from a whole file's text. Throws FormatError.
template <class T>
void ReadRecord(std::string_view text, T& record) {
    auto json = runtime::ParseJson(text);
    RecordReader reader(json);
    T::Fields(record, reader);
}

/// Throws FormatError for a name that would lead out of the folder that it is joined to.
inline void CheckFileName(std::string_view name) {
    if (!runtime::IsSafeName(name)) throw runtime::FormatError(fmt::format("\"{}\" is not a safe file name.", name));
}

/// Adds to a total of sizes. Throws FormatError for a negative size and for a total beyond any real content.
inline void CountSize(std::int64_t& total, std::int64_t size) {
    // Far below the integer's limit, so that sums over many files' totals are safe as well.
    constexpr std::int64_t kLargestTotal = std::int64_t{1} << 48;
    if (size < 0 || size > kLargestTotal - total)
        throw runtime::FormatError(fmt::format("{} is not a file's size.", size));
    total += size;
}

}  // namespace zorn::asset
