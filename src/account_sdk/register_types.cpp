/*
 * Opens the runtime module "Game" and adds one type to it, the SDK's SdkLifeCycleHelper.
 */
#include "account_sdk/register_types.h"

#include "account_sdk/foundation/sdk_life_cycle_helper.h"
#include "runtime/type_builder.h"

namespace account_sdk {

void RegisterTypes() {
    auto& module = runtime::OpenModule("Game");
    module.Add<Ostra::Foundation::Utilities::SdkLifeCycleHelper>();
}

}  // namespace account_sdk
