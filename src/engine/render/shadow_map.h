#pragma once

#include "engine/render/drawable.h"
#include "engine/render/gpu/pipeline.h"
#include "engine/render/render_texture.h"

namespace engine {

class Light;

/// The scene's depth as the sun sees it, around what one camera sees.
class ShadowMap {
public:
    ShadowMap();

    /// Draws the map and puts what the "lighting" snippet needs into `globals`. False if there are to be no shadows.
    bool Draw(const Light& light, const Camera& camera, PropertyBlock& globals);

private:
    void UseSize(int side);

    Material mCaster;
    std::shared_ptr<RenderTexture> mTarget;
    DrawQueue mQueue;
    gpu::View mView;
};

}  // namespace engine
