#pragma once

#include <cstdint>

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace Game {

/// Bends a text along a circle, so that a name curves over the shoulders of a shirt: every glyph's centre goes onto
/// the circle whose top touches the glyph's own centre line, as far along it as the glyph stood from x = 0, and the
/// glyph turns with the circle. Main thread only.
class DreyCircleText : public engine::MeshEffect {
public:
    static void Describe(runtime::TypeBuilder<DreyCircleText>& type);

    void ModifyMesh(engine::UiMesh& mesh) override;

    /// In the text's own units; 0 leaves the text straight.
    std::int32_t radius = 100;
    /// Spreads the glyphs along the arc.
    float spaceCoff = 1;
    /// The camera whose target texture holds the names.
    engine::Ref<engine::Camera> Camera;
};

}  // namespace Game
