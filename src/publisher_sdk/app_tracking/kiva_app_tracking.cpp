/*
 * Picks the attribution facade for the factory: a dummy in an editor, otherwise an Android
 * component added to the host and started with the two configurations.
 */
#include "publisher_sdk/app_tracking/kiva_app_tracking.h"

#include "engine/device/application.h"
#include "publisher_sdk/app_tracking/android_app_tracking.h"
#include "publisher_sdk/app_tracking/dummy_app_tracking.h"

namespace Brae::KivaAppTracking {
namespace {

auto CreateAppTrackingAndroid(engine::Node& host, const std::string& jsonConfig,
                              const runtime::ValueMap& runtimeConfig) {
    return AddFacade<Implementation::AndroidAppTracking>(
        host, [&](auto& tracking) { tracking.Init(jsonConfig, runtimeConfig); });
}

}  // namespace

std::shared_ptr<IKivaAppTracking> KivaAppTrackingFactory::CreateAppTracking(engine::Ref<engine::Node> host,
                                                                            const std::string& jsonConfig,
                                                                            const OptionalMap& runtimeConfig) {
    // Checked ahead of the editor branch, so a missing host fails in an editor as well.
    auto& node = RequireHost(host);
    if (engine::Application().isEditor) return std::make_shared<Implementation::DummyAppTracking>();
    // The helper takes a plain map, so absent settings become an empty one.
    return CreateAppTrackingAndroid(node, jsonConfig, runtimeConfig.value_or(runtime::ValueMap()));
}

}  // namespace Brae::KivaAppTracking
