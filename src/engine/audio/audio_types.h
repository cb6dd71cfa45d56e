#pragma once

namespace runtime {
class Module;
}

namespace engine {

/// Part of RegisterTypes: the sound components, and ".wav" and ".ogg" files as AudioClip assets.
void RegisterAudioTypes(runtime::Module& module);

}  // namespace engine
