#include "engine/ui/text_generator.h"

#include <limits>

namespace engine {
namespace {

constexpr int kSpacesInTab = 4;

/// Each try has a larger texture; a text that overflows even the largest loses some glyphs.
constexpr int kTriesToFitTexture = 4;

bool IsBlank(char32_t c) { return !DrawsQuad(c); }

bool IsIdeographic(char32_t c) { return c >= 0x2E80; }

/// Chinese text breaks anywhere, except before closing punctuation and after an opening mark.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】”’,.;:?!)";
    constexpr std::u32string_view kOpening = U"（《「『【“‘(";
    if (IsBlank(before)) return true;
    return (IsIdeographic(before) || IsIdeographic(after)) && kClosing.find(after) == std::u32string_view::npos &&
           kOpening.find(before) == std::u32string_view::npos;
}

int PixelSize(const CharacterStyle& style, const TextSettings& settings) {
    constexpr float kLargest = 100000;
    const float size = std::round(style.size * settings.pixelsPerUnit);
    return size >= 1 ? static_cast<int>(std::min(size, kLargest)) : 1;
}

Font::Glyph GlyphFor(const StyledCharacter& styled, const TextSettings& settings) {
    const int size = PixelSize(styled.style, settings);
    const auto advanceOf = [&](char32_t c) { return settings.font->Advance(c, size, styled.style.style); };
    if (styled.character == StyledCharacter::kPlaceholder) {
        // The texture's first texel is always clear.
        const auto height = static_cast<float>(size);
        return {.box = {0, 0, height * styled.aspect, height}, .advance = std::round(height * styled.aspect)};
    }
    if (styled.character == U'\t') return {.advance = kSpacesInTab * advanceOf(U' ')};
    if (styled.character < U' ') return {};
    return settings.font->GlyphOf(styled.character, size, styled.style.style);
}

}  // namespace

void TextGenerator::Generate(std::string_view text, const TextSettings& settings) {
    mVertices.clear();
    mSize = {};
    mTexture = nullptr;
    mPixelsPerUnit = settings.pixelsPerUnit;
    if (!settings.font || !(settings.pixelsPerUnit > 0)) return;

    ReadRichText(text, settings.style, settings.richText, mCharacters);
    FindGlyphs(settings);
    BreakLines(settings);
    PlaceQuads(settings);
}

void TextGenerator::FindGlyphs(const TextSettings& settings) {
    for (int tries = 0; tries < kTriesToFitTexture && mTexture != settings.font->GetTexture(); ++tries) {
        mTexture = settings.font->GetTexture();
        mGlyphs.clear();
        for (const StyledCharacter& styled : mCharacters) mGlyphs.push_back(GlyphFor(styled, settings));
    }
}

std::size_t TextGenerator::EndOfLine(std::size_t begin, float width) const {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t i = begin; i < mCharacters.size(); ++i) {
        const char32_t character = mCharacters[i].character;
        if (character == U'\n') return i + 1;
        pen += mGlyphs[i].advance;
        if (i == begin || IsBlank(character)) continue;
        if (MayBreakBetween(mCharacters[i - 1].character, character)) lastBreak = i;
        if (pen > width) return lastBreak > begin ? lastBreak : i;
    }
    return mCharacters.size();
}

TextGenerator::Line TextGenerator::Measure(std::size_t begin, std::size_t end, const TextSettings& settings) const {
    Line line{begin, end};
    const auto makeRoom = [&](const CharacterStyle& style) {
        const int size = PixelSize(style, settings);
        line.ascent = std::max(line.ascent, settings.font->Ascent(size));
        line.descent = std::max(line.descent, settings.font->LineHeight(size) - settings.font->Ascent(size));
    };
    if (begin == end) makeRoom(settings.style);

    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        makeRoom(mCharacters[i].style);
        pen += mGlyphs[i].advance;
        if (!IsBlank(mCharacters[i].character)) line.width = pen;
    }
    return line;
}

void TextGenerator::BreakLines(const TextSettings& settings) {
    // Half a pixel of slack, so that a text still fits in an area that was made to its measure.
    const Vector2 room = settings.area.Size() * settings.pixelsPerUnit + 0.5F;
    const float width = settings.wraps ? room.x : std::numeric_limits<float>::infinity();

    mLines.clear();
    float top = 0;
    Vector2 size;
    for (std::size_t begin = 0;;) {
        const Line line = Measure(begin, EndOfLine(begin, width), settings);
        const float height = line.ascent + line.descent;
        if (settings.truncates && !mLines.empty() && top + height > room.y) break;
        mLines.push_back(line);
        size = {std::max(size.x, line.width), top + height};
        top += height * settings.lineSpacing;

        const bool endsInLineFeed = line.end > begin && mCharacters[line.end - 1].character == U'\n';
        if (line.end == mCharacters.size() && !endsInLineFeed) break;
        begin = line.end;
    }
    mSize = size / settings.pixelsPerUnit;
}

void TextGenerator::PlaceQuads(const TextSettings& settings) {
    const auto addQuad = [&](const Rect& rect, const Rect& uv, const Color& color) {
        std::ranges::copy(UiMesh::Corners(rect, uv, color), std::back_inserter(mVertices));
    };
    const float scale = settings.pixelsPerUnit;
    const Rect area = Rect::FromMinMax(settings.area.Min() * scale, settings.area.Max() * scale);
    const int alignment = static_cast<int>(settings.alignment);
    const Vector2 slackShare = Vector2(alignment % 3, alignment / 3) / 2.0F;

    float top = area.Max().y - (area.height - mSize.y * scale) * slackShare.y;
    Vector2 pen;
    for (const Line& line : mLines) {
        pen = glm::round(Vector2(area.x + (area.width - line.width) * slackShare.x, top - line.ascent));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const auto& [box, uv, advance] = mGlyphs[i];
            if (!IsBlank(mCharacters[i].character)) {
                addQuad({pen.x + box.x, pen.y + box.y, box.width, box.height}, uv, mCharacters[i].style.color);
            }
            pen.x += advance;
        }
        top -= (line.ascent + line.descent) * settings.lineSpacing;
    }
    addQuad({pen.x, pen.y, 0, 0}, {}, settings.style.color);
}

void TextGenerator::AppendTo(UiMesh& mesh) const {
    for (std::size_t first = 0; first + 4 < mVertices.size(); first += 4) {
        std::array<UiVertex, 4> quad;
        std::copy_n(&mVertices[first], quad.size(), quad.begin());
        for (UiVertex& vertex : quad) vertex.position /= mPixelsPerUnit;
        mesh.AddQuad(quad);
    }
}

}  // namespace engine
