#include "counter.h"
#include "engine/native/gameplay_module.h"
#include "runtime/type_builder.h"
#include "start.h"

namespace Clicks {
namespace {

// Every type that the content names ("type" in a template, or the class of a script host) is described here.
void RegisterTypes(runtime::Module& module) {
    module.Add<Start>("Clicks.Start").Base<engine::Component>();
    module.Add<Counter>("Clicks.Counter").Implements<Zorn::Core::IHotfixMB>();
}

}  // namespace
}  // namespace Clicks

ZORN_GAMEPLAY_MODULE("Game.Hotfix", Clicks::RegisterTypes)
