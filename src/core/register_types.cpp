#include "core/register_types.h"

#include "core/async/coroutine_manager.h"
#include "core/base/zorn_object.h"
#include "core/device/scene_components.h"
#include "core/hotfix/hotfix_event_trigger.h"
#include "core/hotfix/hotfix_mb_container.h"
#include "core/reflection/type_search.h"
#include "core/ui/ui_atlas.h"
#include "runtime/type_builder.h"

namespace Zorn::Core {
namespace {

void AddReflection(runtime::Module& module) {
    module.Add<TypeSearchBase>();
    module.Add<TSIgnoreAttribute>();
    module.Add<TSIgnoreInheritedAttribute>().Base<TSIgnoreAttribute>();
}

void AddHotfix(runtime::Module& module) {
    module.Add<IHotfixMB>();
    module.Add<AnvilObject>();
    module.Add<HotfixMBContainer>();
    module.Add<HotfixUIViewContainer>();
    module.Add<HotfixEventTrigger>();
}

}  // namespace

void RegisterTypes() {
    auto& module = runtime::OpenModule("Core");
    module.Add<IZornObject>();
    module.Add<ZornObject>().Implements<IZornObject>();
    module.Add<PersistAcrossScenes>().Base<engine::Component>();
    module.Add<TransformFollow>();
    module.Add<EmptyGraphics>();
    AddReflection(module);
    AddHotfix(module);
    module.Add<UIAtlasMode>().Enumerators(
        {{"Atlas", UIAtlasMode::Atlas}, {"Icons", UIAtlasMode::Icons}, {"FullBG", UIAtlasMode::FullBG}});
    module.Add<UIAtlas>();
}

}  // namespace Zorn::Core
