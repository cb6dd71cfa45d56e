/*
 * Registers the game services' classes with the runtime module "Game", and names the base class
 * for those that are engine components or procedure states.
 */
#include "boot/services/register_types.h"

#include "boot/services/config/panel_config.h"
#include "boot/services/config/test_up_manager.h"
#include "boot/services/fsm/fsm_manager.h"
#include "boot/services/procedure/procedure_base.h"
#include "boot/services/time/client_time.h"
#include "boot/services/time/timer_counter_manager.h"
#include "boot/services/time/vision_timer.h"
#include "runtime/type_builder.h"

namespace boot_services {

void RegisterTypes() {
    auto& module = runtime::OpenModule("Game");
    module.Add<Game::Fsm::FsmState<Game::Procedure::ProcedureManager>>();
    // The base must be spelled with the same template argument as the type added just above, since
    // FsmState with another argument is a different type.
    module.Add<Game::Procedure::ProcedureBase>().Base<Game::Fsm::FsmState<Game::Procedure::ProcedureManager>>();
    module.Add<Game::Fsm::FsmManager>().Base<engine::Component>();
    module.Add<Game::ClientTime>().Base<engine::Component>();
    module.Add<Game::TimerCounterManager>().Base<engine::Component>();
    module.Add<Game::VisionTimer>().Base<engine::Component>();
    module.Add<Game::TestUpManager>().Base<engine::Component>();
    // From here on the types are added without naming a base.
    module.Add<Game::PanelConfig>();
    module.Add<Game::ConfPreload>();
    module.Add<Game::XMLConfigHelper>();
    module.Add<Game::Additional>();
    module.Add<Game::ViewContainerBase>();
}

}  // namespace boot_services
