/*
 * Keeps images in memory, on the graphics card or both, and moves them across when they are
 * needed. Setters mostly change members and flags; Bind creates the storage if there is none, lets
 * the subclass's Upload bring it up to date, then applies sampling. Releasing the storage is thus
 * enough to force a full upload at the next Bind. For a Texture2D the newest pixels may be in
 * `mPixels`, in `mBlocks` or on the card alone, so whatever writes to one place must drop or
 * refresh the others.
 */
#include "engine/render/texture.h"

#include <bit>

#include <GLES3/gl3.h>
// The extensions build on the core header.
#include <GLES2/gl2ext.h>
#include <fmt/format.h>

#include "engine/render/blit.h"
#include "engine/render/gpu/target.h"
#include "engine/render/render_texture.h"
#include "runtime/log.h"

namespace engine {
namespace {

struct BlockFormat {
    int side;
    GLenum name;
};

// An ASTC block takes 16 bytes whatever its side, so larger blocks mean fewer bytes per texel.
constexpr std::size_t kBlockBytes = 16;

BlockFormat BlocksOf(TextureFormat format) {
    constexpr std::array<BlockFormat, 6> kFormats{{{4, GL_COMPRESSED_RGBA_ASTC_4x4_KHR},
                                                   {5, GL_COMPRESSED_RGBA_ASTC_5x5_KHR},
                                                   {6, GL_COMPRESSED_RGBA_ASTC_6x6_KHR},
                                                   {8, GL_COMPRESSED_RGBA_ASTC_8x8_KHR},
                                                   {10, GL_COMPRESSED_RGBA_ASTC_10x10_KHR},
                                                   {12, GL_COMPRESSED_RGBA_ASTC_12x12_KHR}}};
    // Relies on the ASTC values of the enum following one another in the order of the table.
    return runtime::At(kFormats, static_cast<int>(format) - static_cast<int>(TextureFormat::ASTC_4x4));
}

std::size_t RawSize(const Texture2D& texture) {
    if (!texture.IsCompressed()) return static_cast<std::size_t>(texture.Width() * texture.Height()) * sizeof(Color32);
    const int side = BlocksOf(texture.Format()).side;
    // Partial blocks at the edges count as whole ones: 100 by 50 texels in blocks of 8 make 13 by
    // 7 blocks, or 1456 bytes.
    const auto blocks = [&](int length) { return static_cast<std::size_t>((length + side - 1) / side); };
    return blocks(texture.Width()) * blocks(texture.Height()) * kBlockBytes;
}

// Writes to the texture that is bound now, whose storage must already have this level.
void UploadLevel(const Bitmap& bitmap, int level) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Pixels().data());
}

/// The next level of a mipmap chain: each pixel is the mean of the two by two that it covers, or of those that there
/// are at an odd edge.
Bitmap HalfSize(const Bitmap& level) {
    // Sizes round down but never below 1, as GL expects of its levels: 5 by 1 becomes 2 by 1, then
    // 1 by 1.
    const int width = std::max(level.Width() / 2, 1);
    const int height = std::max(level.Height() / 2, 1);
    std::vector<Color32> half;
    half.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto pixels = level.Pixels();
    const auto row = [&](int y) { return pixels.subspan(static_cast<std::size_t>(y) * level.Width()); };
    for (int y = 0; y < height; ++y) {
        const auto below = row(2 * y);
        // In a level one pixel high there is no second row, so the same row counts twice. The
        // columns below do likewise.
        const auto above = row(std::min(2 * y + 1, level.Height() - 1));
        for (int x = 0; x < width; ++x) {
            const auto left = static_cast<std::size_t>(2 * x);
            const auto right = static_cast<std::size_t>(std::min(2 * x + 1, level.Width() - 1));
            const auto mean = [&](std::uint8_t Color32::* channel) {
                const int sum =
                    below[left].*channel + below[right].*channel + above[left].*channel + above[right].*channel;
                // Adding 2 rounds to the nearest value, halves upward: a sum of 2 gives 1, and the
                // largest, 1020, still gives 255.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.push_back({mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)});
        }
    }
    return {width, height, std::move(half)};
}

/// The driver's own glGenerateMipmap may first have to compile a program, which on a software renderer takes longer
/// than making the levels here; so pixels that are at hand get their levels here.
void UploadWithMipmaps(const Bitmap& pixels, int levels) {
    UploadLevel(pixels, 0);
    Bitmap level;
    for (int index = 1; index < levels; ++index) {
        // Each level is made from the one before it. HalfSize has finished reading the old level
        // before the assignment replaces it.
        level = HalfSize(index == 1 ? pixels : level);
        UploadLevel(level, index);
    }
}

GLint MinificationFilter(FilterMode filter, bool hasMipmaps) {
    if (filter == FilterMode::Point) return hasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    // A filter that reads mipmaps can make a texture without the full chain incomplete, so such
    // textures get a plain filter.
    if (!hasMipmaps) return GL_LINEAR;
    return filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

Texture::Texture(int width, int height, WrapMode wrap) : mWidth(width), mHeight(height), mWrap(wrap) {
    CheckTextureSize(width, height);
}

// The flag is combined with its old value, so a change still waiting for Bind survives a call that
// sets the same mode again.
void Texture::SetWrap(WrapMode wrap) { mSamplingChanged |= std::exchange(mWrap, wrap) != wrap; }

void Texture::SetFilter(FilterMode filter) { mSamplingChanged |= std::exchange(mFilter, filter) != filter; }

void Texture::Reallocate(int width, int height) {
    // Checked before anything changes, so a size that is refused leaves the old texture as it was.
    CheckTextureSize(width, height);
    mWidth = width;
    mHeight = height;
    ReleaseStorage();
}

int Texture::MipmapCount() const {
    // Halving the longer side down to 1 takes as many levels as that side has binary digits: 256
    // by 64 gives 9.
    return HasMipmaps() ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(mWidth, mHeight)))) : 1;
}

