/*
 * Draws cameras one at a time into a render texture, then whatever lies over the finished screen.
 * The free functions at the end share one long-lived CameraPass, so the queue, view values, shadow
 * map and pass list are refilled for each camera instead of rebuilt. For a camera, data runs from
 * its matrices into the view's globals, then from the drawables into a sorted queue, and from
 * there to the target in an opaque and a transparent half. Render passes run between these steps,
 * and Resume restores the target after them.
 */
#include "engine/render/camera_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/loop/time.h"
#include "engine/render/debug_shapes.h"
#include "engine/render/gpu/target.h"
#include "engine/render/light.h"
#include "engine/render/render_feature.h"
#include "engine/render/shadow_map.h"
#include "engine/scene/node.h"
#include "runtime/log.h"

namespace engine {
namespace {

/// Far enough that no widget which is turned or moved out of its canvas's plane gets cut.
constexpr float kOverScreenDepth = 100000;

/// Draws one camera after another, in the same memory.
class CameraPass {
public:
    // Without a `background` the picture that is there stays, which is how overlays are laid over
    // their base. An empty viewport returns before anything is touched, so the camera's features
    // are not asked for passes either.
    void Draw(const Camera& camera, RenderTexture& target, const std::optional<Color>& background) {
        const PixelRect viewport = camera.ViewportPixels(target.Width(), target.Height());
        if (viewport.IsEmpty()) return;
        const Busy busy(mBusy);
        const Matrix4 worldToClip = camera.Projection() * camera.WorldToCamera();
        const auto resume = [&] { Resume(target, worldToClip, viewport); };

        // SetCameraValues has to come first, because it empties the globals to which the light and
        // shadow values are then added.
        SetCameraValues(camera, target);
        SetLightValues(camera);
        Gather(camera, worldToClip);
        RenderContext context(camera, target, mView);
        GatherPasses(context);

        resume();
        gpu::ClearViewport(background);
        RunPasses(RenderPassEvent::BeforeOpaques, context);
        resume();
        mQueue.DrawOpaque(mView);
        // Nothing of the camera's own is drawn between these two events, so one Resume after both
        // is enough.
        RunPasses(RenderPassEvent::AfterOpaques, context);
        RunPasses(RenderPassEvent::BeforeTransparents, context);
        resume();
        mQueue.DrawTransparent(mView);
        RunPasses(RenderPassEvent::AfterTransparents, context);
        for (RenderPass* pass : mPasses) runtime::Guarded([&] { pass->FrameCleanup(); });
    }

    // Shares the queue and view with the cameras, so it must clear both of what the last camera
    // left. Only the transparent half of the queue is drawn here.
    void DrawOverScreen(RenderTexture& screen) {
        const Busy busy(mBusy);
        mQueue.Clear();
        ActiveList<Drawable>::ForEach([&](Drawable& drawable) { drawable.SubmitOverScreen(mQueue); });
        if (mQueue.IsEmpty()) return;
        mQueue.Sort();

        const Vector2 size(screen.Width(), screen.Height());
        StartValues();
        // One unit is one pixel, with the origin at the lower left: on a screen 1920 wide, x = 960
        // lands at 0 in clip space. The depth range is symmetric, so z = 0 lands in its middle and
        // widgets may tilt either way.
        Resume(screen, glm::orthoLH_NO(0.0F, size.x, 0.0F, size.y, -kOverScreenDepth, kOverScreenDepth),
               {0, 0, screen.Width(), screen.Height()});
        gpu::ClearViewport(std::nullopt);
        mQueue.DrawTransparent(mView);
    }

private:
    class Busy {
    public:
        explicit Busy(bool& flag) : mFlag(flag) {
            // When the flag was set already, the throw leaves the constructor, so this object's
            // destructor never runs and the flag stays set for the outer draw that owns it.
            if (std::exchange(flag, true)) throw runtime::InvalidOperationError("A camera is drawing already.");
        }
        Busy(const Busy&) = delete;
        ~Busy() { mFlag = false; }

    private:
        bool& mFlag;
    };

    void StartValues() {
        mView.globals.Clear();
        mView.globals.SetFloat("uTime", Time::Now());
        mView.shadowed = false;
    }

