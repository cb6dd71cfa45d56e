/*
 * Opens the module "Engine", adds the base types Object, Node and Component to it, then passes
 * that same module on for the render, UI, audio and animation types.
 */
#include "engine/register_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/render/render_types.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_types.h"
#include "runtime/type_builder.h"

namespace engine {

void RegisterTypes() {
    auto& module = runtime::OpenModule("Engine");
    module.Add<Object>().Property("Name", &Object::Name);
    module.Add<Node>().Base<Object>();
    module.Add<Component>().Base<Object>();
    RegisterRenderTypes(module);
    RegisterUiTypes(module);
    RegisterAudioTypes(module);
    RegisterAnimationTypes(module);
}

}  // namespace engine
