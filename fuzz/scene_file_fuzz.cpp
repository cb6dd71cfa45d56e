#include "engine/register_types.h"
#include "engine/scene/scene_file.h"
#include "support/target.h"

// A template file, its types those of the engine; references to assets find none.
void Fuzz(runtime::ByteView input) {
    static const bool registered = (engine::RegisterTypes(), true);
    (void)registered;
    const engine::SceneSource source{.fileName = "fuzz.prefab", .text = runtime::AsText(input), .resolveAsset = {}};
    (void)engine::LoadTemplate(source);
}
