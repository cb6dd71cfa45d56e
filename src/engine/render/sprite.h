#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"
#include "runtime/delegate.h"

namespace engine {

/// A rectangle of a texture. It does not change once it is made.
class Sprite : public Object {
public:
    struct Layout {
        /// In texels; the whole texture if not given.
        std::optional<Rect> rect;

        /// The point that sits on the node, as a fraction of the rectangle.
        Vector2 pivot{0.5F};
        float pixelsPerUnit = 100;

        /// The texels on the left, bottom, right and top that a sliced image does not stretch.
        Vector4 border;
    };

    /// Throws ArgumentError without a texture, or for a rectangle that leaves it.
    Sprite(std::shared_ptr<Texture> texture, const Layout& layout);
    explicit Sprite(std::shared_ptr<Texture> texture) : Sprite(std::move(texture), Layout{}) {}

    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    [[nodiscard]] const Rect& TexelRect() const { return *mLayout.rect; }
    [[nodiscard]] Vector2 Pivot() const { return mLayout.pivot; }
    [[nodiscard]] float PixelsPerUnit() const { return mLayout.pixelsPerUnit; }
    [[nodiscard]] const Vector4& Border() const { return mLayout.border; }

    [[nodiscard]] Rect UvRect() const;

    /// What it covers in its node's xy plane.
    [[nodiscard]] Rect LocalRect() const;

private:
    std::shared_ptr<Texture> mTexture;
    Layout mLayout;
};

/// Sprites by name, as a rule from one texture.
class SpriteAtlas : public Object {
public:
    using Receiver = std::function<void(std::shared_ptr<SpriteAtlas>)>;

    /// Raised when an image names an atlas by its tag alone. Whoever can load it calls the receiver, now or later.
    [[nodiscard]] static runtime::Delegate<void(const std::string& tag, const Receiver&)>& Requested();

    /// Under the sprite's name, in the place of any other of that name.
    void Add(const std::shared_ptr<Sprite>& sprite);

    /// None if there is no such sprite.
    [[nodiscard]] std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> mSprites;
};

}  // namespace engine
