#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "publisher_sdk/json/json_node.h"
#include "runtime/slot_map.h"

namespace Brae::Json {

/// A cheap view of one value in a parsed text, or of nothing. It keeps the text's nodes alive, and any thread may read
/// it. A missing key or a value of the wrong kind is never an error: see JsonNode for what the conversions give.
class JsonResult {
public:
    class Iterator;

    /// The view of nothing, which converts as null does.
    static const JsonResult Empty;

    JsonResult() = default;
    JsonResult(std::shared_ptr<const JsonDocument> document, std::int32_t index);

    [[nodiscard]] bool HasValue() const { return mIndex < mEnd; }
    [[nodiscard]] bool IsObject() const { return Node().IsObject(); }
    [[nodiscard]] bool IsString() const { return Node().IsString(); }

    /// The first member of that name, or Empty.
    [[nodiscard]] JsonResult operator[](std::string_view key) const;

    /// The members or elements of a container; 0 for anything else.
    [[nodiscard]] std::int32_t Count() const;

    [[nodiscard]] std::optional<std::string> AsString() const { return Node().AsString(); }
    [[nodiscard]] bool AsBoolean() const { return Node().AsBoolean(); }
    [[nodiscard]] runtime::Decimal AsDecimal() const { return Node().AsDecimal(); }

    /// Without the fraction. Throws RangeError if that does not fit.
    [[nodiscard]] std::int32_t AsInt32() const;

    explicit operator bool() const { return AsBoolean(); }
    explicit operator std::int32_t() const { return AsInt32(); }
    operator std::optional<std::string>() const { return AsString(); }

    /// An object's members; of two with one name the later counts. Empty for anything else.
    [[nodiscard]] runtime::SlotMap<std::string, JsonResult> AsDictionary() const;

    /// As a range, a container gives its members or elements, null gives nothing, and any other value gives itself.
    [[nodiscard]] JsonResult AsEnumerable() const { return *this; }
    [[nodiscard]] Iterator begin() const;
    [[nodiscard]] Iterator end() const;

private:
    [[nodiscard]] const JsonNode& Node() const;
    [[nodiscard]] const JsonNode& NodeAt(std::int32_t index) const { return mNodes->nodes[index]; }

    std::shared_ptr<const JsonDocument> mNodes;
    std::int32_t mIndex = 0;
    std::int32_t mEnd = 0;
};

/// Walks the members or elements of a view. It keeps the parsed text alive as a view does, whether or not the view
/// that it came from is still there; iterators of copies of one view are alike.
class JsonResult::Iterator {
public:
    using value_type = JsonResult;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(std::shared_ptr<const JsonDocument> document, std::int32_t index)
        : mDocument(std::move(document)), mIndex(index) {}

    JsonResult operator*() const { return {mDocument, mIndex}; }

    Iterator& operator++() {
        mIndex += mDocument->nodes[mIndex].Size;
        return *this;
    }

    Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
    bool operator==(const Iterator&) const = default;

private:
    std::shared_ptr<const JsonDocument> mDocument;
    std::int32_t mIndex = 0;
};

/// The reader for the replies of the publisher's libraries.
namespace AJson {

/// The text must be one object or array. Unlike in standard JSON, numbers have no exponent but may have leading zeros
/// and a bare point, strings may hold control characters, and an unknown escape stands for its letter.
/// Throws ArgumentError for a malformed text, or one that nests deeper than 256.
[[nodiscard]] JsonResult ParseString(std::string_view text);

}  // namespace AJson
}  // namespace Brae::Json
