/*
 * Converts a node on request according to its kind, reading a number's digits anew at each call. A
 * string asked for as a number gets a more lenient reading than a JSON number does.
 */
#include "publisher_sdk/json/json_node.h"

#include <algorithm>

#include "runtime/text.h"

namespace Brae::Json {
namespace {

using runtime::Decimal;

/// Takes a number as people write it: the sign may trail, and commas may group the whole digits.
std::optional<Decimal> ReadWrittenNumber(std::string_view written) {
    std::string text(runtime::Trim(written));
    // "1,234.5-" becomes "-1,234.5" here and "-1234.5" once the commas are gone.
    if (text.ends_with('-') || text.ends_with('+')) std::rotate(text.begin(), text.end() - 1, text.end());

    const auto point = std::ranges::find(text, '.');
    // Commas before the first digit or after the point stay in the text. Without a point the range
    // runs to the end, so "1,000" gives "1000".
    const auto firstDigit = std::find_if(text.begin(), point, runtime::IsDigit);
    text.erase(std::remove(firstDigit, point, ','), point);
    return Decimal::TryParse(text);
}

}  // namespace

static_assert(sizeof(JsonNode) == 32);

std::optional<std::string> JsonNode::AsString() const {
    switch (mKind) {
        case JsonKind::String: return std::string(Text());
        case JsonKind::Number: return AsDecimal().ToString();
        case JsonKind::True: return "true";
        case JsonKind::False: return "false";
        default: return std::nullopt;
    }
}

bool JsonNode::AsBoolean() const {
    switch (mKind) {
        case JsonKind::String: return mTextLength > 0;
        case JsonKind::Number: return AsDecimal() != Decimal();
        case JsonKind::True: return true;
        case JsonKind::False: return false;
        // Null and an empty container have a Size of 1, their own node; [0] has 2 and is true.
        default: return Size > 1;
    }
}

Decimal JsonNode::AsDecimal() const {
    switch (mKind) {
        case JsonKind::String: return ReadWrittenNumber(Text()).value_or(Decimal());
        case JsonKind::Number: return Decimal::TryParse(Text()).value_or(Decimal());
        case JsonKind::True: return *Decimal::TryParse("1.0");
        case JsonKind::False: return *Decimal::TryParse("0.0");
        default: return {};
    }
}

}  // namespace Brae::Json
