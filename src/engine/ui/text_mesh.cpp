#include "engine/ui/text_mesh.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_batch.h"
#include "runtime/type_builder.h"

namespace engine {

TextMesh::TextMesh() { materials = {Material::Default(shaders::kSprite)}; }

void TextMesh::Describe(runtime::TypeBuilder<TextMesh>& type) {
    type.Base<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("font", &TextMesh::font)
        .Field("color", &TextMesh::color)
        .Field("alignment", &TextMesh::alignment)
        .Field("size", &TextMesh::size)
        .Field("resolution", &TextMesh::resolution);
}

Bounds TextMesh::WorldBounds() const { return mMesh.LocalBounds().Transformed(GetNode().LocalToWorld()); }

void TextMesh::PrepareToDraw() {
    const auto look = std::tie(text, font, color, alignment, size, resolution);
    if (mBuiltFor && *mBuiltFor == look) return;
    mBuiltFor = look;

    mGenerator.Generate(text, {.font = font,
                               .style = {color, size},
                               .alignment = alignment,
                               .wraps = false,
                               .pixelsPerUnit = size > 0 ? static_cast<float>(resolution) / size : 0});
    UiMesh quads;
    mGenerator.AppendTo(quads);
    mMesh.Edit([&](MeshData& mesh) {
        mesh.Clear();
        AppendUiMesh(mesh, quads, Matrix4(1), kWhite);
    });
}

void TextMesh::Geometry(const Viewer& /*viewer*/, Draw& draw) {
    draw.mesh = &mMesh;
    draw.model = GetNode().LocalToWorld();
    draw.mainTexture = mGenerator.GetTexture().get();
}

}  // namespace engine
