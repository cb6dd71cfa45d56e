#pragma once

#include <string>
#include <string_view>

#include "publisher_sdk/common/arguments.h"
#include "publisher_sdk/json/json_util.h"

namespace Brae::KivaAppTracking {

/// The application was opened by a link.
struct DeepLinkEvent : Json::ISerializableJsonObject {
    DeepLinkEvent(OptionalText deepLink, OptionalText passThrough, bool isDeferred)
        : DeepLink(std::move(deepLink)), PassThrough(std::move(passThrough)), IsDeferred(isDeferred) {}

    void WriteObject(Json::JsonStringer& json) const override;
    [[nodiscard]] std::string ToString() const;

    OptionalText DeepLink;
    OptionalText PassThrough;
    /// The link was followed before the application was installed.
    bool IsDeferred;
};

namespace Implementation::MarshallingUtil {

/// The value's JSON text; none for an absent value.
[[nodiscard]] OptionalText JsonArg(const runtime::Value& value);

/// Reads the plug-in's message. Throws ArgumentError if it is malformed.
[[nodiscard]] DeepLinkEvent DeepLinkEventFromString(std::string_view text);

}  // namespace Implementation::MarshallingUtil
}  // namespace Brae::KivaAppTracking
