/*
 * Registers this folder's types with a runtime module and its asset kinds with the asset loader.
 * RegisterRenderTypes does it all in one call: first the file kinds, then the asset classes, the
 * enumerations and the components.
 */
#include "engine/render/render_types.h"

#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_feature.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

void AddAssets(runtime::Module& module) {
    // Texture comes before the three classes that name it as their base.
    module.Add<Texture>().Base<Object>();
    module.Add<Texture2D>().Base<Texture>();
    module.Add<CubeMap>().Base<Texture>();
    module.Add<RenderTexture>().Base<Texture>();
    module.Add<Sprite>().Base<Object>();
    module.Add<SpriteAtlas>().Base<Object>();
    module.Add<Shader>().Base<Object>();
    module.Add<Material>().Base<Object>();
    module.Add<Mesh>().Base<Object>();
}

void AddEnumerations(runtime::Module& module) {
    // C++ offers no list of an enumeration's names, so an enumerator added to GateFit or
    // RenderPassEvent has to be added here by hand as well.
    module.Add<GateFit>().Enumerators({{"None", GateFit::None},
                                       {"Vertical", GateFit::Vertical},
                                       {"Horizontal", GateFit::Horizontal},
                                       {"Fill", GateFit::Fill},
                                       {"Overscan", GateFit::Overscan}});
    module.Add<RenderPassEvent>().Enumerators({{"BeforeOpaques", RenderPassEvent::BeforeOpaques},
                                               {"AfterOpaques", RenderPassEvent::AfterOpaques},
                                               {"BeforeTransparents", RenderPassEvent::BeforeTransparents},
                                               {"AfterTransparents", RenderPassEvent::AfterTransparents}});
}

}  // namespace

void RegisterRenderTypes(runtime::Module& module) {
    AddRenderAssetKinds();
    AddAssets(module);
    AddEnumerations(module);
    module.Add<Camera>();
    module.Add<Light>();
    module.Add<BoxCollider>();
    // The base is named here, whereas Renderer and MeshRenderer give theirs, along with their
    // fields, in Describe.
    module.Add<RenderFeature>().Base<Component>();
    module.Add<Renderer>();
    module.Add<MeshRenderer>();
    module.Add<SkinnedRenderer>();
    module.Add<SpriteRenderer>();
    module.Add<LineRenderer>();
}

}  // namespace engine
