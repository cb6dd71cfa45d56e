#include "engine/assets/asset_kinds.h"
#include "engine/register_types.h"
#include "engine/scene/scene_file.h"
#include "support/shipped_assets.h"
#include "support/target.h"

// A template file, its types those of the engine; references to assets find what the corpus's files refer to.
void Fuzz(runtime::ByteView input) {
    static const bool registered = (engine::RegisterTypes(), ShipWhatTheSeedsReferTo(), true);
    (void)registered;
    const engine::SceneSource source{.fileName = "fuzz.prefab",
                                     .text = runtime::AsText(input),
                                     .resolveAsset = [](const std::string& name) { return engine::FindAsset(name); }};
    (void)engine::LoadTemplate(source);
}
