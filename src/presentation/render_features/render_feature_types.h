#pragma once

namespace runtime {
class Module;
}

namespace Game {

/// Part of RegisterPresentationTypes: the cloud and planar shadows, and their shaders.
void RegisterRenderFeatureTypes(runtime::Module& module);

}  // namespace Game
