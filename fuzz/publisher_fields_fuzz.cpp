#include <array>
#include <string>
#include <string_view>

#include "engine/loop/loop.h"
#include "engine/scene/component_driver.h"
#include "engine/scene/node.h"
#include "publisher_sdk/app_tracking/deep_link_event.h"
#include "publisher_sdk/central_services/native_central_services.h"
#include "publisher_sdk/developer_stats/config.h"
#include "publisher_sdk/developer_stats/http_response.h"
#include "publisher_sdk/developer_stats/record_json.h"
#include "publisher_sdk/developer_stats/sample_param.h"
#include "publisher_sdk/developer_stats/switch_manager.h"
#include "standins/call_log/call_log.h"
#include "support/target.h"

namespace {

using Brae::KivaCentralServices::AccountAction;
using Brae::KivaCentralServices::Implementation::NativeKivaCentralServices;

/// The component with the stand-in library behind it, as the SDK root starts it, with a handler for the action "open"
/// and for each of its events, so that what a reply raises is delivered.
NativeKivaCentralServices& Start(engine::Node& host) {
    auto& services = *host.AddComponent<NativeKivaCentralServices>();
    services.Initialize("{}", std::nullopt);
    services.RegisterCustomActionHandler("open", [](const auto&) {});
    services.ShowConsentReceived() += [](const auto&) {};
    services.ConsentUpdateReceived() += [](const auto&) {};
    services.TriggerEventShown += [](const auto&) {};
    services.TriggerEventDismissed += [](const auto&) {};
    return services;
}

/// Makes the request that a reply of `operation` answers, so that its callback is filed under "1".
void Ask(NativeKivaCentralServices& services, std::string_view operation) {
    const auto ignore = [](const auto&...) {};
    if (operation == "OnTagReceived" || operation == "OnPayloadReceived") {
        services.GetTag("offer", std::nullopt, ignore, ignore);
    } else if (operation == "OnEVSCallback") {
        services.RequestPin("a@b", ignore);
    } else if (operation == "OnAccountCallback") {
        services.RequestAccountOperation(AccountAction::DELETE, ignore);
    }
}

/// A reply of the central services, as the library sends it to the component's node, after the request that it
/// answers. Each reply has a component of its own, whose request ids start again at "1". A frame then brings what the
/// stand-in answered itself, and the next lets go of the component.
void Reply(std::string_view operation, const std::string& text) {
    auto& host = *engine::Node::Create("CentralServices");
    const auto end = [&] {
        engine::RunFrame();
        engine::DestroyNow(&host);
        engine::RunFrame();
        // The stand-in notes its calls for the tests. Let go of them within the input: one that ends with more
        // allocated than it freed makes the fuzzer look for a leak, at great cost, after every input.
        (void)standins::TakeCalls();
    };
    try {
        Ask(Start(host), operation);
        (void)engine::detail::ComponentDriver::Deliver(host, operation, text);
    } catch (const runtime::Error&) {
        end();
        throw;
    }
    end();
}

}  // namespace

// The first byte picks the field reader; the rest is its text. The central services' replies come first, one for
// each name that they arrive under (a reply to a request answers the id "1"), then a deep link, a developer-statistics
// record, its JSON, a batch of them, and the statistics server's switches.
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