void Texture::Bind() const {
    const bool isNew = !mHandle;
    if (isNew) mHandle = gpu::Handle(gpu::Kind::Texture);
    const GLenum target = IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    glBindTexture(target, mHandle.Name());
    // The handle must be bound by now, as Upload and ApplySampling act on the bound texture.
    Upload(isNew);
    // The exchange stands first so that the flag is cleared for a new texture as well.
    if (std::exchange(mSamplingChanged, false) || isNew) ApplySampling(target);
}

void Texture::ApplySampling(unsigned target) const {
    const GLint wrap = mWrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, mFilter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, MinificationFilter(mFilter, HasMipmaps()));
}

Texture2D::Texture2D(int width, int height, TextureFormat format, Mipmaps mipmaps)
    : Texture(width, height, WrapMode::Repeat), mFormat(format), mMipmaps(mipmaps) {}

Texture2D::Texture2D(Bitmap bitmap, Mipmaps mipmaps)
    : Texture2D(bitmap.Width(), bitmap.Height(), TextureFormat::RGBA32, mipmaps) {
    mPixels = std::move(bitmap);
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    // Never deleted, so the reference stays valid even while other static objects are destroyed.
    static const auto* const white = new auto(std::make_shared<Texture2D>(Bitmap(1, 1, Color32{255, 255, 255, 255})));
    return *white;
}

void Texture2D::CheckReadable() const {
    if (!mReadable) throw runtime::InvalidOperationError(fmt::format("Texture \"{}\" is not readable.", Name()));
}

void Texture2D::CheckWritable() const {
    if (IsCompressed()) throw runtime::InvalidOperationError(fmt::format("Texture \"{}\" is compressed.", Name()));
}

// Fills `mPixels` on demand, though const. Stored or compressed content is read back; a texture
// that has neither gets a blank bitmap of its size.
const Bitmap& Texture2D::Pixels() const {
    CheckReadable();
    if (mPixels.IsEmpty())
        mPixels = StorageName() != 0 || !mBlocks.empty() ? ReadBack(*this) : Bitmap(Width(), Height());
    return mPixels;
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    CheckReadable();
    CheckWritable();
    mPixels = Bitmap(Width(), Height(), std::move(pixels));
    // Nothing reaches the graphics card until the next Bind.
    mPixelsChanged = true;
}

void Texture2D::SetPixels(int x, int y, const Bitmap& part) {
    CheckReadable();
    CheckWritable();
    if (!PixelRect{x, y, part.Width(), part.Height()}.FitsIn(Width(), Height())) {
        throw runtime::RangeError("The pixels do not fit in the texture.");
    }
    if (StorageName() != 0 && !mKeepsPixels) {
        // Bind first uploads any pixels still waiting; otherwise they would later overwrite this
        // part or be lost when `mPixels` is emptied.
        Bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.Width(), part.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        part.Pixels().data());
        mPixels = {};
        mMipmapsStale = true;
        return;
    }
    // From the graphics card, if what was drawn into the texture is there alone.
    if (mPixels.IsEmpty()) (void)Pixels();
    for (int row = 0; row < part.Height(); ++row) {
        std::copy_n(&part.Pixels()[static_cast<std::size_t>(row * part.Width())], part.Width(),
                    &mPixels.At(x, y + row));
    }
    // The graphics card lets go of the old storage once the draws that read it are done.
    if (mKeepsPixels) ReleaseStorage();
}

// Afterwards the texture keeps its size and format but has no content; the next Bind gives it
// zeroed storage.
void Texture2D::Discard() {
    ReleaseStorage();
    mPixels = {};
    mBlocks = {};
}

void Texture2D::Clear() {
    CheckReadable();
    Discard();
}

void Texture2D::Resize(int width, int height) {
    CheckReadable();
    // Comes before Discard so that a refused size does not cost the old pixels.
    Reallocate(width, height);
    Discard();
}

