#include "account_sdk/foundation/environment_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::foundation {

namespace calls = Ostra::Foundation::Utilities::calls;
using Text = IEnvironmentService::Text;

IEnvironmentService::~IEnvironmentService() { Finalise(native::ostra_foundation_IEnvironmentService_destroy); }

Text IEnvironmentService::getApplicationName() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getApplicationName, m_handle);
}
Text IEnvironmentService::getApplicationVersion() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getApplicationVersion, m_handle);
}
Text IEnvironmentService::getApplicationIdentifier() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getApplicationIdentifier, m_handle);
}
Text IEnvironmentService::getEnvironmentIdentifier() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getEnvironmentIdentifier, m_handle);
}
Text IEnvironmentService::getDevicePlatform() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getDevicePlatform, m_handle);
}
Text IEnvironmentService::getDeviceTypeId() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getDeviceTypeId, m_handle);
}
Text IEnvironmentService::getPlatformId() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getPlatformId, m_handle);
}
Text IEnvironmentService::getDevicePlatformId() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getDevicePlatformId, m_handle);
}
Text IEnvironmentService::getPlayerNetworkId() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getPlayerNetworkId, m_handle);
}
Text IEnvironmentService::getDeviceIdentifierForVendor() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getDeviceIdentifierForVendor, m_handle);
}
Text IEnvironmentService::getDeviceIdentifierForAdvertiser() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getDeviceIdentifierForAdvertiser, m_handle);
}
Text IEnvironmentService::getReleaseType() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getReleaseType, m_handle);
}
Text IEnvironmentService::getApplicationBundleFolder() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getApplicationBundleFolder, m_handle);
}
Text IEnvironmentService::getApplicationDocumentFolder() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getApplicationDocumentFolder, m_handle);
}
Text IEnvironmentService::getOperatingSystemVersion() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getOperatingSystemVersion, m_handle);
}
Text IEnvironmentService::getDeviceManufacturer() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getDeviceManufacturer, m_handle);
}
Text IEnvironmentService::getDeviceModel() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getDeviceModel, m_handle);
}
Text IEnvironmentService::getLanguageCode() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getLanguageCode, m_handle);
}
Text IEnvironmentService::getCountryCode() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getCountryCode, m_handle);
}
Text IEnvironmentService::getDeviceLocale() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getDeviceLocale, m_handle);
}
Text IEnvironmentService::getDeviceTimeZone() {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getDeviceTimeZone, m_handle);
}

Text IEnvironmentService::getValueFromConfigurationFile(const Text& key) {
    return calls::Get<Text>(native::ostra_foundation_IEnvironmentService_getValueFromConfigurationFile, m_handle, key);
}

void IEnvironmentService::setReleaseType(const Text& releaseType) {
    calls::Invoke(native::ostra_foundation_IEnvironmentService_setReleaseType, m_handle, releaseType);
}

bool IEnvironmentService::setCountryCode(const Text& countryCode) {
    return calls::Get<bool>(native::ostra_foundation_IEnvironmentService_setCountryCode, m_handle, countryCode);
}

bool IEnvironmentService::setLanguageCode(const Text& languageCode) {
    return calls::Get<bool>(native::ostra_foundation_IEnvironmentService_setLanguageCode, m_handle, languageCode);
}

std::shared_ptr<IEnvironmentService> EnvironmentService::getService(const std::shared_ptr<IHub>& hub) {
    return calls::Get<std::shared_ptr<IEnvironmentService>>(native::ostra_foundation_EnvironmentService_getService,
                                                            hub);
}

}  // namespace ostra::foundation
