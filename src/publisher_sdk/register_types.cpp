/*
 * Registers three components under the module "Game", whatever their C++ namespaces, each with
 * engine::Component as its base, which must match the class declarations.
 */
#include "publisher_sdk/register_types.h"

#include "publisher_sdk/start_components.h"
#include "publisher_sdk/tellur_sdk.h"
#include "runtime/type_builder.h"

namespace publisher_sdk {

void RegisterTypes() {
    auto& module = runtime::OpenModule("Game");
    module.Add<Beacon::CrashReportingInit>().Base<engine::Component>();
    module.Add<Beacon::BeaconSDKInit>().Base<engine::Component>();
    module.Add<Brae::Revenue::TellurSDK>().Base<engine::Component>();
}

}  // namespace publisher_sdk
