/*
 * Enabled lights enter themselves in a shared active list and leave it when disabled, and the
 * search for the brightest walks that list afresh on each call.
 */
#include "engine/render/light.h"

#include "engine/math/values.h"
#include "engine/render/active_list.h"
#include "runtime/type_builder.h"

namespace engine {

void Light::Describe(runtime::TypeBuilder<Light>& type) {
    type.Base<Component>()
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("skyColor", &Light::skyColor)
        .Field("groundColor", &Light::groundColor)
        .Field("castsShadows", &Light::castsShadows)
        .Field("shadowDistance", &Light::shadowDistance)
        .Field("shadowStrength", &Light::shadowStrength);
}

const Light* Light::Brightest() {
    const Light* brightest = nullptr;
    ActiveList<Light>::ForEach([&](const Light& light) {
        // The comparison is strict, so of several lights with equal intensity the first in the
        // list stays.
        if (!brightest || light.intensity > brightest->intensity) brightest = &light;
    });
    return brightest;
}

void Light::OnEnabled() { ActiveList<Light>::Add(*this); }

void Light::OnDisabled() { ActiveList<Light>::Remove(*this); }

}  // namespace engine
