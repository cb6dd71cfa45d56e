/*
 * Ties a validated rectangle of a texture to the two forms that drawing needs: fractions of the
 * texture and units around a pivot. The constructor settles the rectangle, so the later
 * conversions can divide without checks. Atlases keep shared sprites in a map by name.
 */
#include "engine/render/sprite.h"

#include "runtime/errors.h"
#include "runtime/immortal.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, const Layout& layout) : mTexture(std::move(texture)), mLayout(layout) {
    if (!mTexture) throw runtime::ArgumentError("A sprite needs a texture.");
    const Vector2 size(mTexture->Width(), mTexture->Height());
    // Must come before TexelRect, which reads the optional without a check.
    if (!mLayout.rect) mLayout.rect = Rect::FromMinMax({}, size);

    const Rect& rect = TexelRect();
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.Max().x <= size.x && rect.Max().y <= size.y;
    // Written as a negated comparison so that NaN is refused too.
    if (!inside || !(rect.width > 0 && rect.height > 0))
        throw runtime::ArgumentError("A sprite must lie in its texture.");
    if (!(layout.pixelsPerUnit > 0)) throw runtime::ArgumentError("A sprite needs more than 0 pixels per unit.");
}

Rect Sprite::UvRect() const {
    const Vector2 size(mTexture->Width(), mTexture->Height());
    return Rect::FromMinMax(TexelRect().Min() / size, TexelRect().Max() / size);
}

Rect Sprite::LocalRect() const {
    const Vector2 size = TexelRect().Size() / PixelsPerUnit();
    // With 200 by 100 texels at 100 per unit and the pivot at (0.5, 0), the result runs from (-1,
    // 0) to (1, 1).
    return Rect::FromMinMax(-size * Pivot(), size * (1.0F - Pivot()));
}

runtime::Delegate<void(const std::string&, const SpriteAtlas::Receiver&)>& SpriteAtlas::Requested() {
    return runtime::Immortal<runtime::Delegate<void(const std::string&, const Receiver&)>>();
}

void SpriteAtlas::Add(const std::shared_ptr<Sprite>& sprite) {
    // The key is the name at this moment; giving the sprite another name later would not move its
    // entry.
    mSprites[runtime::Require(sprite, "the sprite").Name()] = sprite;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = mSprites.find(name);
    return found != mSprites.end() ? found->second : nullptr;
}

}  // namespace engine
