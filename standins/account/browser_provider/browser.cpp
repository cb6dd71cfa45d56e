#include "standins/account/core/browser.h"

#include <fmt/format.h>

#include "account_sdk/browser/browser_provider.h"
#include "standins/account/core/blocks.h"
#include "standins/account/core/declarations.h"

namespace {

using namespace standins::account;
using Param = ostra::browserprovider::IBrowserProvider::BrowserProviderParam;
using ostra::foundation::Error;

/// The system browser, offline: it remembers the page that it shows, and tells the page's listener when the page is
/// closed before its flow ended.
struct Browser {
    std::mutex mutex;
    Param param;
    std::string shown;
    std::string callbackUrl;
    Handle listener = 0;
};

std::int32_t Create(Handle provider, Handle hub, const std::optional<Param>& param) {
    auto state = std::make_shared<Browser>();
    state->param = param.value_or(Param());
    Core::Get().Adopt(provider, {.kind = "browser", .hub = hub, .data = std::move(state)});
    return 0;
}

void Show(Handle provider, Block targetUrl, Block callbackUrl, Handle listener) {
    const auto target = TakeText(targetUrl);
    const auto callback = TakeText(callbackUrl);
    const auto state = DataOf<Browser>(provider);
    if (!state) return;
    const std::lock_guard lock(state->mutex);
    state->shown = target;
    state->callbackUrl = callback;
    state->listener = listener;
}

}  // namespace

extern "C" {

std::int32_t ostra_browserprovider_SystemBrowserProvider_create_0(Handle provider, Handle hub) {
    return Safely([&] { return Create(provider, hub, std::nullopt); });
}

std::int32_t ostra_browserprovider_SystemBrowserProvider_create_1(Handle provider, Handle hub, Block param) {
    return Safely([&] { return Create(provider, hub, Take<std::optional<Param>>(param)); });
}

void ostra_browserprovider_SystemBrowserProvider_destroy(Handle provider) {
    Safely([&] { Core::Get().Unname(provider); });
}

void ostra_browserprovider_IBrowserProvider_show_0(Handle provider, Block targetUrl, Block callbackUrl, Handle user,
                                                   Handle listener) {
    // The page is shown on the user's behalf; offline nothing more is made of who that is.
    static_cast<void>(user);
    Safely([&] { Show(provider, targetUrl, callbackUrl, listener); });
}

void ostra_browserprovider_IBrowserProvider_show_1(Handle provider, Block targetUrl, Block callbackUrl,
                                                   Handle listener) {
    Safely([&] { Show(provider, targetUrl, callbackUrl, listener); });
}

void ostra_browserprovider_IBrowserProvider_close(Handle provider) {
    Safely([&] {
        const auto state = DataOf<Browser>(provider);
        if (!state) return;
        Handle listener = 0;
        {
            const std::lock_guard lock(state->mutex);
            if (state->shown.empty()) return;
            state->shown.clear();
            listener = std::exchange(state->listener, 0);
        }
        TellBrowserListener(listener, "cancel");
    });
}

Flag ostra_browserprovider_IBrowserProvider_isNativeBrowser(Handle provider) {
    return Safely([&] { return DataOf<Browser>(provider) ? 1 : 0; });
}

void ostra_browserprovider_IBrowserEventListener_onBrowserCallbackUrl(Handle listener, Block url) {
    Safely([&] { TellBrowserListener(listener, "url " + TakeText(url)); });
}

void ostra_browserprovider_IBrowserEventListener_onBrowserError(Handle listener, Block error) {
    Safely([&] {
        const auto failure = Take<std::optional<Error>>(error);
        TellBrowserListener(listener, fmt::format("error {}", failure ? failure->code : 0U));
    });
}

void ostra_browserprovider_IBrowserEventListener_onBrowserCancel(Handle listener) {
    Safely([&] { TellBrowserListener(listener, "cancel"); });
}

void ostra_browserprovider_IBrowserEventListener_destroy(Handle listener) {
    Safely([&] { Core::Get().Unname(listener); });
}

}  // extern "C"
