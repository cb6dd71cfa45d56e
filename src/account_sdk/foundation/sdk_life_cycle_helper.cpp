/*
 * Turns the component's configured fields into a running hub and drives that hub from the engine's
 * notifications. OnCreated copies the fields into a HubConfig and stores the hub it gets, which
 * OnFrame then uses. Focus and pause notifications write one shared flag that OnFrame reads, and
 * quitting empties the pointer, after which frames do nothing.
 */
#include "account_sdk/foundation/sdk_life_cycle_helper.h"

#include "account_sdk/foundation/hub.h"
#include "account_sdk/foundation/sdk_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace Ostra::Foundation::Utilities {

// Registers the configuration fields only; `hub` and `isApplicationSuspended` are runtime state
// and are left out.
void SdkLifeCycleHelper::Describe(runtime::TypeBuilder<SdkLifeCycleHelper>& type) {
    type.Base<engine::Component>()
        .Field("moduleList", &SdkLifeCycleHelper::moduleList)
        .Field("pumpWhileSuspended", &SdkLifeCycleHelper::pumpWhileSuspended)
        .Field("clientIdAndroid", &SdkLifeCycleHelper::clientIdAndroid)
        .Field("productIdAndroid", &SdkLifeCycleHelper::productIdAndroid)
        .Field("defaultEnvironmentIdentifier", &SdkLifeCycleHelper::defaultEnvironmentIdentifier)
        .Field("murkSdkInitParams", &SdkLifeCycleHelper::murkSdkInitParams)
        .Field("encryptionSeed", &SdkLifeCycleHelper::encryptionSeed)
        .Field("clientIndex", &SdkLifeCycleHelper::clientIndex);
}

void SdkLifeCycleHelper::OnCreated() {
    // Without this, a scene change could destroy the node, and with it this component and its
    // reference to the hub.
    engine::KeepAcrossScenes(GetNode());
    ostra::foundation::HubConfig config;
    config.clientId = clientIdAndroid;
    config.productId = productIdAndroid;
    config.defaultEnvironmentIdentifier = defaultEnvironmentIdentifier;
    config.murkSdkInitParams = murkSdkInitParams;
    config.encryptionSeed = encryptionSeed;
    config.clientIndex = clientIndex;
    hub = SdkManager::StartSdk(config, moduleList);
}

void SdkLifeCycleHelper::OnFrame() {
    if (!hub || (!pumpWhileSuspended && isApplicationSuspended)) return;
    hub->idle();
    hub->invokeCallbacks();
}

// Whichever notification came last decides.
void SdkLifeCycleHelper::OnAppFocus(bool focused) { isApplicationSuspended = !focused; }
// For example, a pause of true followed by a focus of true leaves the flag false, and pumping goes
// on.
void SdkLifeCycleHelper::OnAppPause(bool paused) { isApplicationSuspended = paused; }

void SdkLifeCycleHelper::OnAppQuit() { hub.reset(); }

}  // namespace Ostra::Foundation::Utilities
