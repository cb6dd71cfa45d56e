#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "account_sdk/bridge/record.h"
#include "account_sdk/foundation/error.h"
#include "account_sdk/foundation/hub.h"

namespace ostra::foundation {
class IPlatformUser;
}

namespace ostra::browserprovider {

using foundation::HandleKey;
using foundation::HandleObject;

/// A native listener that hears how a browser flow ended; the managed object forwards to it. Only ever made from a
/// handle that the native side gives out.
class IBrowserEventListener : public HandleObject {
public:
    using HandleObject::HandleObject;
    ~IBrowserEventListener() override;

    void onBrowserCallbackUrl(const std::optional<std::string>& url);
    void onBrowserError(const std::optional<foundation::Error>& error);
    void onBrowserCancel();
};

/// A browser that shows a page for a web login and watches for its callback URL. The authentication service drives
/// it once it is in its configuration. Main thread.
class IBrowserProvider : public HandleObject {
public:
    struct BrowserProviderParam : Ostra::Foundation::Utilities::Record<BrowserProviderParam> {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t control = 0;

        static constexpr auto Fields() {
            return std::tuple(&BrowserProviderParam::width, &BrowserProviderParam::height,
                              &BrowserProviderParam::control);
        }
        bool operator==(const BrowserProviderParam&) const = default;
    };

    using Text = std::optional<std::string>;

    using HandleObject::HandleObject;
    ~IBrowserProvider() override;

    /// The listener is held weakly by the native side: its owner keeps it alive.
    void show(const Text& targetUrl, const Text& callbackUrl,
              const std::shared_ptr<foundation::IPlatformUser>& userInfo,
              const std::shared_ptr<IBrowserEventListener>& listenerWeak);
    void show(const Text& targetUrl, const Text& callbackUrl,
              const std::shared_ptr<IBrowserEventListener>& listenerWeak);
    void close();
    [[nodiscard]] bool isNativeBrowser();
};

class SystemBrowserProvider {
public:
    [[nodiscard]] static std::shared_ptr<IBrowserProvider> create(const std::shared_ptr<foundation::IHub>& hub);
    [[nodiscard]] static std::shared_ptr<IBrowserProvider> create(
        const std::shared_ptr<foundation::IHub>& hub,
        const std::optional<IBrowserProvider::BrowserProviderParam>& param);
};

}  // namespace ostra::browserprovider
