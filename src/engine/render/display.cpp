/*
 * Runs the drawing of a whole frame and owns the screen's texture and the window. Draw prepares
 * the drawables, lists the base cameras by order, draws those with a target texture and then, if
 * asked, the screen. The frame loop reaches it through RunFrame, which also presents and frees
 * graphics memory, while CaptureScreen calls it directly.
 */
#include "engine/render/display.h"

#include "engine/audio/audio_device.h"
#include "engine/device/screen.h"
#include "engine/loop/loop.h"
#include "engine/render/blit.h"
#include "engine/render/camera_pass.h"
#include "engine/render/drawable.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/target.h"
#include "engine/render/window.h"
#include "engine/ui/input.h"
#include "runtime/files.h"

namespace engine {
namespace {

bool IsOverlay(const Camera& camera) {
    const auto holdsIt = [&](const Camera& base) {
        return std::ranges::any_of(base.overlays, [&](const Ref<Camera>& overlay) { return overlay.Get() == &camera; });
    };
    return camera.isOverlay || ActiveList<Camera>::Find(holdsIt) != nullptr;
}

class Display {
public:
    void RunFrame() {
        Draw(isOpen);
        if (window) window->Present(*mScreen);
        // Trimming comes first, so that handles it lets go are deleted in the same frame.
        RenderTexture::TrimPool();
        gpu::CollectGarbage();
    }

    void Draw(bool withScreen) {
        const auto hasTarget = [](const Camera& camera) { return camera.targetTexture != nullptr; };
        if (!withScreen && !ActiveList<Camera>::Find(hasTarget)) return;

        // Preparing may still change the scene, so the cameras are listed only afterwards.
        PrepareDrawables();
        ListBaseCameras();
        for (const auto& camera : mCameras) {
            // Looked up again for each camera, since drawing an earlier one may have removed it.
            // The copied pointer keeps the texture alive during the draw.
            const auto target = camera ? camera->targetTexture : nullptr;
            if (target && target->IsAlive()) DrawCameraStack(*camera, *target);
        }
        // The screen comes after the texture cameras, so it can show what they drew in this frame.
        if (withScreen) DrawScreen();
        ActiveList<Drawable>::ForEach([](Drawable& drawable) { drawable.FinishFrame(); });
    }

    [[nodiscard]] const RenderTexture& ScreenTexture() const { return *mScreen; }

    bool isOpen = false;
    bool isInLoop = false;
    std::unique_ptr<Window> window;

private:
    /// By insertion, which keeps ties in their order and, unlike a stable sort, allocates nothing.
    void ListBaseCameras() {
        mCameras.clear();
        ActiveList<Camera>::ForEach([&](Camera& camera) {
            if (IsOverlay(camera)) return;
            const auto later =
                std::ranges::find_if(mCameras, [&](const auto& other) { return other->order > camera.order; });
            // Goes before the first camera of higher order: into orders 0, 1, 2 a new 1 is put at
            // index 2, behind its equal.
            mCameras.emplace(later, camera);
        });
    }

    void DrawScreen() {
        // A side of 0 becomes 1, so there is always a texture to draw into.
        const Vector2Int size = glm::clamp(Screen().Size(), 1, kMaxTextureSide);
        const RenderTextureSpec spec{size.x, size.y, 24};
        if (!mScreen || mScreen->Spec() != spec) mScreen = std::make_shared<RenderTexture>(spec);

        mScreen->BindAsTarget();
        gpu::SetViewport({0, 0, size.x, size.y});
        // Camera viewports may leave parts of the screen uncovered; those stay black and don't
        // show the last frame.
        gpu::ClearViewport(kBlack);
        for (const auto& camera : mCameras) {
            if (camera && !camera->targetTexture) DrawCameraStack(*camera, *mScreen);
        }
        DrawOverScreen(*mScreen);
    }

    std::vector<Ref<Camera>> mCameras;
    std::shared_ptr<RenderTexture> mScreen;
};

Display& TheDisplay() { return runtime::Immortal<Display>(); }

void Open() {
    TheDisplay().isOpen = true;
    detail::DrawEveryFrame();
}

}  // namespace

void detail::DrawEveryFrame() {
    // The exchange makes repeated calls harmless: only the first adds the system.
    if (!std::exchange(TheDisplay().isInLoop, true)) AddSystem(Phase::Render, [] { TheDisplay().RunFrame(); });
}

void OpenWindow(const std::string& title) {
    if (gpu::HasContext()) throw runtime::InvalidOperationError("The window must be opened before anything is drawn.");
    TheDisplay().window = std::make_unique<Window>(title);
    input::SetSource([] { TheDisplay().window->Poll(); });
    AtShutdown([] { TheDisplay().window.reset(); });
    audio::UseSpeakers();
    Open();
}

void OpenHeadlessDisplay() {
    // Throws before the display counts as open, so a failure leaves it closed.
    gpu::RequireContext();
    Open();
}

Bitmap CaptureScreen() {
    // Drawing with the screen also creates its texture if no frame has done so yet.
    TheDisplay().Draw(true);
    Bitmap picture = ReadBack(TheDisplay().ScreenTexture());
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

// The picture is captured and encoded before ReplaceFile is called, so a failure there leaves the
// file untouched.
void SaveScreenshot(const std::filesystem::path& path) { runtime::ReplaceFile(path, EncodePng(CaptureScreen())); }

}  // namespace engine
