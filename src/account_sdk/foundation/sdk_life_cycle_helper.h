#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/type_builder.h"

namespace ostra::foundation {
class IHub;
}

namespace Ostra::Foundation::Utilities {

/// Starts the account SDK when it is created in the first scene, and from then on pumps its hub once a frame: idle
/// work, then the pending callbacks of every group. While the application is paused or has no focus it pumps only
/// if `pumpWhileSuspended`. At quit it lets go of the hub, which ends the native objects that nothing else holds.
class SdkLifeCycleHelper : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<SdkLifeCycleHelper>& type);

    std::vector<std::string> moduleList;
    bool pumpWhileSuspended = false;
    std::string clientIdAndroid;
    std::string productIdAndroid;
    std::string defaultEnvironmentIdentifier;
    std::string murkSdkInitParams;
    std::string encryptionSeed;
    std::uint32_t clientIndex = 0;

    std::shared_ptr<ostra::foundation::IHub> hub;

protected:
    void OnCreated() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    void OnFrame() override;

    bool isApplicationSuspended = false;
};

}  // namespace Ostra::Foundation::Utilities
