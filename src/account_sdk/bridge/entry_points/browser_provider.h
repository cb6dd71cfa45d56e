#pragma once

#include "account_sdk/bridge/entry_points/types.h"

// X(name, result, (parameters)), as in foundation.h.
// clang-format off
#define OSTRA_BROWSER_PROVIDER_ENTRY_POINTS(X) \
    X(ostra_browserprovider_getPackageNameBinding, Block, ()) \
    X(ostra_browserprovider_SystemBrowserProvider_create_0, std::int32_t, (Handle provider, Handle hub)) \
    X(ostra_browserprovider_SystemBrowserProvider_create_1, std::int32_t, (Handle provider, Handle hub, Block param)) \
    X(ostra_browserprovider_SystemBrowserProvider_destroy, void, (Handle provider)) \
    X(ostra_browserprovider_IBrowserProvider_show_0, void, (Handle provider, Block targetUrl, Block callbackUrl, Handle user, Handle listener)) \
    X(ostra_browserprovider_IBrowserProvider_show_1, void, (Handle provider, Block targetUrl, Block callbackUrl, Handle listener)) \
    X(ostra_browserprovider_IBrowserProvider_close, void, (Handle provider)) \
    X(ostra_browserprovider_IBrowserProvider_isNativeBrowser, Flag, (Handle provider)) \
    X(ostra_browserprovider_IBrowserEventListener_onBrowserCallbackUrl, void, (Handle listener, Block url)) \
    X(ostra_browserprovider_IBrowserEventListener_onBrowserError, void, (Handle listener, Block error)) \
    X(ostra_browserprovider_IBrowserEventListener_onBrowserCancel, void, (Handle listener)) \
    X(ostra_browserprovider_IBrowserEventListener_destroy, void, (Handle listener))
// clang-format on
