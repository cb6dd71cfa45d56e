#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

struct LightColors {
    Color color{1, 0.97F, 0.9F};
    float intensity = 0.7F;
    Color skyColor{0.5F, 0.54F, 0.6F};
    Color groundColor{0.3F, 0.3F, 0.27F};
};

/// The sun, which shines along its node's forward axis, and the light of the sky and the ground.
/// The brightest enabled one lights everything. Without any, a default sun stands high behind the left shoulder of a
/// camera that looks along +z.
class Light : public Component, public LightColors {
public:
    static void Describe(runtime::TypeBuilder<Light>& type);

    /// Null if none is enabled.
    [[nodiscard]] static const Light* Brightest();

    /// Shadows cost a second drawing of their casters. They reach `shadowDistance` from the camera.
    bool castsShadows = false;
    float shadowDistance = 50;
    float shadowStrength = 1;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
