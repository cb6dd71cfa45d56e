#include "account_sdk/browser/browser_provider.h"

#include "account_sdk/bridge/calls.h"
#include "account_sdk/bridge/native.h"
#include "account_sdk/foundation/platform_user.h"

namespace ostra::browserprovider {

namespace calls = Ostra::Foundation::Utilities::calls;
using Text = IBrowserProvider::Text;

IBrowserEventListener::~IBrowserEventListener() {
    Finalise(native::ostra_browserprovider_IBrowserEventListener_destroy);
}

void IBrowserEventListener::onBrowserCallbackUrl(const std::optional<std::string>& url) {
    calls::Invoke(native::ostra_browserprovider_IBrowserEventListener_onBrowserCallbackUrl, m_handle, url);
}

void IBrowserEventListener::onBrowserError(const std::optional<foundation::Error>& error) {
    calls::Invoke(native::ostra_browserprovider_IBrowserEventListener_onBrowserError, m_handle, error);
}

void IBrowserEventListener::onBrowserCancel() {
    native::ostra_browserprovider_IBrowserEventListener_onBrowserCancel(m_handle);
}

IBrowserProvider::~IBrowserProvider() { Finalise(native::ostra_browserprovider_SystemBrowserProvider_destroy); }

void IBrowserProvider::show(const Text& targetUrl, const Text& callbackUrl,
                            const std::shared_ptr<foundation::IPlatformUser>& userInfo,
                            const std::shared_ptr<IBrowserEventListener>& listenerWeak) {
    calls::Invoke(native::ostra_browserprovider_IBrowserProvider_show_0, m_handle, targetUrl, callbackUrl, userInfo,
                  listenerWeak);
}

void IBrowserProvider::show(const Text& targetUrl, const Text& callbackUrl,
                            const std::shared_ptr<IBrowserEventListener>& listenerWeak) {
    calls::Invoke(native::ostra_browserprovider_IBrowserProvider_show_1, m_handle, targetUrl, callbackUrl,
                  listenerWeak);
}

void IBrowserProvider::close() { native::ostra_browserprovider_IBrowserProvider_close(m_handle); }

bool IBrowserProvider::isNativeBrowser() {
    return calls::Get<bool>(native::ostra_browserprovider_IBrowserProvider_isNativeBrowser, m_handle);
}

std::shared_ptr<IBrowserProvider> SystemBrowserProvider::create(const std::shared_ptr<foundation::IHub>& hub) {
    return HandleObject::Make<IBrowserProvider>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_browserprovider_SystemBrowserProvider_create_0, handle, hub);
    });
}

std::shared_ptr<IBrowserProvider> SystemBrowserProvider::create(
    const std::shared_ptr<foundation::IHub>& hub, const std::optional<IBrowserProvider::BrowserProviderParam>& param) {
    return HandleObject::Make<IBrowserProvider>([&](std::int32_t handle) {
        calls::Invoke(native::ostra_browserprovider_SystemBrowserProvider_create_1, handle, hub, param);
    });
}

}  // namespace ostra::browserprovider
