#include "account_sdk/foundation/application_lifecycle_service.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"

namespace ostra::foundation {

namespace calls = Ostra::Foundation::Utilities::calls;
using Service = IApplicationLifecycleService;
using Text = Service::Text;

Service::~IApplicationLifecycleService() { Finalise(native::ostra_foundation_IApplicationLifecycleService_destroy); }

void Service::addEventCallback(const Listener& callback) {
    calls::Async(native::ostra_foundation_IApplicationLifecycleService_addEventCallback, callback, m_handle);
}

Text Service::getEventAttribute(const Text& key) {
    return calls::Get<Text>(native::ostra_foundation_IApplicationLifecycleService_getEventAttribute, m_handle, key);
}

Text Service::getAttributeIosResumedByPushNotificationFlag() {
    return calls::Get<Text>(
        native::ostra_foundation_IApplicationLifecycleService_getAttributeIosResumedByPushNotificationFlag);
}

Text Service::getAttributeIosAppOpenedByUrl() {
    return calls::Get<Text>(native::ostra_foundation_IApplicationLifecycleService_getAttributeIosAppOpenedByUrl);
}

std::shared_ptr<Service> ApplicationLifecycleService::getService(const std::shared_ptr<IHub>& hub) {
    return calls::Get<std::shared_ptr<Service>>(native::ostra_foundation_ApplicationLifecycleService_getService, hub);
}

}  // namespace ostra::foundation
