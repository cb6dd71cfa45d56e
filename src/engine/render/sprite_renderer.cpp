/*
 * Turns a sprite into a coloured quad with world-space corners. Geometry supplies the sprite's
 * texture as the main one, and Enqueue takes a missing main texture as the sign that there is
 * nothing to draw.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/math/values.h"
#include "engine/scene/node.h"
#include "runtime/type_builder.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { materials = {Material::Default(shaders::kSprite)}; }

void SpriteRenderer::Describe(runtime::TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>().Field("sprite", &SpriteRenderer::sprite).Field("color", &SpriteRenderer::color);
}

Bounds SpriteRenderer::WorldBounds() const {
    // Without a sprite the bounds shrink to the node's position; with one they are a box of no
    // thickness before the node's transform.
    const Rect rect = sprite ? sprite->LocalRect() : Rect{};
    return Bounds::FromSize({rect.Center(), 0}, {rect.Size(), 0}).Transformed(GetNode().LocalToWorld());
}

void SpriteRenderer::Geometry(const Viewer& /*viewer*/, Draw& draw) {
    // The draw gets a bare pointer, so the sprite must keep its texture while the draw is in use.
    if (sprite && sprite->IsAlive()) draw.mainTexture = sprite->GetTexture().get();
}

void SpriteRenderer::Enqueue(const Draw& draw, DrawOrder order, DrawQueue& queue) {
    // Also guards the uses of `sprite` below, since Geometry reads the texture from a live sprite.
    if (!draw.mainTexture) return;
    const Rect rect = sprite->LocalRect();
    const Matrix4& toWorld = GetNode().LocalToWorld();
    const auto corner = [&](float x, float y) { return MultiplyPoint(toWorld, {x, y, 0}); };
    const Vector2 high = rect.Max();
    // Clockwise from the low corner, in the node's plane with x to the right and y up: up, across,
    // then down.
    const std::array corners{corner(rect.x, rect.y), corner(rect.x, high.y), corner(high.x, high.y),
                             corner(high.x, rect.y)};
    queue.Add({corners, sprite->UvRect(), color}, draw, order);
}

}  // namespace engine
