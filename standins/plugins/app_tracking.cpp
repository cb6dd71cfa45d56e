/*
 * Records each known call to the tracker and posts deep links to the node that the tracker was
 * created with. The two halves meet in one shared DeepLinkReceiver: constructing a Tracker fills
 * in the node name, "destroy" clears it, and OpenDeepLink reads it. A link is therefore sent only
 * between those two calls.
 */
#include <algorithm>
#include <array>

#include "engine/scene/scene.h"
#include "runtime/immortal.h"
#include "runtime/json.h"
#include "standins/call_log/call_log.h"
#include "standins/plugins/peers.h"
#include "standins/plugins/plugins.h"

namespace standins {
namespace {

// Invoke records these names; any other name goes to the base class and leaves no record.
constexpr std::array<std::string_view, 7> kMethods{
    "logEvent",     "trackRevenue", "trackRevenueInUsd", "setGlobalProperty", "setCustomProperties",
    "setPushToken", "destroy"};

/// The node that the running tracker sends deep links to. Main thread only.
struct DeepLinkReceiver {
    std::optional<std::string> nodeName;
};

class Tracker final : public engine::PluginPeer {
public:
    explicit Tracker(const runtime::ValueList& arguments) {
        RecordCall("tracking.createAppTracking", arguments);
        // A later tracker takes the links over from an earlier one, as both write the same
        // receiver.
        runtime::Immortal<DeepLinkReceiver>().nodeName = runtime::At(arguments, 0).As<std::string>();
    }

    runtime::Value Invoke(std::string_view method, const runtime::ValueList& arguments) override {
        if (std::ranges::count(kMethods, method) == 0) return PluginPeer::Invoke(method, arguments);
        RecordCall("tracking." + std::string(method), arguments);
        if (method == "destroy") runtime::Immortal<DeepLinkReceiver>().nodeName.reset();
        return {};
    }
};

}  // namespace

void DescribeAppTracking(engine::PluginClassTable& classes) {
    classes["brae.kivaapptracking.anvil.AnvilKivaAppTrackingFactory"] = FactoryClass<Tracker>("createAppTracking");
    classes["brae.kivaapptracking.anvil.AnvilMarshallingUtil"] = UtilityClass();
}

bool OpenDeepLink(const std::string& link, const std::optional<std::string>& passThrough, bool isDeferred) {
    const auto& receiver = runtime::Immortal<DeepLinkReceiver>().nodeName;
    if (!receiver) return false;

    runtime::Json message{{"deepLink", link}, {"isDeferred", isDeferred}};
    // Without a pass-through text the key is left out of the message, not sent as null.
    if (passThrough) message["passThrough"] = *passThrough;
    engine::SendMessage(*receiver, "AndroidAppTrackingOnDeepLinkEvent", message.dump());
    return true;
}

}  // namespace standins
