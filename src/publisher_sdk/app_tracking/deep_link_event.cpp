/*
 * Reads deep link events from the plug-in's JSON and writes them as JSON of their own.
 */
#include "publisher_sdk/app_tracking/deep_link_event.h"

#include "publisher_sdk/json/json_result.h"
#include "runtime/type_name.h"

namespace Brae::KivaAppTracking {

namespace JsonUtil = Json::JsonUtil;

// These keys start with capitals while the plug-in's message uses "deepLink", so
// DeepLinkEventFromString does not read this form.
void DeepLinkEvent::WriteObject(Json::JsonStringer& json) const {
    JsonUtil::OptionalKeyValue(json, "DeepLink", DeepLink);
    JsonUtil::OptionalKeyValue(json, "PassThrough", PassThrough);
    JsonUtil::KeyValue(json, "IsDeferred", IsDeferred);
}

std::string DeepLinkEvent::ToString() const {
    // The borrowed value is used only within this expression, while the event is alive.
    return '#' + runtime::FullTypeName<DeepLinkEvent>() + JsonUtil::ToJson(runtime::Value::Borrow(*this));
}

OptionalText Implementation::MarshallingUtil::JsonArg(const runtime::Value& value) {
    return JsonUtil::ToJsonIfPresent(value);
}

DeepLinkEvent Implementation::MarshallingUtil::DeepLinkEventFromString(std::string_view text) {
    const auto message = Json::AJson::ParseString(text);
    // Order matters: the first two are both texts, so a swap would compile.
    return {message["deepLink"].AsString(), message["passThrough"].AsString(), message["isDeferred"].AsBoolean()};
}

}  // namespace Brae::KivaAppTracking
