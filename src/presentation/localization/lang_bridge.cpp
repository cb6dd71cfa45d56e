/*
 * Each look-up ends in I18n::Localizer::GetText, so the text comes from whichever table the
 * localiser holds at the moment of the call, and the formatting methods fetch that text first and
 * fill in its placeholders afterwards.
 */
#include "presentation/localization/lang_bridge.h"

#include "presentation/localization/localizer.h"
#include "runtime/format.h"

namespace Game {

std::string LangBridge::Get(const std::string& key) { return I18n::Localizer::GetText(key); }

std::string LangBridge::Get(const std::string& key, const std::string& def) {
    auto text = Get(key);
    // The localiser answers an id that its table lacks with the id itself, so `def` stands in only
    // for an empty result: a missing "shop.title" comes back as "shop.title", not as the default.
    return text.empty() ? def : text;
}

std::string LangBridge::GetZFormat(const std::string& key, const std::string& arg0) {
    return runtime::Format(Get(key), arg0);
}

std::string LangBridge::GetZFormat(const std::string& key, const std::string& arg0, const std::string& arg1) {
    // The position of an argument is its placeholder number: "{0} of {1}" with "3" and "10" gives
    // "3 of 10".
    return runtime::Format(Get(key), arg0, arg1);
}

std::string LangBridge::GetZFormat(const std::string& key, const std::string& arg0, const std::string& arg1,
                                   const std::string& arg2) {
    return runtime::Format(Get(key), arg0, arg1, arg2);
}

std::string LangBridge::GetZFormat(const std::string& key, const std::string& arg0, const std::string& arg1,
                                   const std::string& arg2, const std::string& arg3) {
    return runtime::Format(Get(key), arg0, arg1, arg2, arg3);
}

std::string LangBridge::GetZInternFormat(const std::string& key, std::span<const std::string> objects) {
    // FormatValues works on runtime values, so the strings are first converted, in order; element
    // 0 of `objects` still fills "{0}".
    const std::vector<runtime::Value> values(objects.begin(), objects.end());
    return runtime::FormatValues(Get(key), values);
}

std::string LangBridge::GetGCFormat(const std::string& key, std::span<const runtime::Value> objects) {
    return runtime::FormatValues(Get(key), objects);
}

}  // namespace Game
