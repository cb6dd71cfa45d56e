#include "engine/native/gameplay_module.h"
#include "engine/scene/component.h"
#include "runtime/errors.h"
#include "runtime/type_builder.h"

namespace Demo {
namespace {

/// Under the name of the sample's start component, which the sample's start template names.
class GameStart final : public engine::Component {
protected:
    void OnCreated() override { throw runtime::InvalidOperationError("The start object cannot start."); }
};

void RegisterTypes(runtime::Module& module) { module.Add<GameStart>("Demo.GameStart").Base<engine::Component>(); }

}  // namespace
}  // namespace Demo

ZORN_GAMEPLAY_MODULE("Game.Hotfix", Demo::RegisterTypes)
