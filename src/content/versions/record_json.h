#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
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

struct RecordKind;

/// Where a JSON value goes, which is one field of a record or one element of a list; nowhere for a null kind.
struct RecordSlot {
    const RecordKind* kind = nullptr;
    void* object = nullptr;
    /// Whether null leaves it as it is; in a list a null is a wrong value.
    bool nullable = false;
};

/// How values are stored into one type of target. Each store returns false for a value that the type cannot take;
/// `clear` and `add` are a list's and `find` a record's, and null for other kinds.
struct RecordKind {
    bool (*text)(void* object, std::string& value);
    bool (*flag)(void* object, bool value);
    bool (*integer)(void* object, std::int64_t value);
    bool (*natural)(void* object, std::uint64_t value);
    void (*clear)(void* object);
    /// Appends an element and gives its slot.
    RecordSlot (*add)(void* object);
    /// The slot of the field with that name and its position among the fields, or -1 for a name that it lacks.
    int (*find)(void* object, std::string_view name, RecordSlot& slot);
};

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

/// The kind of `T`: a text, a flag, an integer, a list of these or of records, or a record with `Fields`.
template <class T>
class RecordKindOf {
    static constexpr bool kIsRecord = std::is_class_v<T> && !kIsList<T> && !std::same_as<T, std::string>;

    static bool Text(void* object, std::string& value) {
        if constexpr (std::same_as<T, std::string>) *static_cast<T*>(object) = std::move(value);
        return std::same_as<T, std::string>;
    }

    static bool Flag(void* object, bool value) {
        if constexpr (std::same_as<T, bool>) *static_cast<T*>(object) = value;
        return std::same_as<T, bool>;
    }

    template <class Number>
    static bool Integer(void* object, Number value) {
        if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            *static_cast<T*>(object) = static_cast<T>(value);
            return std::in_range<T>(value);
        } else {
            return false;
        }
    }

    static void Clear(void* object) {
        if constexpr (kIsList<T>) static_cast<T*>(object)->clear();
    }

    static RecordSlot Add(void* object) {
        if constexpr (kIsList<T>) {
            return {&RecordKindOf<typename T::value_type>::kKind, &static_cast<T*>(object)->emplace_back(), false};
        } else {
            return {};
        }
    }

    static int Find(void* object, std::string_view name, RecordSlot& slot) {
        if constexpr (kIsRecord) {
            FieldSearch search{name, slot};
            T::Fields(*static_cast<T*>(object), search);
            return search.found;
        } else {
            return -1;
        }
    }

    struct FieldSearch {
        std::string_view name;
        RecordSlot& slot;
        int position = 0;
        int found = -1;

        template <class Field>
        FieldSearch& operator()(std::string_view field, Field& target) {
            if (found < 0 && field == name) {
                slot = {&RecordKindOf<Field>::kKind, &target, true};
                found = position;
            }
            ++position;
            return *this;
        }
    };

public:
    static constexpr RecordKind kKind{Text,
                                      Flag,
                                      Integer<std::int64_t>,
                                      Integer<std::uint64_t>,
                                      kIsList<T> ? Clear : nullptr,
                                      kIsList<T> ? Add : nullptr,
                                      kIsRecord ? Find : nullptr};
};

/// Stores the values of a JSON text into a record as they are read, by the rules of RecordReader but without the
/// document. It stops at the first value that those rules would refuse, at a field given twice in one object, which
/// the document reader takes at its last value, and at nesting that the document reader refuses.
class RecordEvents final : public runtime::JsonEvents {
public:
    explicit RecordEvents(RecordSlot record) : mRoot(record) { mLevels.reserve(8); }

    bool null() override;
    bool boolean(bool value) override;
    bool number_integer(number_integer_t value) override;
    bool number_unsigned(number_unsigned_t value) override;
    bool number_float(number_float_t value, const string_t& text) override;
    bool string(string_t& value) override;
    bool start_object(std::size_t size) override;
    bool key(string_t& name) override;
    bool end_object() override;
    bool start_array(std::size_t size) override;
    bool end_array() override;

private:
    /// An open object or array, and where its contents go.
    struct Level {
        RecordSlot into;
        bool list = false;
        /// The positions of the fields met so far, of a record's object.
        std::uint64_t seen = 0;
    };

    RecordSlot Next();
    bool Open(bool list);

    RecordSlot mRoot;
    RecordSlot mField;
    std::vector<Level> mLevels;
};

/// Fills `record` from a whole file's text. Throws FormatError.
template <class T>
void ReadRecord(std::string_view text, T& record) {
    // Most texts are read as they stream by. Those that the events stop at are read again from the document, so that
    // every text, however odd, gives the document's result and error.
    const T before = record;
    RecordEvents events({&RecordKindOf<T>::kKind, &record, false});
    if (runtime::ReadJson(text, events)) return;
    record = before;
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
