#include "core/register_types.h"

#include "core/async/coroutine_manager.h"
#include "core/base/zorn_object.h"
#include "runtime/type_builder.h"

namespace Zorn::Core {

void RegisterTypes() {
    auto& module = runtime::OpenModule("Core");
    module.Add<IZornObject>();
    module.Add<ZornObject>().Implements<IZornObject>();
    module.Add<PersistAcrossScenes>().Base<engine::Component>();
}

}  // namespace Zorn::Core
