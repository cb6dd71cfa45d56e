/*
 * Draws glyphs with FreeType when they are first asked for and packs them in rows into one
 * texture. GlyphOf looks in the cache; on a miss Rasterize has the Face render the glyph, Reserve
 * finds a place and the pixels are copied there. If there is no place left, StartTexture replaces
 * the texture and empties the cache with it, so a `uv` belongs to the texture that was current
 * right after its call.
 */
#include "engine/ui/font.h"

#include <functional>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "runtime/files.h"
#include "runtime/log.h"

namespace engine {
namespace {

constexpr std::string_view kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
/// Small, for the copy of its glyphs that the texture keeps, and for the copies that draws already sent still read
/// after a change: it grows as more glyphs come.
constexpr int kFirstTextureSide = 256;
constexpr int kLastTextureSide = 4096;

/// A clear rim around each glyph, so that filtering fades its edge and never reaches a neighbour.
constexpr int kRim = 1;

/// No sound font has a glyph this many times its size.
constexpr int kLargestOverhang = 3;

/// FreeType counts 64ths of a pixel.
constexpr float kSubpixels = 64;

bool Has(FontStyle style, FontStyle part) { return (static_cast<int>(style) & static_cast<int>(part)) != 0; }

/// White throughout, so that filtering does not darken the edges.
Bitmap WithRim(const FT_Bitmap& coverage) {
    const auto width = static_cast<int>(coverage.width);
    const auto height = static_cast<int>(coverage.rows);
    Bitmap bitmap(width + 2 * kRim, height + 2 * kRim, Color32{255, 255, 255, 0});
    for (int y = 0; y < height; ++y) {
        // FreeType's rows run from the top down, the bitmap's from the bottom up: of 10 rows, y =
        // 0 reads row 9. The pitch may be larger than the width.
        const unsigned char* row = coverage.buffer + static_cast<std::ptrdiff_t>(height - 1 - y) * coverage.pitch;
        for (int x = 0; x < width; ++x) bitmap.At(x + kRim, y + kRim).a = row[x];
    }
    return bitmap;
}

}  // namespace

class Font::Face {
public:
    explicit Face(runtime::Bytes file) : mFile(std::move(file)) {
        Open([&](FT_Library library) {
            return FT_New_Memory_Face(library, mFile.data(), static_cast<FT_Long>(mFile.size()), 0, &mFace);
        });
    }

    explicit Face(const std::filesystem::path& file) {
        if (!runtime::FileExists(file)) throw runtime::IoError(fmt::format("There is no font {}.", file.string()));
        Open([&](FT_Library library) { return FT_New_Face(library, file.c_str(), 0, &mFace); });
    }

    // Font units over units per em give a share of the size: 800 of 1000 is 0.8, or 16 pixels at
    // size 20. Open has ruled out a divisor of 0.
    [[nodiscard]] float Ascent() const { return static_cast<float>(mFace->ascender) / mFace->units_per_EM; }
    [[nodiscard]] float LineHeight() const { return static_cast<float>(mFace->height) / mFace->units_per_EM; }

    /// Valid until the next call. Null for a glyph that is damaged.
    const FT_GlyphSlotRec* Render(char32_t character, int size, FontStyle style) {
        if (FT_Set_Pixel_Sizes(mFace, 0, static_cast<FT_UInt>(size)) != 0) return nullptr;
        // Embedded bitmaps are refused because the styles below work on the outline.
        if (FT_Load_Char(mFace, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
        FT_GlyphSlot glyph = mFace->glyph;
        if (Has(style, FontStyle::Bold)) {
            // In 64ths of a pixel, so 1/32 of the size: at 32 a glyph gets one pixel wider and
            // half a pixel taller. The advance grows along, or bold letters would crowd.
            const FT_Pos strength = size * 2;
            FT_Outline_EmboldenXY(&glyph->outline, strength, strength / 2);
            glyph->advance.x += strength;
        }
        if (Has(style, FontStyle::Italic)) {
            // In 16.16 fixed point: x gains 0x3600 / 0x10000, about 0.21, of y. A point 10 pixels
            // above the baseline moves about 2.1 to the right, and the baseline stays.
            constexpr FT_Matrix kSlant{0x10000, 0x3600, 0, 0x10000};
            FT_Outline_Transform(&glyph->outline, &kSlant);
        }

        FT_BBox box;
        FT_Outline_Get_CBox(&glyph->outline, &box);
        // Tested before rendering, since the bitmap's memory goes by this box. At size 20 the
        // limit is 3 * 20 * 64 = 3840, or 60 pixels.
        if (std::max(box.xMax - box.xMin, box.yMax - box.yMin) > FT_Pos{kLargestOverhang} * size * 64) return nullptr;
        return FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) == 0 ? glyph : nullptr;
    }

private:
    void Open(const std::function<FT_Error(FT_Library)>& open) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw runtime::IoError("FreeType could not start.");
        // Owned before the checks that can throw, so a failing constructor still frees the library
        // and with it the face.
        mLibrary.reset(library);
        const FT_Error error = open(library);
        if (error != 0) throw runtime::FormatError(fmt::format("The font is damaged (FreeType error {}).", error));
        if (!FT_IS_SCALABLE(mFace) || mFace->units_per_EM == 0) throw runtime::FormatError("The font has no outlines.");
    }