void Texture2D::LoadRawData(runtime::ByteView data) {
    CheckReadable();
    // Only the first level is read: bytes beyond this size are ignored, and too few throw before
    // anything is changed.
    const std::size_t size = RawSize(*this);
    if (data.size() < size) {
        throw runtime::ArgumentError(fmt::format("The texture needs {} bytes, not {}.", size, data.size()));
    }
    if (IsCompressed()) {
        Discard();
        mBlocks.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(size));
        return;
    }
    auto pixels = runtime::ByteReader(data).ReadArray<Color32>(size / sizeof(Color32));
    if (mFormat == TextureFormat::ARGB32) {
        // The bytes come as alpha, red, green, blue but were read into r, g, b, a. So 255, 10, 20,
        // 30 becomes red 10, green 20, blue 30, alpha 255.
        for (Color32& pixel : pixels) pixel = {pixel.g, pixel.b, pixel.a, pixel.r};
    }
    SetPixels(std::move(pixels));
}

bool Texture2D::LoadImage(runtime::ByteView file) {
    CheckReadable();
    try {
        // Decoding comes first, so a file that cannot be read leaves the texture untouched and
        // yields false. Errors other than FormatError go on to the caller.
        Bitmap bitmap = DecodeImage(file);
        Resize(bitmap.Width(), bitmap.Height());
        // The decoded image is plain pixels, and Upload would look for blocks if the format stayed
        // compressed.
        if (IsCompressed()) mFormat = TextureFormat::RGBA32;
        // Must follow Resize, which empties `mPixels`. Resize has also released the storage, so
        // the next Bind uploads this bitmap.
        mPixels = std::move(bitmap);
        return true;
    } catch (const runtime::FormatError& error) {
        runtime::LogError(error.what());
        return false;
    }
}

void Texture2D::ReadFromActive(PixelRect area, int x, int y) {
    CopyTexture(runtime::Require(RenderTexture::Active(), "the active render texture"), area, *this, x, y);
}

void Texture2D::BindAsTarget() {
    CheckWritable();
    // Creates the storage if needed and uploads waiting pixels, so that drawing goes on top of
    // them. After that the copy in memory is dropped, since drawing would make it out of date.
    Bind();
    gpu::BindScratchTarget(StorageName());
    mPixels = {};
    mMipmapsStale = true;
}

void Texture2D::Dismantle() { Discard(); }

void Texture2D::Upload(bool isNew) const {
    if (IsCompressed()) {
        if (isNew) UploadBlocks();
        return;
    }
    if (isNew) {
        // Storage made this way cannot change its size, which is why a resize has to release it.
        glTexStorage2D(GL_TEXTURE_2D, MipmapCount(), GL_RGBA8, Width(), Height());
        // New storage has undefined content until it is written.
        if (mPixels.IsEmpty()) gpu::ClearTexture(StorageName());
        mPixelsChanged = !mPixels.IsEmpty();
        // Covers storage that was just cleared: its lower levels still need content. An upload of
        // pixels below makes its own levels and takes the flag back.
        mMipmapsStale = true;
    }
    if (std::exchange(mPixelsChanged, false)) {
        UploadWithMipmaps(mPixels, MipmapCount());
        // Unless the texture keeps its pixels, the graphics card now has the sole copy, and Pixels
        // has to read it back.
        if (!mKeepsPixels) mPixels = {};
        mMipmapsStale = false;
    }
    // What was drawn into the texture or written to part of it is only on the graphics card.
    if (std::exchange(mMipmapsStale, false) && HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture2D::UploadBlocks() const {
    // Blocks emptied by Discard become zeros here, so GL gets exactly the number of bytes that it
    // demands for this size.
    mBlocks.resize(RawSize(*this));
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, BlocksOf(mFormat).name, Width(), Height(), 0,
                           static_cast<GLsizei>(mBlocks.size()), mBlocks.data());
    mBlocks = {};
}

CubeMap::CubeMap(std::array<Bitmap, 6> faces)
    : Texture(faces[0].Width(), faces[0].Width(), WrapMode::Clamp), mFaces(std::move(faces)) {
    const auto fits = [&](const Bitmap& face) { return face.Width() == Width() && face.Height() == Width(); };
    if (!std::ranges::all_of(mFaces, fits)) throw runtime::ArgumentError("A cube map needs six squares of one size.");
}

void CubeMap::Upload(bool isNew) const {
    // Faces do not change after construction, and they stay in memory, so new storage can be
    // filled from them again.
    if (!isNew) return;
    glTexStorage2D(GL_TEXTURE_CUBE_MAP, MipmapCount(), GL_RGBA8, Width(), Height());
    GLenum target = GL_TEXTURE_CUBE_MAP_POSITIVE_X;
    for (const Bitmap& face : mFaces) {
        // Alone among textures, the faces of a cube keep their top row first.
        for (int y = 0; y < Height(); ++y) {
            // Rows are sent one by one to turn the face over: with a height of 256, row 0 goes to
            // row 255.
            glTexSubImage2D(target, 0, 0, Height() - 1 - y, Width(), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            &face.Pixels()[static_cast<std::size_t>(y * Width())]);
        }
        // GL numbers the faces in sequence, so the array must hold them as +X, -X, +Y, -Y, +Z, -Z.
        ++target;
    }
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
}

}  // namespace engine
