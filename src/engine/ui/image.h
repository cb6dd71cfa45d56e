#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Stretches a sprite over its rectangle; without one it is a plain rectangle.
class Image : public Graphic {
public:
    /// A sprite of this many pixels per unit has one texel for each unit of the canvas.
    static constexpr float kReferencePixelsPerUnit = 100;

    static void Describe(runtime::TypeBuilder<Image>& type);

    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(mSprite, std::move(sprite)); }

    /// A sliced image leaves the sprite's border unstretched, as far as there is room.
    [[nodiscard]] bool IsSliced() const { return mSliced; }
    void SetSliced(bool sliced) { Change(mSliced, sliced); }

    /// Gives the rectangle the sprite's own size, if there is a sprite.
    void SetNativeSize();

    [[nodiscard]] const Texture* MainTexture() const override;

    /// With both set, a new image asks SpriteAtlas::Requested for the atlas and then shows that sprite of it.
    std::string atlasTag;
    std::string spriteName;

protected:
    void BuildMesh(UiMesh& mesh) override;
    void OnCreated() override;

private:
    void BuildSliced(UiMesh& mesh) const;

    std::shared_ptr<Sprite> mSprite;
    bool mSliced = false;
};

/// Stretches part of any texture over its rectangle; without one, of its material's main texture.
class RawImage : public Graphic {
public:
    static void Describe(runtime::TypeBuilder<RawImage>& type);

    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    void SetTexture(std::shared_ptr<Texture> texture) { Change(mTexture, std::move(texture)); }

    [[nodiscard]] const Rect& UvRect() const { return mUvRect; }
    void SetUvRect(const Rect& rect) { Change(mUvRect, rect); }

    /// Gives the rectangle one unit for each texel that it shows, if there is a texture.
    void SetNativeSize();

    [[nodiscard]] const Texture* MainTexture() const override { return mTexture.get(); }

protected:
    void BuildMesh(UiMesh& mesh) override { mesh.AddQuad(PixelAdjustedRect(), mUvRect, GetColor()); }

private:
    std::shared_ptr<Texture> mTexture;
    Rect mUvRect{0, 0, 1, 1};
};

}  // namespace engine
