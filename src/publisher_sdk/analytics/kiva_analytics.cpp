/*
 * Creates the Android analytics component on a node and returns it as IKivaAnalytics.
 */
#include "publisher_sdk/analytics/kiva_analytics.h"

#include "engine/device/application.h"
#include "publisher_sdk/analytics/android_kiva_analytics.h"

namespace Kiva::Plugins::KivaAnalytics {
namespace {

auto CreateKivaAnalyticsAndroid(engine::Node& host, const std::string& jsonConfig, runtime::ValueMap& runtimeConfig) {
    // Initialize is handed over as a callback that borrows both configurations from the caller.
    return Brae::AddFacade<Implementation::AndroidKivaAnalytics>(
        host, [&](auto& analytics) { analytics.Initialize(jsonConfig, runtimeConfig); });
}

}  // namespace

std::shared_ptr<IKivaAnalytics> KivaAnalyticsFactory::CreateKivaAnalytics(engine::Ref<engine::Node> host,
                                                                          const std::string& jsonConfig,
                                                                          runtime::ValueMap& runtimeConfig) {
    // Checked before the map is touched, so a missing host leaves `runtimeConfig` unchanged.
    auto& node = Brae::RequireHost(host);
    // Add refuses an existing key, so a map that has been through here once cannot be passed
    // again.
    runtimeConfig.Add("anvilVer", engine::Application().engineVersion);
    return CreateKivaAnalyticsAndroid(node, jsonConfig, runtimeConfig);
}

}  // namespace Kiva::Plugins::KivaAnalytics
