#include "matchview/register_types.h"

#include "matchview/animation/animator_over_call.h"
#include "matchview/playback/drey_animator.h"
#include "runtime/type_builder.h"

namespace Game {

void RegisterMatchviewTypes() {
    auto& module = runtime::OpenModule("Matchview");
    module.Add<AnimatorOverCall>();
    module.Add<DreyAnimator>();
}

}  // namespace Game
