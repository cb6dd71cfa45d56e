/*
 * Starts crash reporting and then the publisher's SDK. CrashReportingInit asks the native library
 * to check its dependencies, and the callback leaves the result as a flag in BeaconSdkWrapper.
 * BeaconSDKInit steps that wrapper once a frame, so the two components meet only there.
 */
#include "publisher_sdk/start_components.h"

#include "core/utility/log.h"
#include "engine/native/entry_point.h"
#include "publisher_sdk/beacon_sdk_wrapper.h"
#include "runtime/log.h"

namespace Beacon {
namespace {

constexpr std::string_view kLibrary = "crashreporting";
constexpr std::int32_t kAvailable = 0;

constinit const engine::EntryPoint<void(void (*completion)(std::int32_t status))> CheckAndFixDependencies(
    kLibrary, "CrashReporting_checkAndFixDependencies");

/// The first call sets the SDK up.
constinit const engine::EntryPoint<void*()> GetDefaultApplication(kLibrary, "CrashReporting_getDefaultApplication");

/// The library may call this on any thread.
void OnDependenciesChecked(std::int32_t status) {
    auto& wrapper = BeaconSdkWrapper::Instance();
    if (status != kAvailable) {
        Zorn::Core::Utility::Log::PrintError("Could not resolve all dependencies of crash reporting: {0}", status);
        wrapper.CrashReportingFailed = true;
    } else if (runtime::Guarded(GetDefaultApplication)) {
        // Set only after GetDefaultApplication has succeeded, since a good dependency check alone
        // does not set the SDK up.
        wrapper.CrashReportingInitialized = true;
    } else {
        wrapper.CrashReportingFailed = true;
    }
}

}  // namespace

void CrashReportingInit::OnStarted() {
    // If the request itself fails, the callback cannot be counted on, so the failure is recorded
    // here.
    if (!runtime::Guarded([] { CheckAndFixDependencies(OnDependenciesChecked); })) {
        BeaconSdkWrapper::Instance().CrashReportingFailed = true;
    }
}

void BeaconSDKInit::OnFrame() {
    auto& wrapper = BeaconSdkWrapper::Instance();
    if (wrapper.SDKInitialized()) {
        // This object is gone after the call, so nothing that uses its members may follow.
        engine::DestroyNow(this);
    } else {
        wrapper.StepInitialization();
    }
}

}  // namespace Beacon
