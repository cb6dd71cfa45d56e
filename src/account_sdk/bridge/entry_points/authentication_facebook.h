#pragma once

#include "account_sdk/bridge/entry_points/types.h"

// X(name, result, (parameters)), as in foundation.h.
// clang-format off
#define OSTRA_AUTHENTICATION_FACEBOOK_ENTRY_POINTS(X) \
    X(ostra_authentication_facebook_getPackageNameBinding, Block, ())
// clang-format on
