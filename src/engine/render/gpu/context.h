#pragma once

namespace engine::gpu {

/// Makes sure that the main thread has its OpenGL ES 3.0 context: the window's if one is open, otherwise one without
/// a surface. Throws IoError when the machine has no driver for it.
void RequireContext();

[[nodiscard]] bool HasContext();

/// Takes the context that a window has just made current as the process's one.
void AdoptCurrentContext();

}  // namespace engine::gpu
