#pragma once

#include "runtime/types.h"

namespace engine {

/// Part of RegisterTypes: the components, assets and enumerations of this folder.
void RegisterRenderTypes(runtime::Module& module);

}  // namespace engine
