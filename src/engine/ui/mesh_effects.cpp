/*
 * Puts recoloured, shifted copies of a graphic's mesh ahead of the original within the same mesh.
 * The setters mark the graphic dirty, so that its next build runs ModifyMesh with the new
 * settings.
 */
#include "engine/ui/mesh_effects.h"

#include "runtime/type_builder.h"

namespace engine {

void Shadow::Describe(runtime::TypeBuilder<Shadow>& type) {
    type.Base<MeshEffect>()
        .Property("color", &Shadow::EffectColor, &Shadow::SetEffectColor)
        .Property("distance", &Shadow::Distance, &Shadow::SetDistance)
        .Property("usesGraphicAlpha", &Shadow::UsesGraphicAlpha, &Shadow::SetUsesGraphicAlpha);
}

void Shadow::SetEffectColor(const Color& color) {
    mColor = color;
    SetDirty();
}

void Shadow::SetDistance(Vector2 distance) {
    mDistance = distance;
    SetDirty();
}

void Shadow::SetUsesGraphicAlpha(bool uses) {
    mUsesGraphicAlpha = uses;
    SetDirty();
}

void Shadow::ModifyMesh(UiMesh& mesh) { AddCopiesBehind(mesh, {mDistance}); }

void Shadow::AddCopiesBehind(UiMesh& mesh, std::initializer_list<Vector2> offsets) const {
    const UiMesh original = std::exchange(mesh, {});
    const auto addIndices = [&] {
        // Taken before the vertices of a copy are added, so that its indices point at them: for a
        // quad, the second copy starts at 4.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const std::uint32_t index : original.indices) mesh.indices.push_back(first + index);
    };
    for (const Vector2& offset : offsets) {
        addIndices();
        for (UiVertex vertex : original.vertices) {
            vertex.position += Vector3(offset, 0);
            vertex.color = mColor * Color{1, 1, 1, mUsesGraphicAlpha ? vertex.color.a : 1};
            mesh.vertices.push_back(vertex);
        }
    }
    // The original goes last, as later triangles are drawn over earlier ones.
    addIndices();
    mesh.vertices.insert(mesh.vertices.end(), original.vertices.begin(), original.vertices.end());
}

void Outline::ModifyMesh(UiMesh& mesh) {
    // A distance of (1, -1) gives (1, 1) here, and a quad of 4 vertices ends up with 20.
    const Vector2 across = Distance() * Vector2(1, -1);
    AddCopiesBehind(mesh, {Distance(), across, -across, -Distance()});
}

}  // namespace engine
