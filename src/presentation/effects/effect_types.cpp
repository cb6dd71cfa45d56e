#include "presentation/effects/effect_types.h"

#include "presentation/effects/scene/group_mats_control.h"
#include "presentation/effects/scene/scene_helpers.h"
#include "presentation/effects/scene/time_delay.h"
#include "presentation/effects/scene/time_scale.h"
#include "runtime/type_builder.h"

namespace Game {

void RegisterEffectTypes(runtime::Module& module) {
    module.Add<GroupMatsControll_Anim>();
    module.Add<GroupMatsControll>();
    module.Add<TimeDelay>().Base<engine::Component>();
    module.Add<TimeScale>();
    module.Add<LookAtExt>();
    module.Add<CameraViewAngle>();
    module.Add<BakedLightmapData>();
}

}  // namespace Game
