#include "account_sdk/foundation/director_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::foundation {

namespace calls = Ostra::Foundation::Utilities::calls;
using Text = IDirectorService::Text;

IDirectorService::~IDirectorService() { Finalise(native::ostra_foundation_IDirectorService_destroy); }

bool IDirectorService::isConfigurationAvailable() {
    return calls::Get<bool>(native::ostra_foundation_IDirectorService_isConfigurationAvailable, m_handle);
}

Text IDirectorService::getConfigurationValue(const Text& key) {
    return calls::Get<Text>(native::ostra_foundation_IDirectorService_getConfigurationValue_0, m_handle, key);
}

Text IDirectorService::getConfigurationValue(const Text& key, const Text& defaultValue) {
    return calls::Get<Text>(native::ostra_foundation_IDirectorService_getConfigurationValue_1, m_handle, key,
                            defaultValue);
}

void IDirectorService::setConfigurationValue(const Text& key, const Text& value) {
    calls::Invoke(native::ostra_foundation_IDirectorService_setConfigurationValue, m_handle, key, value);
}

void IDirectorService::resetConfigurationValue(const Text& key) {
    calls::Invoke(native::ostra_foundation_IDirectorService_resetConfigurationValue, m_handle, key);
}

void IDirectorService::finalizeConfigurationCustomization(bool configurationReady) {
    calls::Invoke(native::ostra_foundation_IDirectorService_finalizeConfigurationCustomization, m_handle,
                  configurationReady);
}

void IDirectorService::updateConfiguration() {
    calls::Invoke(native::ostra_foundation_IDirectorService_updateConfiguration, m_handle);
}

void IDirectorService::listenToConfigurationUpdate(const Listener& callback) {
    calls::Async(native::ostra_foundation_IDirectorService_listenToConfigurationUpdate, callback, m_handle);
}

void IDirectorService::listenToNewConfigurationAvailable(const Listener& callback) {
    calls::Async(native::ostra_foundation_IDirectorService_listenToNewConfigurationAvailable, callback, m_handle);
}

Text IDirectorService::dumpAllConfigurations() {
    return calls::Get<Text>(native::ostra_foundation_IDirectorService_dumpAllConfigurations, m_handle);
}

std::shared_ptr<IDirectorService> DirectorService::getService(const std::shared_ptr<IHub>& hub) {
    return calls::Get<std::shared_ptr<IDirectorService>>(native::ostra_foundation_DirectorService_getService, hub);
}

}  // namespace ostra::foundation
