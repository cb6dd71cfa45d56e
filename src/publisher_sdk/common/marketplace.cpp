#include "publisher_sdk/common/marketplace.h"

#include <optional>

#include "runtime/text.h"
#include "runtime/types.h"

namespace Brae {
namespace {

using runtime::Contains;
using runtime::Replace;

constexpr std::string_view kQuotedMarker = "\"Mercat\"";
constexpr std::string_view kEmbeddedMarker = "_Mercat_";

std::optional<std::string> FindStoreName() {
    const auto* module = runtime::FindModule("KivaIAP");
    const auto* type = module ? module->Find("Brae.KivaIAP.Implementation.Mercat.MercatInAppPurchase") : nullptr;
    const runtime::MemberFilter hiddenStatics{.publicMembers = false, .instanceMembers = false};
    const auto* getter = type ? type->FindMethod("GetStoreName", {}, hiddenStatics) : nullptr;
    if (!getter) return std::nullopt;
    try {
        const auto name = getter->Invoke({});
        return name.IsNull() ? std::nullopt : std::optional(name.ToString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string ReplaceQuoted(std::string_view config, const std::string& store) {
    return Replace(config, kQuotedMarker, '"' + store + '"');
}

}  // namespace

std::string ReplaceMarketplace(const std::string& config) {
    const auto store = Contains(config, kQuotedMarker) ? FindStoreName() : std::nullopt;
    return store ? ReplaceQuoted(config, *store) : config;
}

std::string ReplaceApplicationNameAndMarketplace(const std::string& config) {
    const bool hasMarker = Contains(config, kEmbeddedMarker) || Contains(config, kQuotedMarker);
    const auto store = hasMarker ? FindStoreName() : std::nullopt;
    return store ? ReplaceQuoted(Replace(config, kEmbeddedMarker, '_' + runtime::ToUpper(*store) + '_'), *store)
                 : config;
}

}  // namespace Brae
