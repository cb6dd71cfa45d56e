/*
 * A view addresses a subtree as a range of indices in the shared node list, from mIndex up to
 * mEnd. Children are walked by adding the Size of each, which skips its descendants, so a lookup
 * or a count visits direct children only.
 */
#include "publisher_sdk/json/json_result.h"

#include <utility>

#include "publisher_sdk/json/json_parser.h"
#include "runtime/errors.h"

namespace Brae::Json {

constinit const JsonResult JsonResult::Empty;

// mEnd is computed through NodeAt, which reads mNodes, so mNodes must stay declared before it.
JsonResult::JsonResult(std::shared_ptr<const JsonDocument> document, std::int32_t index)
    : mNodes(std::move(document)), mIndex(index), mEnd(index + NodeAt(index).Size) {}

const JsonNode& JsonResult::Node() const {
    static constexpr JsonNode kNothing;
    return HasValue() ? NodeAt(mIndex) : kNothing;
}

JsonResult JsonResult::operator[](std::string_view key) const {
    for (auto child = mIndex + 1; child < mEnd; child += NodeAt(child).Size) {
        // An array's elements have no key and so match no name, not even an empty one.
        if (NodeAt(child).Key() == key) return {mNodes, child};
    }
    return Empty;
}

std::int32_t JsonResult::Count() const {
    std::int32_t count = 0;
    for (auto child = mIndex + 1; child < mEnd; child += NodeAt(child).Size) ++count;
    return count;
}

std::int32_t JsonResult::AsInt32() const {
    const auto whole = AsDecimal().ToInt64();
    if (!whole || !std::in_range<std::int32_t>(*whole))
        throw runtime::RangeError("The number does not fit in 32 bits.");
    return static_cast<std::int32_t>(*whole);
}

runtime::SlotMap<std::string, JsonResult> JsonResult::AsDictionary() const {
    runtime::SlotMap<std::string, JsonResult> members;
    if (!IsObject()) return members;
    for (const auto& member : *this) members.Set(std::string(*member.Node().Key()), member);
    return members;
}

JsonResult::Iterator JsonResult::begin() const {
    if (Node().IsNull()) return end();
    // A scalar's range is its own node: its Size of 1 takes the iterator from mIndex to mEnd.
    return {mNodes, Node().IsObject() || Node().IsArray() ? mIndex + 1 : mIndex};
}

JsonResult::Iterator JsonResult::end() const { return {mNodes, mEnd}; }

JsonResult AJson::ParseString(std::string_view text) {
    if (!std::in_range<std::int32_t>(text.size())) throw runtime::ArgumentError("The JSON text is too long.");
    auto document = std::make_shared<JsonDocument>();
    // The copy comes before the parse because the lexer unescapes it in place and the nodes point
    // into it.
    document->text = text;
    document->nodes = JsonParser::Parse(JsonLexer::ProcessString(document->text));
    return {std::move(document), 0};
}

}  // namespace Brae::Json
