#pragma once

#include "runtime/types.h"

namespace engine {

/// Part of RegisterTypes: the components and enumerations of this folder, and fonts as assets.
void RegisterUiTypes(runtime::Module& module);

}  // namespace engine
