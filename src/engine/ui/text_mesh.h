#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/text_generator.h"

namespace engine {

/// A text in the world, in its node's xy plane, outside any canvas. Tags are read as in a Text; lines never wrap.
/// It starts with a shared material of the "Sprite" shader.
class TextMesh : public Renderer {
public:
    TextMesh();
    static void Describe(runtime::TypeBuilder<TextMesh>& type);

    [[nodiscard]] Bounds WorldBounds() const override;

    std::string text;
    std::shared_ptr<Font> font = Font::Default();
    Color color = kWhite;

    /// Which point of the text lies on the node.
    TextAlignment alignment = TextAlignment::MiddleCenter;

    /// The font's size in the node's units, and in the pixels that its glyphs are drawn with.
    float size = 1;
    int resolution = 48;

protected:
    void Geometry(const Viewer& viewer, Draw& draw) override;

private:
    using Look = std::tuple<std::string, std::shared_ptr<Font>, Color, TextAlignment, float, int>;

    void PrepareToDraw() override;

    std::optional<Look> mBuiltFor;
    TextGenerator mGenerator;
    Mesh mMesh;
};

}  // namespace engine
