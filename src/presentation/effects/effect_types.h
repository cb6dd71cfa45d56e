#pragma once

namespace runtime {
class Module;
}

namespace Game {

/// Part of RegisterPresentationTypes: the effect components and the scene-effect scripts.
void RegisterEffectTypes(runtime::Module& module);

}  // namespace Game
