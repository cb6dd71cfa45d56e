/*
 * Registers GameStart as a component named "Demo.GameStart" and hands that registration to the
 * engine's module macro.
 */
#include "engine/native/gameplay_module.h"
#include "game_start.h"
#include "runtime/type_builder.h"

namespace Demo {
namespace {

void RegisterTypes(runtime::Module& module) { module.Add<GameStart>("Demo.GameStart").Base<engine::Component>(); }

}  // namespace
}  // namespace Demo

ZORN_GAMEPLAY_MODULE("Game.Hotfix", Demo::RegisterTypes)
