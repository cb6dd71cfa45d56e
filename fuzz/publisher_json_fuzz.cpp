/*
 * Parses the input as JSON and asks each value for several forms, whatever its kind.
 */
#include "publisher_sdk/json/json_result.h"
#include "support/target.h"

namespace {

void Walk(const Brae::Json::JsonResult& value) {
    (void)value.AsString();
    (void)value.AsBoolean();
    (void)value.AsDecimal();
    (void)value.AsDictionary();
    // Childless values end the recursion, whose depth follows the input's nesting.
    if (value.Count() == 0) return;
    for (const auto& child : value) Walk(child);
}

}  // namespace

void Fuzz(runtime::ByteView input) {
    const auto root = Brae::Json::AJson::ParseString(runtime::AsText(input));
    Walk(root);
    (void)root["n"].AsInt32();
}
