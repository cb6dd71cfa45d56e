/*
 * Looks layer numbers up by name on first use, and finds a camera through its culling mask.
 */
#include "boot/services/utility/layer_utils.h"

#include "engine/render/camera.h"
#include "engine/scene/layers.h"

namespace Game {

int LayerUtils::Cached(int& cache, std::string_view name) {
    if (cache == -1) cache = engine::layers::Named(name);
    return cache;
}

}  // namespace Game

namespace Game::UICameraTools {

engine::Camera* FindCameraForLayer(int layer) {
    // Layer 5 gives 32; masking with 31 keeps the shift inside the 32-bit width.
    const auto bit = 1U << (static_cast<unsigned>(layer) & 31U);
    for (auto* camera : engine::Camera::All()) {
        if (camera != nullptr && camera->Enabled() && (static_cast<unsigned>(camera->cullingMask) & bit) != 0)
            return camera;
    }
    return nullptr;
}

}  // namespace Game::UICameraTools