    // A face opened from memory keeps reading these bytes. Declared before `mLibrary`, they are
    // destroyed after it.
    runtime::Bytes mFile;

    /// Owns the face.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> mLibrary{nullptr, &FT_Done_FreeType};
    FT_Face mFace = nullptr;
};

Font::Font(runtime::Bytes file) : mFace(std::make_unique<Face>(std::move(file))) { StartTexture(kFirstTextureSide); }

Font::Font(const std::filesystem::path& file) : mFace(std::make_unique<Face>(file)) { StartTexture(kFirstTextureSide); }

Font::~Font() = default;

const std::shared_ptr<Font>& Font::Default() {
    static const auto* const font = [] {
        // Never freed, so the font can still be used while static objects are destroyed. If
        // loading fails the pointer stays null, and no later call tries again.
        auto* loaded = new std::shared_ptr<Font>();
        // Several megabytes, of which a game shows a few glyphs.
        runtime::Guarded([&] { *loaded = std::make_shared<Font>(std::filesystem::path(kSystemFont)); });
        return loaded;
    }();
    return *font;
}

float Font::Advance(char32_t character, int size, FontStyle style) { return GlyphOf(character, size, style).advance; }

float Font::Ascent(int size) const { return mFace->Ascent() * static_cast<float>(size); }

float Font::LineHeight(int size) const { return mFace->LineHeight() * static_cast<float>(size); }

Font::Glyph Font::GlyphOf(char32_t character, int size, FontStyle style) {
    const int drawnSize = std::clamp(size, 1, kLargestGlyph);
    // The character fills the upper 32 bits, the size starts at bit 8 and the style is below it.
    // Size 20 in bold makes the lower half 20 * 256 + 1 = 5121.
    const std::uint64_t key =
        std::uint64_t{character} << 32 | static_cast<unsigned>(drawnSize) << 8 | static_cast<unsigned>(style);
    auto found = mGlyphs.find(key);
    if (found == mGlyphs.end()) {
        // Rasterize may empty `mGlyphs` when it starts a new texture, so the glyph is only
        // inserted afterwards.
        const Glyph fresh = Rasterize(character, drawnSize, style);
        found = mGlyphs.emplace(key, fresh).first;
    }

    const Glyph& glyph = found->second;
    // Size 512 is drawn at 256 and stretched by 2. Sizes below 1 count as 1.
    const float stretch = static_cast<float>(std::max(size, 1)) / static_cast<float>(drawnSize);
    return {Rect::FromMinMax(glyph.box.Min() * stretch, glyph.box.Max() * stretch), glyph.uv, glyph.advance * stretch};
}

Font::Glyph Font::Rasterize(char32_t character, int size, FontStyle style) {
    const FT_GlyphSlotRec* slot = mFace->Render(character, size, style);
    if (!slot) return {};
    Glyph glyph{.advance = std::round(static_cast<float>(slot->advance.x) / kSubpixels)};
    // A glyph without pixels, such as a space, only moves the pen and takes no room in the
    // texture.
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0) return glyph;

    const Bitmap bitmap = WithRim(slot->bitmap);
    const Vector2Int extent(bitmap.Width(), bitmap.Height());
    // This may replace `mTexture`, so the pixels and the side below must come after it.
    const Vector2Int place = Reserve(extent);
    mTexture->SetPixels(place.x, place.y, bitmap);

    // The lower left corner, with the rim, relative to the pen. For 8 by 12 pixels with left 1 and
    // top 12 the extent is 10 by 14, the corner (0, -1) and the opposite one (10, 13).
    const Vector2Int corner(slot->bitmap_left - kRim, slot->bitmap_top + kRim - extent.y);
    const auto side = static_cast<float>(mTexture->Width());
    glyph.box = Rect::FromMinMax(corner, corner + extent);
    glyph.uv = Rect::FromMinMax(Vector2(place) / side, Vector2(place + extent) / side);
    return glyph;
}

Vector2Int Font::Reserve(Vector2Int size) {
    const int side = mTexture->Width();
    // Begins a new row above the tallest glyph of this one: on a side of 256, a glyph 10 wide at
    // (250, 0) in a row 20 high goes to (0, 20).
    if (mCursor.x + size.x > side) mCursor = {0, mCursor.y + std::exchange(mRowHeight, 0)};
    // Starting a texture also resets the cursor, so the glyph then gets the place (0, 0). The side
    // doubles up to the last size and stays there.
    if (mCursor.y + size.y > side) StartTexture(std::min(side * 2, kLastTextureSide));
    mRowHeight = std::max(mRowHeight, size.y);
    return std::exchange(mCursor, mCursor + Vector2Int(size.x, 0));
}

void Font::StartTexture(int side) {
    mTexture = std::make_shared<Texture2D>(side, side);
    mTexture->SetWrap(WrapMode::Clamp);
    mTexture->KeepPixels();
    mGlyphs.clear();
    mCursor = {};
    mRowHeight = 0;
}

}  // namespace engine
