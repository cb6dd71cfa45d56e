#pragma once

#include <climits>
#include <string>

namespace engine {

/// What the renderer may spend. Main thread only.
struct QualitySettings {
    /// From 0 to 3. It sets the size of the shadow map; at 0 lights cast no shadows.
    int level = 3;

    /// A shader that asks for more detail than this is compiled with LOW_DETAIL defined.
    int maxShaderDetail = INT_MAX;
};

[[nodiscard]] QualitySettings& RenderQuality();

/// The graphics card. A host or a test may change these.
struct GraphicsFacts {
    GraphicsFacts();

    /// Empty until a display is open or something has been drawn.
    std::string name;

    /// OpenGL ES cannot tell, and a phone has none of its own: a quarter of the device's memory.
    int memoryMegabytes;
};

[[nodiscard]] GraphicsFacts& GraphicsDevice();

}  // namespace engine
