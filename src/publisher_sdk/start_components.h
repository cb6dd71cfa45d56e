#pragma once

#include "engine/scene/component.h"

/// The components that get the publisher's SDK going. They belong in the first scene.
namespace Beacon {

/// Has the crash-reporting SDK, the native library "crashreporting", check its dependencies, and gives BeaconSdkWrapper
/// the verdict. Without this component the wrapper, and the boot with it, waits for good.
class CrashReportingInit : public engine::Component {
    void OnStarted() override;
};

/// Starts the publisher's SDK as soon as crash reporting is ready, and then removes itself.
class BeaconSDKInit : public engine::Component {
    void OnFrame() override;
};

}  // namespace Beacon
