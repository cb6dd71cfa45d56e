/*
 * Measures skinned players and a canvas of widgets, each beside a variant of the same scene.
 * Layers keep scenes apart: a camera's mask lets through a single layer, so the skinned and the
 * rigid players can exist together while each camera draws its own. The timed draws go through
 * DrawToTheEnd, except in the last figure, which calls the canvas directly and needs no camera.
 */
#include "engine/render/blit.h"
#include "engine/render/primitives.h"
#include "engine/render/skinned_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/figure.h"

namespace {
using namespace engine;

constexpr int kPlayers = 25;
constexpr int kParts = 8;
constexpr int kBonesInPart = 8;

/// A camera with a target of its own that sees one layer.
Camera& CameraFor(int layer, Vector2Int size) {
    Camera& camera = *Node::Create()->AddComponent<Camera>();
    camera.GetNode().SetPosition({0, 0, -30});
    // The mask has one bit for each layer: layer 2 gives 4, which leaves out the players on layer
    // 1, whose bit is 2.
    camera.cullingMask = 1 << layer;
    camera.targetTexture = std::make_shared<RenderTexture>(RenderTextureSpec{size.x, size.y, 24});
    return camera;
}

/// Reading a pixel waits for the driver to finish.
void DrawToTheEnd(Camera& camera) {
    camera.Render();
    Texture2D pixel(1, 1);
    CopyTexture(*camera.targetTexture, {0, 0, 1, 1}, pixel, 0, 0);
    bench::DoNotOptimize(pixel.Pixel(0, 0));
}

void AddPlayers(int layer, bool skinned) {
    MeshData part = shapes::Sphere();
    part.bindPoses.resize(kMaxBones);
    // For rigid players the loop does not run and the bone weights stay empty. That is the only
    // difference between the two scenes, since both get the same bind poses, bones and parts.
    for (int vertex = 0; skinned && vertex < std::ssize(part.positions); ++vertex) {
        // Spreads the eight bones evenly over the whole range of kMaxBones instead of using the
        // first eight. If kMaxBones were 64, the stride would be 8 and vertex 6 would get bones
        // 48, 56, 0 and 8.
        const auto bone = [&](int step) { return (vertex + step) % kBonesInPart * (kMaxBones / kBonesInPart); };
        part.boneWeights.push_back({{bone(0), bone(1), bone(2), bone(3)}, {4, 3, 2, 1}});
    }
    const auto mesh = std::make_shared<Mesh>(part);

    for (int player = 0; player < kPlayers; ++player) {
        const auto body = Node::Create();
        // The players stand in a row, 2 apart, from x = -25 to x = 23.
        body->SetPosition({player * 2 - kPlayers, 0, 0});
        // One set of bones serves all eight parts of a player, while the mesh is shared by all the
        // players.
        std::vector<Ref<Node>> bones(kMaxBones);
        for (auto& bone : bones) bone = Node::Create("Bone", body);
        for (int i = 0; i < kParts; ++i) {
            const auto renderer = Node::Create("Part", body)->AddComponent<SkinnedRenderer>();
            renderer->GetNode().SetLayer(layer);
            renderer->mesh = mesh;
            renderer->bones = bones;
            renderer->materials = {Material::Of(shaders::kLit)};
        }
    }
}

/// Without a camera, the canvas lies over the screen.
std::vector<Graphic*> AddWidgets(Camera* camera, int layer) {
    const auto canvas = Node::Create()->AddComponent<Canvas>();
    canvas->GetNode().SetLayer(layer);
    canvas->mode = camera ? CanvasMode::Camera : CanvasMode::Overlay;
    canvas->camera = camera;

    std::vector<Graphic*> widgets;
    for (int i = 0; i < 500; ++i) {
        UiRect& rect = UiRect::Create("Widget", canvas->GetNode());
        rect.SetSize({40, 16});
        // Graphics take the numbers below 250 and texts the rest, on the same grid of 10 columns
        // and 25 rows, so each text lies over a graphic. Number 37 is in column 7 and row 3, at
        // (108, -166), and so is number 287.
        rect.SetAnchoredPosition({i % 10 * 44 - 200, i % 250 / 10 * 18 - 220});
        if (i < 250) {
            widgets.push_back(rect.GetNode().AddComponent<Graphic>().Get());
            continue;
        }
        const auto text = rect.GetNode().AddComponent<Text>();
        text->SetText(std::to_string(i));
        widgets.push_back(text.Get());
    }
    return widgets;
}

const bench::Figure kSkinning("drawing 25 skinned players of 4,600 triangles / the same unskinned", std::nullopt, [] {
    Camera& skinned = CameraFor(1, {1280, 720});
    Camera& rigid = CameraFor(2, {1280, 720});
    AddPlayers(1, true);
    AddPlayers(2, false);
    return bench::Race([&] { DrawToTheEnd(skinned); }, [&] { DrawToTheEnd(rigid); });
});

const bench::Figure kIdleCanvas("drawing an unchanged canvas of 500 widgets / rebuilding them all", std::nullopt, [] {
    // A small target, or filling pixels in software would hide the difference.
    Camera& camera = CameraFor(1, {32, 32});
    const auto widgets = AddWidgets(&camera, 1);
    return bench::Race([&] { DrawToTheEnd(camera); },
                       [&] {
                           // Marks every widget as changed before each draw, since a rebuild in
                           // one draw would leave the next with nothing to do.
                           for (Graphic* widget : widgets) widget->SetVerticesDirty();
                           DrawToTheEnd(camera);
                       });
});

// Drawing a small target still costs the driver far more than the canvas costs itself, so this one leaves the
// driver out: the canvas's own part of a frame is its fitting, its rebuilds and the batch that it hands over.
const bench::Figure kIdleCanvasWork("the canvas's own work in a frame of 500 unchanged widgets / rebuilding them all",
                                    0.25, [] {
                                        // Without a camera the canvas is an overlay, which is the
                                        // kind that SubmitOverScreen below is meant for.
                                        const auto widgets = AddWidgets(nullptr, 0);
                                        Canvas& canvas = *widgets[0]->GetCanvas();
                                        DrawQueue queue;
                                        const auto frame = [&] {
                                            canvas.PrepareToDraw();
                                            canvas.SubmitOverScreen(queue);
                                            // The queue is shared by all the repetitions, so it is
                                            // emptied each time. Otherwise it would grow from
                                            // frame to frame.
                                            queue.Clear();
                                        };
                                        // The first frame has to build all 500 widgets. Running it
                                        // before the race lets the first function start with an
                                        // unchanged canvas.
                                        frame();
                                        return bench::Race(frame, [&] {
                                            for (Graphic* widget : widgets) widget->SetVerticesDirty();
                                            frame();
                                        });
                                    });

}  // namespace
