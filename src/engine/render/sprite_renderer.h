#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite in its node's xy plane. It starts with a shared material of the "Sprite" shader.
/// Shaders get its corners in world space, because neighbours that look alike are drawn together.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    static void Describe(runtime::TypeBuilder<SpriteRenderer>& type);

    [[nodiscard]] Bounds WorldBounds() const override;

    std::shared_ptr<Sprite> sprite;
    Color color = kWhite;

protected:
    void Geometry(const Viewer& viewer, Draw& draw) override;
    void Enqueue(const Draw& draw, DrawOrder order, DrawQueue& queue) override;
};

}  // namespace engine
