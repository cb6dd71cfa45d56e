/*
 * Adds both shadow types to the module and registers their shaders by name, which
 * CloudShadowFeature needs when it is created to build its pass.
 */
#include "presentation/render_features/render_feature_types.h"

#include "presentation/render_features/cloud_shadow_feature.h"
#include "presentation/render_features/planar_shadow.h"
#include "presentation/render_features/shaders.h"
#include "runtime/type_builder.h"

namespace Game {

void RegisterRenderFeatureTypes(runtime::Module& module) {
    module.Add<CloudShadowFeature>();
    module.Add<CP_PlanarShadow::PlanarShadow>();
    RegisterRenderFeatureShaders();
}

}  // namespace Game
