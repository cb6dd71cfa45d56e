#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/gpu/handle.h"
#include "engine/scene/object.h"

namespace engine {

enum class WrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear, Trilinear };

/// What shaders sample. Textures belong to the main thread, and reach the graphics card only when they are drawn.
class Texture : public Object {
public:
    [[nodiscard]] int Width() const { return mWidth; }
    [[nodiscard]] int Height() const { return mHeight; }

    [[nodiscard]] WrapMode Wrap() const { return mWrap; }
    void SetWrap(WrapMode wrap);
    [[nodiscard]] FilterMode Filter() const { return mFilter; }
    void SetFilter(FilterMode filter);

    [[nodiscard]] virtual bool HasMipmaps() const { return false; }
    [[nodiscard]] virtual bool IsCube() const { return false; }

    /// For the renderer: binds the texture, brought up to date, to the active texture unit.
    void Bind() const;

protected:
    Texture(int width, int height, WrapMode wrap);

    /// Drops what the graphics card holds and takes a new size. Throws ArgumentError for a bad one.
    void Reallocate(int width, int height);
    void ReleaseStorage() const { mHandle.Reset(); }
    [[nodiscard]] unsigned StorageName() const { return mHandle.Name(); }
    [[nodiscard]] int MipmapCount() const;

    /// Called with the texture bound; `isNew` says that it has no storage yet.
    virtual void Upload(bool isNew) const = 0;

private:
    void ApplySampling(unsigned target) const;

    int mWidth;
    int mHeight;
    WrapMode mWrap;
    FilterMode mFilter = FilterMode::Bilinear;
    mutable bool mSamplingChanged = true;
    mutable gpu::Handle mHandle;
};

/// The ETC2 format is a tag: such a texture is held as RGBA32, so that it takes copies at any position.
enum class TextureFormat { RGBA32, ARGB32, ETC2_RGBA8, ASTC_4x4, ASTC_5x5, ASTC_6x6, ASTC_8x8, ASTC_10x10, ASTC_12x12 };

enum class Mipmaps : bool { No, Yes };

/// A flat picture, bottom row first. It starts transparent black. Every change shows in the next draw.
/// An ASTC texture takes raw data only and has no mipmaps; writing its pixels throws InvalidOperationError.
class Texture2D : public Texture {
public:
    /// Throws ArgumentError for a side outside 1 to kMaxTextureSide.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, Mipmaps mipmaps = Mipmaps::No);
    explicit Texture2D(Bitmap bitmap, Mipmaps mipmaps = Mipmaps::No);

    /// A shared texture of one white pixel.
    [[nodiscard]] static const std::shared_ptr<Texture2D>& White();

    [[nodiscard]] TextureFormat Format() const { return mFormat; }
    [[nodiscard]] bool IsCompressed() const { return mFormat >= TextureFormat::ASTC_4x4; }
    [[nodiscard]] bool HasMipmaps() const override { return mMipmaps == Mipmaps::Yes && !IsCompressed(); }

    /// An unreadable texture is only drawn and copied on the graphics card: reading, writing or resizing it here
    /// throws InvalidOperationError.
    [[nodiscard]] bool IsReadable() const { return mReadable; }
    void MakeUnreadable() { mReadable = false; }

    /// The pixels, fetched from the graphics card if it has the only copy. Valid until the next change or draw.
    [[nodiscard]] const Bitmap& Pixels() const;
    [[nodiscard]] Color32 Pixel(int x, int y) const { return Pixels().At(x, y); }

    /// Throws ArgumentError unless there is one for each pixel.
    void SetPixels(std::vector<Color32> pixels);

    /// Writes `part` with its lower left corner at (x, y). Throws RangeError unless it fits.
    void SetPixels(int x, int y, const Bitmap& part);

    /// For a texture that is written to bit by bit while it is drawn, such as a font's glyphs: it keeps its pixels in
    /// main memory too, and after a change it is drawn from new storage, so that a write never waits for the draws
    /// already sent that read the old.
    void KeepPixels() { mKeepsPixels = true; }

    /// Makes every pixel transparent black.
    void Clear();

    /// Takes a new size, and is cleared.
    void Resize(int width, int height);

    /// Takes texels in the texture's own format. Throws ArgumentError if there are too few.
    void LoadRawData(runtime::ByteView data);

    /// Takes the size and pixels of a PNG or JPG file. A damaged one is logged, changes nothing and gives false.
    bool LoadImage(runtime::ByteView file);

    /// Copies `area` of the active render texture to (x, y). See CopyTexture for the errors.
    void ReadFromActive(PixelRect area, int x = 0, int y = 0);

    /// For the renderer: makes the texture what the next draws write to.
    void BindAsTarget();

protected:
    void Dismantle() override;

private:
    void Upload(bool isNew) const override;
    void UploadBlocks() const;
    void CheckReadable() const;
    void CheckWritable() const;
    void Discard();

    TextureFormat mFormat;
    Mipmaps mMipmaps;
    bool mReadable = true;
    bool mKeepsPixels = false;

    /// Empty while the graphics card has the only copy, or while the texture is clear.
    mutable Bitmap mPixels;
    mutable runtime::Bytes mBlocks;
    mutable bool mPixelsChanged = false;
    mutable bool mMipmapsStale = false;
};

/// Six square faces around a point, sampled by direction.
class CubeMap : public Texture {
public:
    /// The faces in the order +x, -x, +y, -y, +z, -z, each as seen from inside.
    /// Throws ArgumentError unless they are squares of one size.
    explicit CubeMap(std::array<Bitmap, 6> faces);

    [[nodiscard]] bool HasMipmaps() const override { return true; }
    [[nodiscard]] bool IsCube() const override { return true; }

protected:
    void Dismantle() override { ReleaseStorage(); }

private:
    void Upload(bool isNew) const override;

    std::array<Bitmap, 6> mFaces;
};

}  // namespace engine
