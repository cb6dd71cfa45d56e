#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component_driver.h"
#include "engine/scene/node.h"
#include "publisher_sdk/app_tracking/deep_link_event.h"
#include "publisher_sdk/central_services/native_central_services.h"
#include "publisher_sdk/developer_stats/config.h"
#include "publisher_sdk/developer_stats/http_response.h"
#include "publisher_sdk/developer_stats/record_json.h"
#include "publisher_sdk/developer_stats/sample_param.h"
#include "publisher_sdk/developer_stats/switch_manager.h"
#include "support/target.h"

namespace {

using Brae::KivaCentralServices::Implementation::NativeKivaCentralServices;

/// A reply of the central services, as the plug-in sends it to the component's node. The component has no library
/// behind it, so that what a reply would ask of the library is refused.
void Reply(std::string_view operation, const std::string& text) {
    static auto& node = []() -> engine::Node& {
        auto& created = *engine::Node::Create("CentralServices");
        created.AddComponent<NativeKivaCentralServices>();
        return created;
    }();
    (void)engine::detail::ComponentDriver::Deliver(node, operation, text);
}

}  // namespace

// The first byte picks the field reader; the rest is its text. The central services' replies come first, one for
// each name that they arrive under, then a deep link, a developer-statistics record, its JSON, a batch of them, and
// the statistics server's switches.
void Fuzz(runtime::ByteView input) {
    constexpr std::array<std::string_view, 9> kReplies = {
        "OnShowConsent",     "OnConsentUpdate", "OnShowTriggerEvent", "OnDismissTriggerEvent", "OnTagReceived",
        "OnPayloadReceived", "OnEVSCallback",   "OnAccountCallback",  "OnCustomAction"};
    if (input.empty()) return;
    const std::string text(runtime::AsText(input.subspan(1)));
    const std::size_t pick = input[0] % (kReplies.size() + 5);
    if (pick < kReplies.size()) return Reply(kReplies[pick], text);
    switch (pick - kReplies.size()) {
        case 0: (void)Brae::KivaAppTracking::Implementation::MarshallingUtil::DeepLinkEventFromString(text); break;
        case 1: {
            const QuillStats::SampleParam record(text);
            (void)record.getSendMap();
            (void)record.dataDictionaryToString();
            break;
        }
        case 2: {
            const auto value = QuillStats::RecordJson::Decode(text);
            (void)QuillStats::RecordJson::Encode(value);
            break;
        }
        case 3: (void)QuillStats::HttpResponse::TryRevertToOriginJson(text); break;
        default:
            QuillStats::SwitchManager::ApplyReply(text);
            QuillStats::Config::isDebug = false;  // else every later input prints the uploader's debug lines
            break;
    }
}
