#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace engine {

/// Bold and italic are derived from the font's one face.
enum class FontStyle : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

/// A typeface, with a texture of the glyphs that have been asked for. Sizes count pixels. Main thread only.
///
/// When the texture is full, the font starts a new and larger one. Texts that were laid out before keep the old one.
class Font : public Object {
public:
    /// Larger glyphs are drawn at this size and stretched.
    static constexpr int kLargestGlyph = 256;

    struct Glyph {
        /// From the pen on the baseline.
        Rect box;
        Rect uv;
        float advance = 0;
    };

    /// From a TrueType or OpenType file, or the first face of a collection. Throws FormatError.
    explicit Font(runtime::Bytes file);

    /// As above, reading the file only where its glyphs are, as they are asked for. Throws IoError too.
    explicit Font(const std::filesystem::path& file);
    ~Font() override;

    /// The system's font for Latin and Chinese text. None, with the reason logged once, if it is not installed.
    [[nodiscard]] static const std::shared_ptr<Font>& Default();

    /// How far the pen moves for a character; for one that the font lacks, that is a box.
    [[nodiscard]] float Advance(char32_t character, int size, FontStyle style = FontStyle::Normal);

    /// Above the baseline, and from one baseline to the next.
    [[nodiscard]] float Ascent(int size) const;
    [[nodiscard]] float LineHeight(int size) const;

    /// Its `uv` lies in the texture that is current after the call.
    [[nodiscard]] Glyph GlyphOf(char32_t character, int size, FontStyle style);
    [[nodiscard]] const std::shared_ptr<Texture2D>& GetTexture() const { return mTexture; }

private:
    class Face;

    [[nodiscard]] Glyph Rasterize(char32_t character, int size, FontStyle style);
    [[nodiscard]] Vector2Int Reserve(Vector2Int size);
    void StartTexture(int side);

    std::unique_ptr<Face> mFace;
    std::unordered_map<std::uint64_t, Glyph> mGlyphs;
    std::shared_ptr<Texture2D> mTexture;
    Vector2Int mCursor;
    int mRowHeight = 0;
};

}  // namespace engine
