/*
 * Sets up the allocator, the callback release and the handle store before it asks for a hub, so
 * that the bridge is ready by the time the first native object is made.
 */
#include "account_sdk/foundation/sdk_manager.h"

#include "account_sdk/bridge/bridge_allocator.h"
#include "account_sdk/bridge/callback_helper.h"
#include "account_sdk/bridge/object_store.h"

namespace Ostra::Foundation {

std::shared_ptr<ostra::foundation::IHub> SdkManager::StartSdk(const std::optional<ostra::foundation::HubConfig>& config,
                                                              const std::vector<std::string>& /*moduleList*/) {
    Utilities::BridgeAllocator::Setup();
    Utilities::CallbackHelper::Setup();
    Utilities::ObjectStore::Init();
    return ostra::foundation::Hub::create(config);
}

}  // namespace Ostra::Foundation
