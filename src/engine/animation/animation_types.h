#pragma once

namespace runtime {
class Module;
}

namespace engine {

/// Part of RegisterTypes: the animation components, and ".anim" and ".controller" files as assets.
void RegisterAnimationTypes(runtime::Module& module);

}  // namespace engine
