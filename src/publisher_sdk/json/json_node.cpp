#include "publisher_sdk/json/json_node.h"

#include <algorithm>

#include "runtime/text.h"

namespace Brae::Json {
namespace {

using runtime::Decimal;

/// Takes a number as people write it: the sign may trail, and commas may group the whole digits.
std::optional<Decimal> ReadWrittenNumber(std::string_view written) {
    std::string text(runtime::Trim(written));
    if (text.ends_with('-') || text.ends_with('+')) std::rotate(text.begin(), text.end() - 1, text.end());

    const auto point = std::ranges::find(text, '.');
    const auto firstDigit = std::find_if(text.begin(), point, runtime::IsDigit);
    text.erase(std::remove(firstDigit, point, ','), point);
    return Decimal::TryParse(text);
}

}  // namespace

std::optional<std::string> JsonNode::AsString() const {
    if (const auto* text = std::get_if<std::string_view>(&Value)) return std::string(*text);
    if (const auto* number = std::get_if<Decimal>(&Value)) return number->ToString();
    if (const auto* truth = std::get_if<bool>(&Value)) return *truth ? "true" : "false";
    return std::nullopt;
}

bool JsonNode::AsBoolean() const {
    if (const auto* text = std::get_if<std::string_view>(&Value)) return !text->empty();
    if (const auto* number = std::get_if<Decimal>(&Value)) return *number != Decimal();
    if (const auto* truth = std::get_if<bool>(&Value)) return *truth;
    return Size > 1;
}

Decimal JsonNode::AsDecimal() const {
    if (const auto* text = std::get_if<std::string_view>(&Value)) return ReadWrittenNumber(*text).value_or(Decimal());
    if (const auto* number = std::get_if<Decimal>(&Value)) return *number;
    if (const auto* truth = std::get_if<bool>(&Value)) return *Decimal::TryParse(*truth ? "1.0" : "0.0");
    return {};
}

}  // namespace Brae::Json
