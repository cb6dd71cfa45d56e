/*
 * Renders the depth of shadow casters from a light's direction and publishes the matrix, bias and
 * texture that shaders sample. Draw picks a side length from the quality level, fits a box around
 * the camera's view, queues the drawables inside, and renders them with the one caster material.
 * The target is kept between calls and made anew when the side changes. When Draw returns false,
 * it has left `globals` as it was.
 */
#include "engine/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/builtin_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/target.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Indexed by quality level, clamped to 0 to 3: level 5 gets 2048, and level 0 or below turns
// shadows off.
constexpr std::array kSideByLevel{0, 512, 1024, 2048};
constexpr float kBiasInTexels = 1.5F;

struct Sphere {
    Vector3 center;
    float radius;
};

/// A sphere, since its size does not change as the camera turns.
Sphere AroundView(const Camera& camera, float distance) {
    // The sphere is centred halfway along the view and must reach the corners of the far end. With
    // near 1 and far 41 the centre lies at 21, so the radius is the length of half the width, half
    // the height, and 20.
    const float far = std::min(distance, camera.farClip);
    const float middle = (camera.nearClip + far) / 2;
    return {camera.ViewportToWorldPoint({0.5F, 0.5F, middle}),
            glm::length(Vector3(camera.ViewAt(far).Size() / 2.0F, far - middle))};
}

}  // namespace

ShadowMap::ShadowMap() : mCaster(std::make_shared<Shader>(ParseShader(ShadowCasterShader()))) {}

void ShadowMap::UseSize(int side) {
    // The old target serves as long as the side is the same; each new one needs its depth set to
    // comparing again.
    if (mTarget && mTarget->Width() == side) return;
    mTarget = std::make_shared<RenderTexture>(RenderTextureSpec{side, side, 24, RenderTextureFormat::RGB565});
    mTarget->Depth()->MakeComparing();
}

bool ShadowMap::Draw(const Light& light, const Camera& camera, PropertyBlock& globals) {
    const int side = kSideByLevel[static_cast<std::size_t>(std::clamp(RenderQuality().level, 0, 3))];
    if (side == 0 || !light.castsShadows || !camera.rendersShadows) return false;

    // The map moves by whole texels only, or the edges of shadows would crawl as the camera moves.
    const auto [center, radius] = AroundView(camera, light.shadowDistance);
    // World units per texel: radius 64 with side 1024 gives 0.125. A centre at x 10.3 in light
    // space is 82.4 texels, floored to 82 or 10.25, so the box runs from -53.75 to 74.25.
    const float texel = 2 * radius / static_cast<float>(side);
    // Rotation alone, so where the light's node stands has no effect on the map.
    const Matrix4 toLight = glm::mat4_cast(glm::inverse(light.GetNode().Rotation()));
    const Vector3 low = glm::floor(MultiplyPoint(toLight, center) / texel) * texel - radius;
    const Vector3 high = low + 2 * radius;
    const Matrix4 toClip = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * toLight;

    // The near plane is left out of culling because something between the sun and the box can
    // still throw a shadow into it.
    const Viewer sun{camera, Frustum(toClip).WithoutNearPlane(), center, light.GetNode().Forward(), camera.cullingMask};
    mQueue.Clear();
    ActiveList<Drawable>::ForEach([&](Drawable& drawable) { drawable.SubmitShadow(sun, mCaster, mQueue); });
    if (mQueue.IsEmpty()) return false;
    mQueue.Sort();

    UseSize(side);
    mTarget->BindAsTarget();
    mView.Reset(toClip, {0, 0, side, side});
    gpu::SetViewport(mView.viewport);
    gpu::ClearViewport(std::nullopt);
    mQueue.DrawOpaque(mView);

    globals.SetTexture("uShadowMap", mTarget->Depth());
    // Clip space runs from -1 to 1 on each axis, while texture coordinates and stored depth run
    // from 0 to 1; halving and adding 0.5 maps one to the other.
    globals.SetMatrix("uWorldToShadow", Compose(Vector3(0.5F), {}, Vector3(0.5F)) * toClip);
    globals.SetVector("uShadowBiasAndStrength", {kBiasInTexels * texel, light.shadowStrength, 0, 0});
    return true;
}

}  // namespace engine