    void SetCameraValues(const Camera& camera, const RenderTexture& target) {
        StartValues();
        // The fourth component tells points from directions: 1 here, 0 for `uToLight`.
        mView.globals.SetVector("uCameraPosition", {camera.GetNode().Position(), 1});
        mView.globals.SetVector("uCameraRange", {camera.nearClip, camera.farClip, camera.orthographic ? 1 : 0, 0});
        mView.globals.SetTexture("uCameraDepth", target.Depth());
    }

    void SetLightValues(const Camera& camera) {
        const Light* light = Light::Brightest();
        const LightColors colors = light ? static_cast<const LightColors&>(*light) : LightColors{};
        // A scene without a light still gets default colors and this fixed direction, so shaders
        // find the same globals either way.
        const Vector3 direction = light ? light->GetNode().Forward() : Euler({50, 30, 0}) * kForward;
        mView.globals.SetVector("uToLight", {-direction, 0});
        mView.globals.SetColor("uLightColor", colors.color * colors.intensity);
        mView.globals.SetColor("uSkyColor", colors.skyColor);
        mView.globals.SetColor("uGroundColor", colors.groundColor);
        // Without a light the shadow map is not drawn at all, and `shadowed` stays false.
        mView.shadowed = light && mShadowMap.Draw(*light, camera, mView.globals);
    }

    void Gather(const Camera& camera, const Matrix4& worldToClip) {
        const Node& node = camera.GetNode();
        // The frustum comes from the same matrix that later draws, so culling and picture agree.
        const Viewer viewer{camera, Frustum(worldToClip), node.Position(), node.Forward(), camera.cullingMask};
        mQueue.Clear();
        ActiveList<Drawable>::ForEach(
            [&](Drawable& drawable) { runtime::Guarded([&] { drawable.Submit(viewer, mQueue); }); });
        if (camera.drawsDebugShapes) DebugShapes::OfThisFrame().Submit(viewer, mQueue);
        mQueue.Sort();
    }

    void GatherPasses(RenderContext& context) {
        mPasses.clear();
        ActiveList<RenderFeature>::ForEach([&](RenderFeature& feature) {
            // A feature serves only the camera on its own node.
            if (&feature.GetNode() != &context.camera.GetNode()) return;
            runtime::Guarded([&] { feature.AddRenderPasses(context, mPasses); });
        });
        // The loops over `mPasses` dereference without a check, so null entries must go first.
        std::erase(mPasses, nullptr);
    }

    void RunPasses(RenderPassEvent event, RenderContext& context) {
        for (RenderPass* pass : mPasses) {
            if (pass->renderPassEvent == event) runtime::Guarded([&] { pass->Execute(context); });
        }
    }

    /// A pass may have drawn anywhere.
    void Resume(RenderTexture& target, const Matrix4& worldToClip, PixelRect viewport) {
        target.BindAsTarget();
        mView.Reset(worldToClip, viewport);
        gpu::SetViewport(viewport);
    }

    DrawQueue mQueue;
    gpu::View mView;
    ShadowMap mShadowMap;
    // Not owned. The pointers must stay valid until FrameCleanup has run at the end of Draw.
    std::vector<RenderPass*> mPasses;
    bool mBusy = false;
};

}  // namespace

void PrepareDrawables() {
    ActiveList<Drawable>::ForEach([](Drawable& drawable) { runtime::Guarded([&] { drawable.PrepareToDraw(); }); });
}

// Does not ask whether `base` is enabled, but skips overlays that are gone or disabled. Only the
// base's own list is followed: overlays of an overlay are not drawn.
void DrawCameraStack(const Camera& base, RenderTexture& target) {
    auto& pass = runtime::Immortal<CameraPass>();
    pass.Draw(base, target, base.clearsColor ? std::optional(base.background) : std::nullopt);
    for (const Ref<Camera>& overlay : base.overlays) {
        if (overlay && overlay->IsActiveAndEnabled()) pass.Draw(*overlay, target, std::nullopt);
    }
}

void DrawOverScreen(RenderTexture& screen) { runtime::Immortal<CameraPass>().DrawOverScreen(screen); }

}  // namespace engine
