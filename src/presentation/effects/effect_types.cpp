/*
 * Registers the effect enums, components and scene-effect scripts with the runtime module it is
 * handed, in one flat pass. Two enums are added with their names and values; the other types are
 * added alone or with their base chained on. ParticleInstance, ParticleHelper, ParticleDuration
 * and ParticleVisable give their base in their own Describe.
 */
#include "presentation/effects/effect_types.h"

#include "presentation/effects/particle_helper.h"
#include "presentation/effects/particle_instance.h"
#include "presentation/effects/particle_res_manager.h"
#include "presentation/effects/scene/group_mats_control.h"
#include "presentation/effects/scene/scene_helpers.h"
#include "presentation/effects/scene/time_delay.h"
#include "presentation/effects/scene/time_scale.h"
#include "presentation/effects/ui_particle.h"
#include "runtime/type_builder.h"

namespace Game {

void RegisterEffectTypes(runtime::Module& module) {
    // Each string spells its enumerator exactly. The list is kept by hand, so an enumerator added
    // to EParticleType has to be added here as well.
    module.Add<EParticleType>().Enumerators({{"Unknown", EParticleType::Unknown},
                                             {"Entity", EParticleType::Entity},
                                             {"Entity_LAST", EParticleType::Entity_LAST},
                                             {"UI", EParticleType::UI},
                                             {"Static", EParticleType::Static},
                                             {"Scene", EParticleType::Scene},
                                             {"Other", EParticleType::Other},
                                             {"PreLoad", EParticleType::PreLoad}});
    module.Add<ParticleInstance>();
    // The base is chained on here, whereas ParticleInstance above names its own in Describe.
    module.Add<ParticleResManager>().Base<engine::Component>();
    module.Add<ParticleHelper>();
    module.Add<ParticleDuration>();
    module.Add<ParticleVisable>();
    module.Add<UIParticleController::EPlayMode>().Enumerators(
        {{"Play", UIParticleController::EPlayMode::Play}, {"AutoPlay", UIParticleController::EPlayMode::AutoPlay}});
    module.Add<UIParticleController>();
    module.Add<UIParticleMask>();
    module.Add<GroupMatsControll_Anim>();
    module.Add<GroupMatsControll>();
    module.Add<TimeDelay>().Base<engine::Component>();
    module.Add<TimeScale>();
    module.Add<LookAtExt>();
    module.Add<CameraViewAngle>();
    module.Add<BakedLightmapData>();
}

}  // namespace Game
