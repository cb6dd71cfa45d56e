#include "engine/device/screen.h"

#include "runtime/immortal.h"

namespace engine {

Rect ScreenFacts::SafeArea() const {
    const Vector2 size(Size());
    const auto scale = size / Vector2(glm::max(displaySize, 1));
    return Rect::FromMinMax(Vector2(safeInsets.x, safeInsets.y) * scale,
                            size - Vector2(safeInsets.z, safeInsets.w) * scale);
}

ScreenFacts& Screen() { return runtime::Immortal<ScreenFacts>(); }

}  // namespace engine
