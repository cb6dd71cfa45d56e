/*
 * Turns a sprite or texture into quads for the graphic's mesh. An image without a sprite falls
 * back to the plain rectangle, an unsliced one becomes one quad, and a sliced one up to nine, cut
 * at the same borders in canvas units and in texture coordinates.
 */
#include "engine/ui/image.h"

#include "runtime/type_builder.h"

namespace engine {
namespace {

/// The four corners along the diagonal of a rectangle that is cut into nine.
std::array<Vector2, 4> Cuts(const Rect& rect, Vector2 lowBorder, Vector2 highBorder) {
    return {rect.Min(), rect.Min() + lowBorder, rect.Max() - highBorder, rect.Max()};
}

Rect Cell(const std::array<Vector2, 4>& cuts, std::size_t column, std::size_t row) {
    return Rect::FromMinMax({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

}  // namespace

void Image::Describe(runtime::TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("sliced", &Image::IsSliced, &Image::SetSliced)
        .Field("atlasTag", &Image::atlasTag)
        .Field("spriteName", &Image::spriteName);
}

void Image::OnCreated() {
    Graphic::OnCreated();
    if (mSprite || atlasTag.empty() || spriteName.empty()) return;
    // The image may be gone by the time the atlas arrives, so the callback holds a Ref and tests
    // it. A sprite that was set in the meantime is kept.
    SpriteAtlas::Requested()(atlasTag, [self = Ref(this)](const std::shared_ptr<SpriteAtlas>& atlas) {
        if (self && atlas && !self->mSprite) self->SetSprite(atlas->GetSprite(self->spriteName));
    });
}

void Image::SetNativeSize() {
    // 64 texels at 200 pixels per unit give 32 units.
    if (mSprite) ResizeTo(mSprite->TexelRect().Size() * (kReferencePixelsPerUnit / mSprite->PixelsPerUnit()));
}

const Texture* Image::MainTexture() const { return mSprite ? mSprite->GetTexture().get() : nullptr; }

void Image::BuildMesh(UiMesh& mesh) {
    if (!mSprite) return Graphic::BuildMesh(mesh);
    if (mSliced) return BuildSliced(mesh);
    mesh.AddQuad(PixelAdjustedRect(), mSprite->UvRect(), GetColor());
}

void Image::BuildSliced(UiMesh& mesh) const {
    const Rect rect = PixelAdjustedRect();
    const Vector2 low(mSprite->Border());
    const Vector2 high(mSprite->Border().z, mSprite->Border().w);
    const Vector2 uvPerTexel = mSprite->UvRect().Size() / mSprite->TexelRect().Size();
    // Borders shrink, on each axis by itself, only when both together exceed the rectangle. Two
    // borders of 20 texels at 100 pixels per unit in a width of 30 get 30 / 40 = 0.75 units per
    // texel: 15 each, with nothing between. The tiny lower bound avoids a division by zero where
    // there is no border.
    const Vector2 unitsPerTexel = glm::min(Vector2(kReferencePixelsPerUnit / mSprite->PixelsPerUnit()),
                                           rect.Size() / glm::max(low + high, 1e-6F));

    const auto places = Cuts(rect, low * unitsPerTexel, high * unitsPerTexel);
    const auto uvs = Cuts(mSprite->UvRect(), low * uvPerTexel, high * uvPerTexel);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell = Cell(places, column, row);
            // A missing border or a squeezed-out middle gives a cell without area, which needs no
            // quad.
            if (cell.width > 0 && cell.height > 0) mesh.AddQuad(cell, Cell(uvs, column, row), GetColor());
        }
    }
}

void RawImage::Describe(runtime::TypeBuilder<RawImage>& type) {
    type.Base<Graphic>()
        .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void RawImage::SetNativeSize() {
    if (mTexture) ResizeTo(glm::round(Vector2(mTexture->Width(), mTexture->Height()) * mUvRect.Size()));
}

}  // namespace engine
