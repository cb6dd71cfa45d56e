/*
 * Hands out one shared set of quality limits and one of graphics facts; 4096 megabytes of device
 * memory start as 1024 here.
 */
#include "engine/render/quality.h"

#include "engine/device/device.h"
#include "runtime/immortal.h"

namespace engine {

QualitySettings& RenderQuality() { return runtime::Immortal<QualitySettings>(); }

GraphicsFacts::GraphicsFacts() : memoryMegabytes(Device().memoryMegabytes / 4) {}

GraphicsFacts& GraphicsDevice() { return runtime::Immortal<GraphicsFacts>(); }

}  // namespace engine
