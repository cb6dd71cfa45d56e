/*
 * Registers the asset's three fields under the names the data uses, on top of engine::Object as
 * base.
 */
#include "core/ui/ui_atlas.h"

#include "runtime/type_builder.h"

namespace Zorn::Core {

void UIAtlas::Describe(runtime::TypeBuilder<UIAtlas>& type) {
    type.Base<engine::Object>()
        .Field("Mode", &UIAtlas::Mode)
        .Field("ABName", &UIAtlas::ABName)
        .Field("Sprites", &UIAtlas::Sprites);
}

}  // namespace Zorn::Core
