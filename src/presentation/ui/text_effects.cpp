/*
 * Colours and builds the vertices of interface graphics. Gradient works on a finished mesh: one
 * pass finds its vertical extent, a second gives each vertex a colour by its height. WText fills
 * the mesh itself, scaling the generator's vertices from pixels to units, shifting them all by one
 * pixel-grid offset and adding them quad by quad.
 */
#include "presentation/ui/text_effects.h"

#include "runtime/type_builder.h"

namespace Game {

void Gradient::Describe(runtime::TypeBuilder<Gradient>& type) { type.Base<engine::MeshEffect>(); }

void Gradient::ModifyMesh(engine::UiMesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
    float top = mesh.vertices.front().position.y;
    float bottom = top;
    for (const auto& vertex : mesh.vertices) {
        if (vertex.position.y > top) {
            top = vertex.position.y;
        } else if (vertex.position.y < bottom) {
            bottom = vertex.position.y;
        }
    }
    const float height = top - bottom;
    for (auto& vertex : mesh.vertices) {
        // A flat mesh has no height to spread the colours over; it takes the bottom one.
        const float share = height > 0 ? (vertex.position.y - bottom) / height : 0.0F;
        // The difference is an int, so a channel can fall as well as rise: 200 to 100 at a share
        // of 0.5 gives 150. The cast drops the fraction: 0 to 255 at 0.5 gives 127.
        const auto mix = [share](std::uint8_t from, std::uint8_t to) {
            return static_cast<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * share);
        };
        vertex.color = engine::Color32{mix(BottomColor.r, TopColor.r), mix(BottomColor.g, TopColor.g),
                                       mix(BottomColor.b, TopColor.b), mix(BottomColor.a, TopColor.a)}
                           .ToColor();
    }
}

void WText::Describe(runtime::TypeBuilder<WText>& type) {
    type.Base<engine::Text>().Field("OpenOutLine", &WText::OpenOutLine);
}

void WText::BuildMesh(engine::UiMesh& mesh) {
    const auto& font = GetFont();
    if (!font || !font->IsAlive()) return;
    const auto& generator = Generate();
    const auto vertices = generator.Vertices();
    // The generator's last quad only marks where the next character would stand.
    const auto count = static_cast<std::ptrdiff_t>(vertices.size()) - 4;
    const float unitsPerPixel = 1 / PixelsPerUnit();
    mesh.Clear();
    // The count is signed, so an empty vertex list gives -4 and stops here. The mesh is already
    // cleared, so no old glyphs remain.
    if (count <= 0) return;

    const engine::Vector2 first = engine::Vector2(vertices[0].position) * unitsPerPixel;
    engine::Vector2 offset = PixelAdjustedPoint(first) - first;
    const bool rounds = glm::dot(offset, offset) >= 9.9999994e-11F;
    if (!rounds) offset = {};

    engine::Vector2 farCorner(0);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        auto& vertex = m_TempVerts[index % 4];
        vertex = vertices[index];
        vertex.position *= unitsPerPixel;
        if (rounds) {
            vertex.position.x += offset.x;
            vertex.position.y += offset.y;
        }
        if (OpenOutLine && !rounds) {
            const std::size_t quad = index - index % 4;
            // Looks for the corner that shares neither u nor v with this one, the diagonal. With
            // corners (0,1), (1,1), (1,0), (0,0), the first finds the third.
            for (std::size_t corner = quad; corner < quad + 4; ++corner) {
                const auto uv = vertices[corner].uv;
                if (uv.x != vertices[index].uv.x && uv.y != vertices[index].uv.y) {
                    farCorner = uv;
                    break;
                }
            }
            vertex.uv2 = farCorner;
        }
        // Indices 0 to 3 fill the buffer and 3 hands it over; index 4 starts overwriting it.
        if (index % 4 == 3) mesh.AddQuad(m_TempVerts);
    }
}

}  // namespace Game
