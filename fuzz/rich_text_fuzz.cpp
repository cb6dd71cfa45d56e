/*
 * Generates rich text from the input within a 100 by 100 area, then appends it to a mesh.
 */
#include "engine/ui/text_generator.h"
#include "support/target.h"

void Fuzz(runtime::ByteView input) {
    engine::TextGenerator generator;
    generator.Generate(runtime::AsText(input), {.font = engine::Font::Default(), .area = {0, 0, 100, 100}});
    engine::UiMesh mesh;
    generator.AppendTo(mesh);
}
