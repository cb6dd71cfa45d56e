#include "matchview/register_types.h"

#include "matchview/animation/animator_over_call.h"
#include "runtime/type_builder.h"

namespace Game {

void RegisterMatchviewTypes() {
    auto& module = runtime::OpenModule("Matchview");
    module.Add<AnimatorOverCall>();
}

}  // namespace Game
