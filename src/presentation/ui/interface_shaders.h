#pragma once

#include <string_view>

namespace Game {

/// Shaders of the interface that this layer names:
///
///   "Zorn/GUI/Default_Gray"    a widget's own colours, or with the keyword UI_GRAY their grey times "_Darkness"
///   "Custom/UI-Gray"           a widget in grey
///   "RenderTexture/IconRender" a blit that stretches its source over "_DrawRect" (UV min x, min y, max x, max y of
///                              the target) and leaves the rest of the target alone; grey while "_IsGray" is 1
///   kClippedParticleShader     an effect in the interface, hidden outside "_MyClip" (left, bottom, right, top in
///                              the world); a rectangle whose bottom lies above its top clips nothing
namespace shaders {
constexpr std::string_view kClippedParticleShader = "Zorn/Particles/UIClip";
}

/// Registers them, under their names, in the place of any others. Needs no graphics context.
void RegisterInterfaceShaders();

}  // namespace Game
