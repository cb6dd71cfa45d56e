#include "boot/startup/register_types.h"

#include "boot/services/register_types.h"
#include "boot/startup/asset_life_watcher.h"
#include "boot/startup/bundle_update_manager.h"
#include "boot/startup/game_loading.h"
#include "boot/startup/init.h"
#include "boot/startup/procedures.h"
#include "boot/startup/scene_node_container.h"
#include "content/register_types.h"
#include "core/register_types.h"
#include "engine/loop/loop.h"
#include "presentation/register_types.h"
#include "publisher_sdk/register_types.h"
#include "runtime/type_builder.h"

namespace boot_startup {

void RegisterTypes() {
    auto& module = runtime::OpenModule("Game");
    module.Add<Game::Init>();
    module.Add<Game::GameLoading>();
    module.Add<Game::LaunchLoading>();
    module.Add<Game::BundleUpdateManager>().Base<engine::Component>();
    module.Add<Game::AssetLifeWatcher>().Base<engine::Component>();
    module.Add<Game::SceneNodeIndex>();
    module.Add<Game::SceneNodeContainer>();

    using namespace Game::Procedure;
    module.Add<ProcedureLaunch>().Base<ProcedureBase>();
    module.Add<ProcedureDownLoad>().Base<ProcedureBase>();
    module.Add<ProcedureMain>().Base<ProcedureBase>();

    engine::AddLoadHook(Game::Init::Initialize);
}

void RegisterLayersAboveTheEngine() {
    zorn::asset::RegisterTypes();
    Zorn::Core::RegisterTypes();
    publisher_sdk::RegisterTypes();
    boot_services::RegisterTypes();
    Game::RegisterPresentationTypes();
    RegisterTypes();
}

}  // namespace boot_startup
