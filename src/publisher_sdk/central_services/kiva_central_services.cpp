/*
 * Adds a NativeKivaCentralServices to the host and starts it with the given configuration, behind
 * the interface that callers hold.
 */
#include "publisher_sdk/central_services/kiva_central_services.h"

#include "publisher_sdk/central_services/native_central_services.h"

namespace Brae::KivaCentralServices {
namespace {

auto CreateNative(engine::Node& host, const std::string& jsonConfig, const OptionalMap& runtimeConfig) {
    return AddFacade<Implementation::NativeKivaCentralServices>(
        host, [&](auto& services) { services.Initialize(jsonConfig, runtimeConfig); });
}

}  // namespace

std::shared_ptr<IKivaCentralServices> KivaCentralServicesFactory::Create(engine::Ref<engine::Node> host,
                                                                         const std::string& jsonConfig,
                                                                         const OptionalMap& runtimeConfig) {
    // An absent runtimeConfig is passed on as absent, not as an empty map, for Initialize to deal
    // with.
    return CreateNative(RequireHost(host), jsonConfig, runtimeConfig);
}

}  // namespace Brae::KivaCentralServices
