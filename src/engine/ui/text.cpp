#include "engine/ui/text.h"

#include "engine/ui/canvas.h"
#include "runtime/type_builder.h"

namespace engine {

void Text::Describe(runtime::TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("font", &Text::GetFont, &Text::SetFont)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment)
        .Property("richText", &Text::IsRichText, &Text::SetRichText)
        .Property("wraps", &Text::Wraps, &Text::SetWraps)
        .Property("truncates", &Text::Truncates, &Text::SetTruncates)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Property("fitsWidth", &Text::FitsWidth, &Text::SetFitsWidth);
}

float Text::PixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1;
}

TextSettings Text::GenerationSettings() const {
    TextSettings settings = mSettings;
    if (settings.font && !settings.font->IsAlive()) settings.font = nullptr;
    settings.style.color = GetColor();
    settings.style.size = static_cast<float>(mFontSize);
    settings.area = GetRect().LocalRect();
    settings.pixelsPerUnit = PixelsPerUnit();
    return settings;
}

Vector2 Text::PreferredSize() const {
    TextSettings settings = GenerationSettings();
    settings.truncates = false;
    TextGenerator generator;
    generator.Generate(GetText(), settings);
    const float height = generator.Size().y;

    settings.wraps = false;
    generator.Generate(GetText(), settings);
    return {generator.Size().x, height};
}

const TextGenerator& Text::Generate() {
    if (mFitsWidth) GetRect().SetSize({PreferredSize().x, GetRect().Size().y});
    mGenerator.Generate(GetText(), GenerationSettings());
    return mGenerator;
}

void Text::BuildMesh(UiMesh& mesh) {
    Generate().AppendTo(mesh);
    if (mesh.vertices.empty()) return;

    const Vector2 first = mesh.vertices.front().position;
    const Vector3 toPixel(PixelAdjustedPoint(first) - first, 0);
    for (UiVertex& vertex : mesh.vertices) vertex.position += toPixel;
}

}  // namespace engine
