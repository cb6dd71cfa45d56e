#pragma once

#include "engine/ui/rich_text.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

// clang-format off
enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

struct TextSettings {
    /// Without one, nothing is generated.
    std::shared_ptr<Font> font;
    CharacterStyle style;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool richText = true;

    /// Breaks lines at the area's width: after white space, around Chinese characters, or else inside a word.
    bool wraps = true;

    /// Leaves out the lines, other than the first, that would not fit in the area's height.
    bool truncates = false;
    float lineSpacing = 1;

    /// In the text's units.
    Rect area;

    /// Glyphs are drawn for this many pixels to a unit.
    float pixelsPerUnit = 1;
};

/// Lays texts out. It keeps its memory from one text to the next.
class TextGenerator {
public:
    void Generate(std::string_view text, const TextSettings& settings);

    /// Positions count pixels: divide them by `pixelsPerUnit`. Each visible character and each `<quad/>` tag has four
    /// vertices, clockwise from its upper left; white space and other tags have none. One more quad, of no size, ends
    /// the list: it marks where the next character would stand.
    [[nodiscard]] std::span<const UiVertex> Vertices() const { return mVertices; }

    /// What the vertices sample.
    [[nodiscard]] const std::shared_ptr<Texture2D>& GetTexture() const { return mTexture; }

    /// What the lines cover, in the text's units.
    [[nodiscard]] Vector2 Size() const { return mSize; }

    /// Adds the quads, without the last one, in the text's units.
    void AppendTo(UiMesh& mesh) const;

private:
    /// A run of the characters, measured in pixels. White space at its end does not count in its width.
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width = 0;
        float ascent = 0;
        float descent = 0;
    };

    void FindGlyphs(const TextSettings& settings);
    [[nodiscard]] std::size_t EndOfLine(std::size_t begin, float width) const;
    [[nodiscard]] Line Measure(std::size_t begin, std::size_t end, const TextSettings& settings) const;
    void BreakLines(const TextSettings& settings);
    void PlaceQuads(const TextSettings& settings);

    std::vector<StyledCharacter> mCharacters;
    std::vector<Font::Glyph> mGlyphs;
    std::vector<Line> mLines;
    std::vector<UiVertex> mVertices;
    std::shared_ptr<Texture2D> mTexture;
    Vector2 mSize;
    float mPixelsPerUnit = 1;
};

}  // namespace engine
