/*
 * Rewrites vertex positions in place, four vertices per glyph, from the radius and spacing
 * registered as fields; nothing carries over between calls.
 */
#include "matchview/players/circle_text.h"

#include <cmath>
#include <numbers>

#include "runtime/type_builder.h"

namespace Game {

void DreyCircleText::Describe(runtime::TypeBuilder<DreyCircleText>& type) {
    type.Base<engine::MeshEffect>()
        .Field("radius", &DreyCircleText::radius)
        .Field("spaceCoff", &DreyCircleText::spaceCoff)
        .Field("Camera", &DreyCircleText::Camera);
}

void DreyCircleText::ModifyMesh(engine::UiMesh& mesh) {
    // A zero radius must leave here, since the angle below divides by it.
    if (!IsActiveAndEnabled() || radius == 0 || mesh.vertices.size() < 4) return;
    const auto r = static_cast<float>(radius);
    for (std::size_t quad = 0; quad < mesh.vertices.size() / 4; ++quad) {
        auto* corners = &mesh.vertices[quad * 4];
        // Corners 0 and 2 must be diagonal opposites for their midpoint to be the centre.
        const engine::Vector3 centre = (corners[0].position + corners[2].position) * 0.5F;
        // With radius 100, spacing 1 and x = 50, the glyph turns 0.5 radians clockwise and lands
        // near x = 47.9, 12.2 lower. A negative radius bends the line upward instead.
        const float angle = std::numbers::pi_v<float> / 2 - spaceCoff * centre.x / r;
        // Turn the glyph about its centre, then move that centre onto the circle.
        const float turn = angle - std::numbers::pi_v<float> / 2;
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        const engine::Vector3 onCircle{r * std::cos(angle), r * std::sin(angle), 0};
        for (int corner = 0; corner < 4; ++corner) {
            const engine::Vector3 offset = corners[corner].position - centre;
            const engine::Vector3 moved{onCircle.x + c * offset.x - s * offset.y,
                                        onCircle.y + s * offset.x + c * offset.y, onCircle.z + offset.z};
            // Subtracting r puts the circle's top at the glyph's own height, so separate lines
            // stay apart.
            corners[corner].position = {moved.x, centre.y + moved.y - r, moved.z};
        }
    }
}

}  // namespace Game
