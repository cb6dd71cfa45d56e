#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_generator.h"

namespace engine {

/// A label. It starts with the default font; TextSettings explains the settings and ReadRichText the tags.
/// Its mesh has four vertices, clockwise from the upper left, for each visible character and each `<quad/>` tag.
class Text : public Graphic {
public:
    static void Describe(runtime::TypeBuilder<Text>& type);

    /// What is drawn; a subclass may draw something other than what was set.
    [[nodiscard]] virtual const std::string& GetText() const { return mText; }
    virtual void SetText(std::string text) { Change(mText, std::move(text)); }

    [[nodiscard]] const std::shared_ptr<Font>& GetFont() const { return mSettings.font; }
    void SetFont(std::shared_ptr<Font> font) { Change(mSettings.font, std::move(font)); }
    [[nodiscard]] int FontSize() const { return mFontSize; }
    void SetFontSize(int size) { Change(mFontSize, size); }
    [[nodiscard]] FontStyle GetFontStyle() const { return mSettings.style.style; }
    void SetFontStyle(FontStyle style) { Change(mSettings.style.style, style); }
    [[nodiscard]] TextAlignment Alignment() const { return mSettings.alignment; }
    void SetAlignment(TextAlignment alignment) { Change(mSettings.alignment, alignment); }
    [[nodiscard]] bool IsRichText() const { return mSettings.richText; }
    void SetRichText(bool richText) { Change(mSettings.richText, richText); }
    [[nodiscard]] bool Wraps() const { return mSettings.wraps; }
    void SetWraps(bool wraps) { Change(mSettings.wraps, wraps); }
    [[nodiscard]] bool Truncates() const { return mSettings.truncates; }
    void SetTruncates(bool truncates) { Change(mSettings.truncates, truncates); }
    [[nodiscard]] float LineSpacing() const { return mSettings.lineSpacing; }
    void SetLineSpacing(float spacing) { Change(mSettings.lineSpacing, spacing); }

    /// A fitting text keeps its rectangle as wide as its longest line, unwrapped.
    [[nodiscard]] bool FitsWidth() const { return mFitsWidth; }
    void SetFitsWidth(bool fits) { Change(mFitsWidth, fits); }

    /// The canvas's scale factor, so that glyphs are drawn for the pixels that they will cover.
    [[nodiscard]] float PixelsPerUnit() const;
    [[nodiscard]] TextSettings GenerationSettings() const;

    /// The width without wrapping, and the height at the rectangle's present width.
    [[nodiscard]] Vector2 PreferredSize() const;

    [[nodiscard]] const Texture* MainTexture() const override { return mGenerator.GetTexture().get(); }

protected:
    void BuildMesh(UiMesh& mesh) override;

    /// Lays the text out for its rectangle. A BuildMesh that does not call this class's must call this.
    const TextGenerator& Generate();

private:
    std::string mText;
    TextSettings mSettings{Font::Default()};
    int mFontSize = 14;
    bool mFitsWidth = false;
    TextGenerator mGenerator;
};

}  // namespace engine
